#pragma once
// Keeps copies of the globals a test changes and puts them back when it goes out of scope,
// also when a failed ASSERT ends the test early:
//     RestoreGlobals restore(TabSync, GridWindowSideInUse);

#include <tuple>

template <class... Globals>
class RestoreGlobals {
public:
    explicit RestoreGlobals(Globals&... globals) : globals_(globals...), saved_(globals...) {}
    ~RestoreGlobals() { globals_ = saved_; }
    RestoreGlobals(const RestoreGlobals&) = delete;
    RestoreGlobals& operator=(const RestoreGlobals&) = delete;

private:
    std::tuple<Globals&...> globals_;
    std::tuple<Globals...> saved_;
};
