#pragma once
// A real main window and tab strip with tabs, a watched folder on disk and the message
// pump the batches arrive through.

#include <functional>
#include <string>
#include <vector>

#include "../ui/window_fixture.h"

class SyncTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Binds a tab slot to a folder with extensions "exe;lnk;", mode 3 and a depth.
    void bindFolder(int slot, const std::string& folder, int depth = 0);
    // Runs messages until done() holds or the time is up (generous: CI machines are slow).
    bool pumpUntil(const std::function<bool()>& done, unsigned long milliseconds = 20000);
    // Makes sure the slot's watcher reads its folder: probe files are created, under a new
    // name every few seconds, until one of them is registered; probe entries are then taken
    // out of the tab again.
    bool waitUntilWatching(int slot, const std::string& folder);
    // The entries of a slot (probe entries left out), as paths.
    std::vector<std::string> entryPaths(int slot);
    bool hasEntry(int slot, const std::string& path);
    std::string path(const std::string& name) const { return watched + "\\" + name; }

    std::string watched;  // the folder of slot 0, empty at the start of every test
    int probes = 0;
};

// Threads of this process now (Toolhelp).
int processThreadCount();
