// The grid's side of starting entries: the entry under the cursor of the current tab, and
// the cursor following it when the tab is kept in count order.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "base/program_paths.h"
#include "support/recording_shell.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "ui/entry_launch.h"
#include "ui/grid_layout.h"
#include "ui/tab_strip.h"

namespace {
// Gives each test an empty item store, a fresh folder for real files, and a window whose tab strip
// has one selected tab. The started entries are recorded by the shell member.
class EntryLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetLaunchSettings();
        clearItemStore();
        // The grid state is global, so a cursor left by an earlier test is reset here.
        Grid = standardGridState();
        copyText(ExecutableFolder, sizeof ExecutableFolder, currentFolder().c_str());
        folder = freshFolder(currentFolder(), "grid_entries");
        ASSERT_FALSE(folder.empty());
        window = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        strip = createTabStrip(window, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(strip, nullptr);
        ASSERT_GE(addTab(strip, "T", 0), 0);
        ASSERT_NE(selectTab(strip, 0), 0);
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion in SetUp failed, so window and strip may still be
        // null. The tabs are removed while the window still exists.
        if (strip != nullptr) {
            removeAllTabs(strip);
        }
        releaseTabCaptionBitmap();
        if (window != nullptr) {
            DestroyWindow(window);
        }
        TabStrip = TabStripState{};
        InfoSettings.Sort = 0;
        clearItemStore();
    }

    // Creates the file on disk before adding its entry, so the path leads to something that
    // exists. The entry joins the first tab with the given start count.
    void addEntry(const std::string& name, uint32_t count)
    {
        std::string path = folder + "\\" + name;
        ASSERT_TRUE(writeFileBytes(path, "x"));
        ItemFields fields{};
        fillItemTexts(fields, path.c_str(), "", folder.c_str(), count);
        fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
        addItem(fields, 0, 0, nullptr);
    }

    std::string folder;
    HWND window = nullptr;
    HWND strip = nullptr;
    RecordingShell shell;
};

TEST_F(EntryLaunchTest, SelectedEntryOfTheCurrentTabIsStarted)
{
    addEntry("one.txt", 0);
    addEntry("two.txt", 0);
    Grid.Cursor.Column = 1;
    ASSERT_TRUE(launchSelectedEntry(window));
    // Waits for the recorded call, as the start may reach the shell later than launchSelectedEntry
    // returns.
    ASSERT_TRUE(shell.waitForCalls(1));
    EXPECT_EQ(shell.calls()[0].file, folder + "\\two.txt");
    // Columns count from 0, and two entries fill columns 0 and 1. The launch must report false
    // here instead of starting the nearest entry.
    Grid.Cursor.Column = 3;  // an empty cell
    EXPECT_FALSE(launchSelectedEntry(window));
}

TEST_F(EntryLaunchTest, TheCursorFollowsTheEntryThatCountOrderMoved)
{
    struct Case {
        uint8_t sort;
        int32_t cursorAfter;
    };
    // Counts 5, 1, 1: the third entry reaches 2 and moves before the second under "Sort"
    // 2 and 3; "Sort" 0 and 1 leave it and the cursor in place.
    const Case cases[] = {{2, 1}, {3, 1}, {1, 2}, {0, 2}};
    for (const Case& c : cases) {
        clearItemStore();
        Grid = standardGridState();
        // The names rise and the counts never do, so name order and count order agree until the
        // launch raises c.txt from 1 to 2.
        addEntry("a.txt", 5);
        addEntry("b.txt", 1);
        addEntry("c.txt", 1);
        InfoSettings.Sort = c.sort;
        Grid.Cursor.Column = 2;
        ASSERT_TRUE(launchSelectedEntry(window));
        EXPECT_EQ(cursorEntryIndex(Grid), c.cursorAfter) << "Sort " << int(c.sort);
        // Checks the entry as well as the index: the cursor could stand in the right cell while
        // another entry lay there.
        EXPECT_STREQ(itemAt(0, c.cursorAfter)->Name, "c.txt") << "Sort " << int(c.sort);
    }
    // The shell is not reset between the cases, so the four launches add up.
    EXPECT_TRUE(shell.waitForCalls(4));
}
}
