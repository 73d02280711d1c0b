#pragma once
// A real main window in the test process, with message boxes recorded instead of shown.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cache/icon_fetcher.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/grid_sources.h"

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Tabs appended to the strip (names are plain ASCII or Shift-JIS bytes).
    void addTabs(std::initializer_list<const char*> names);
    int current() const;
    // Runs the messages that are waiting (posted commands, 0x8007 ...).
    void pump();
    // Takes a posted message for a window out of the queue; false when none is there.
    bool takePosted(HWND target, UINT message, MSG* found = nullptr);

    HWND window = nullptr;
    HWND strip = nullptr;

private:
    // The grid is wired in as the program wires it; these are put back afterwards (also
    // for the fixtures built on this one).
    RestoreGlobals<GridWindowSide, IconFetchHooks> restoreHooks_{GridWindowSideInUse, IconFetchHooksInUse};

public:
    static std::vector<RecordedBox> boxes;
    static int boxAnswer;
};

// The text of a string-table entry (Shift-JIS bytes), "" when missing.
std::string stringText(UINT id);
