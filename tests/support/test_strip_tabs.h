#pragma once
// Tabs "Tab1".."TabN" registered as the strip's tabs for the life of a fixture, so code
// below the window (icon-cache keys, entry files) finds tab names without a tab control.

#include <cstdio>

#include "model/strip_tabs.h"
#include "model/tab_list.h"

class TestStripTabs {
public:
    explicit TestStripTabs(int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[TabNameCapacity];
            std::snprintf(name, sizeof name, "Tab%d", i + 1);
            tabs_.appendTab(name, 0);
        }
        setStripTabs(&tabs_);
    }
    ~TestStripTabs() { setStripTabs(nullptr); }
    TestStripTabs(const TestStripTabs&) = delete;
    TestStripTabs& operator=(const TestStripTabs&) = delete;

private:
    MemoryTabList tabs_;
};
