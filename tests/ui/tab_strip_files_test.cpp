/*
 * Checks that the tab control and the TabRecords array stay in step: whatever adds, removes, swaps
 * or reloads a tab must leave its name and its record at the same position. Each test gets a new
 * parent window and strip over zeroed records. Most tests fill the strip with values derived from
 * the tab's index, so a record that has moved can be recognised. The later tests also send tabs,
 * and then their entries, through a real settings file, emptying the memory state in between.
 */
#include "ui/tab_strip.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "model/item_files.h"
#include "model/item_store.h"
#include "model/item_test_support.h"
#include "model/tab_record.h"
#include "settings/ini.h"

namespace {

// Lives outside the fixture because the window procedure that counts has no pointer to the test.
int selectionNotices = 0;

// Counts selection changes and swallows them; everything else goes on to the control's own
// procedure. The message is tested first because lParam points to an NMHDR only for WM_NOTIFY.
LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        ++selectionNotices;
        return 0;
    }
    return CallWindowProcA(TabStrip.ControlProcedure, window, message, wParam, lParam);
}

class TabStripFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::memset(TabRecords, 0, sizeof TabRecords);
        TabBackgrounds = {};
        parent = CreateWindowExA(0, "STATIC", "owner", WS_OVERLAPPEDWINDOW, 0, 0, 400, 200, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(parent, nullptr);
        strip = createTabStrip(parent, GetModuleHandleA(nullptr), recordingProcedure);
        ASSERT_NE(strip, nullptr);
        // Reset after the strip exists, so that a notice sent during creation would not count.
        selectionNotices = 0;
    }
    void TearDown() override
    {
        // The order matters: the bitmap handle is kept in TabStrip, and destroying the parent also
        // destroys the strip, whose procedure still calls through TabStrip.ControlProcedure.
        // Resetting the state first would lose both.
        releaseTabCaptionBitmap();
        DestroyWindow(parent);
        TabStrip = TabStripState();
        std::memset(TabRecords, 0, sizeof TabRecords);
        clearSettingsDocument();
    }
    std::string name(int32_t position)
    {
        char text[TabNameCapacity];
        return readTabName(strip, position, text) ? text : "<none>";
    }
    // Needs an empty strip, since tab i must land at position i. Tab 2, for example, gets
    // attribute 0, TabSyncUseDefault 3, depth 2 and colour 2. The i + 1 keeps that field nonzero
    // even for tab 0, so a zeroed slot can be told from a filled one.
    void addNumbered(int32_t count)
    {
        for (int32_t i = 0; i < count; ++i) {
            ASSERT_EQ(addTab(strip, ("tab" + std::to_string(i)).c_str(), i % 2), i);
            TabRecords[i].TabSyncUseDefault = i + 1;
            TabRecords[i].Sync.TabSyncDirDeep = i;
            TabRecords[i].Draw.TabColorNormal = static_cast<uint32_t>(i);
        }
    }
    HWND parent = nullptr;
    HWND strip = nullptr;
};

TEST_F(TabStripFilesTest, CreatesTheOwnerDrawnControl)
{
    char className[64];
    GetClassNameA(strip, className, sizeof className);
    EXPECT_STREQ(className, "SysTabControl32");
    EXPECT_EQ(GetDlgCtrlID(strip), TabStripControlId);
    EXPECT_EQ(GetParent(strip), parent);
    LONG style = GetWindowLongA(strip, GWL_STYLE);
    // Masked, so these bits must all be set while further style bits are allowed.
    EXPECT_EQ(style & 0x54002010, 0x54002010);
    EXPECT_NE(TabStrip.ControlProcedure, nullptr);
    EXPECT_TRUE(TabStrip.EraseNext);
    ASSERT_NE(TabStrip.CaptionBitmap, nullptr);
    BITMAP bitmap = {};
    GetObjectA(TabStrip.CaptionBitmap, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, TabCaptionBitmapWidth);
    EXPECT_EQ(bitmap.bmHeight, TabCaptionBitmapHeight);
    EXPECT_EQ(currentTab(strip), -1);
}

TEST_F(TabStripFilesTest, AddsUpToThirtyTabsAndFindsThemByName)
{
    // Three double-byte characters and 24 digits make 30 bytes. The second byte of the first
    // character is 0x5c, the backslash. The literal is split because a hex escape would otherwise
    // swallow the digits after it.
    const char* longName = "\x83\x5c\x83\x74\x83\x67" "123456789012345678901234";  // 30 bytes
    EXPECT_EQ(addTab(strip, longName, 1), 0);
    EXPECT_EQ(name(0), longName);
    EXPECT_EQ(TabRecords[0].TabAttribute, 1);
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncExtension, "exe;lnk;");
    EXPECT_EQ(TabRecords[0].Draw.TabDrawUseColor, 3);
    for (int i = 1; i < TabSlotCount; ++i) {
        EXPECT_EQ(addTab(strip, ("t" + std::to_string(i)).c_str(), 0), i);
    }
    // Every slot is taken by now; only the sign of the result is checked.
    EXPECT_LT(addTab(strip, "one too many", 0), 0);
    EXPECT_EQ(tabCount(strip), 30);
    EXPECT_EQ(findTab(strip, "t7"), 7);
    EXPECT_EQ(findTab(strip, longName), 0);
    EXPECT_EQ(findTab(strip, "T7"), -1);  // exact, case-sensitive
    EXPECT_EQ(tabExists(strip, "t29"), 1);
    EXPECT_EQ(tabExists(strip, "t30"), 0);
    // Positions run from 0 to 29, so 30 is one past the last tab.
    EXPECT_EQ(name(30), "<none>");
}

TEST_F(TabStripFilesTest, SelectingSendsTheSelectionChange)
{
    addNumbered(3);
    EXPECT_EQ(selectTab(strip, 2), 1);
    EXPECT_EQ(currentTab(strip), 2);
    EXPECT_EQ(selectionNotices, 1);
    // With three tabs, 3 is just past the end. A refused position returns 0, keeps the current tab
    // and sends no notice.
    EXPECT_EQ(selectTab(strip, 3), 0);
    EXPECT_EQ(selectTab(strip, -1), 0);
    EXPECT_EQ(currentTab(strip), 2);
    EXPECT_EQ(selectionNotices, 1);
}

TEST_F(TabStripFilesTest, DeletingTheFirstOfThirtyMovesNamesAndRecords)
{
    addNumbered(30);
    // Marks the last record with a picture, so the tab added to slot 29 later can be shown not to
    // inherit it.
    TabRecords[29].Draw.TabUseBitmap = 1;
    std::strcpy(TabRecords[29].Draw.TabBitmapPath, "C:\\b.bmp");
    removeTab(strip, 0);
    ASSERT_EQ(tabCount(strip), 29);
    // Each slot now holds what was one higher: slot 0 has the name "tab1", TabSyncUseDefault 2,
    // and depth, colour and attribute 1.
    for (int32_t i = 0; i < 29; ++i) {
        EXPECT_EQ(name(i), "tab" + std::to_string(i + 1));
        EXPECT_EQ(TabRecords[i].TabSyncUseDefault, i + 2);
        EXPECT_EQ(TabRecords[i].Sync.TabSyncDirDeep, i + 1);
        EXPECT_EQ(TabRecords[i].Draw.TabColorNormal, static_cast<uint32_t>(i + 1));
        EXPECT_EQ(TabRecords[i].TabAttribute, (i + 1) % 2);
    }
    // The vacated last slot must be zeroed, not left holding a second copy of the record that
    // moved to slot 28.
    EXPECT_EQ(TabRecords[29].Draw.TabColorNormal, 0u);
    EXPECT_EQ(TabRecords[29].TabSyncUseDefault, 0);
    EXPECT_STREQ(TabRecords[29].Sync.TabSyncExtension, "");

    // The new tab gets default values rather than the zeros: its colour goes from 0 to 0x777777.
    EXPECT_EQ(addTab(strip, "new", 0), 29);
    EXPECT_EQ(TabRecords[29].Draw.TabColorNormal, 0x777777u);
    EXPECT_EQ(TabRecords[29].Draw.TabUseBitmap, 0);
    EXPECT_STREQ(TabRecords[29].Draw.TabBitmapPath, "");
    EXPECT_EQ(TabRecords[29].TabSyncUseDefault, 0);
    removeTab(strip, 30);  // no such tab
    EXPECT_EQ(tabCount(strip), 30);
}

TEST_F(TabStripFilesTest, SwappingExchangesNamesAndRecords)
{
    addNumbered(4);
    swapTabs(strip, 1, 3);
    EXPECT_EQ(name(1), "tab3");
    EXPECT_EQ(name(3), "tab1");
    EXPECT_EQ(TabRecords[1].Sync.TabSyncDirDeep, 3);
    EXPECT_EQ(TabRecords[3].Draw.TabColorNormal, 1u);
    // Position 4 is past the end of four tabs, so the swap must change nothing.
    swapTabs(strip, 0, 4);
    EXPECT_EQ(name(0), "tab0");
}

TEST_F(TabStripFilesTest, RemovingAllTabsZeroesTheirSlots)
{
    addNumbered(5);
    removeAllTabs(strip);
    EXPECT_EQ(tabCount(strip), 0);
    // Both fields were nonzero while the tabs existed, so zeros here show that the slots were
    // really cleared.
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(TabRecords[i].Draw.TabDrawUseColor, 0);
        EXPECT_EQ(TabRecords[i].TabSyncUseDefault, 0);
    }
}

TEST_F(TabStripFilesTest, TabInfoRoundTripsThroughTheFile)
{
    addNumbered(3);
    // Makes the saved order differ from the order of creation, so slot 0 must come back as tab 2,
    // with depth 2 and TabSyncUseDefault 3.
    swapTabs(strip, 0, 2);
    // Only the low byte survives the file: 300 - 256 = 44 is expected after loading.
    TabRecords[1].Draw.TabSelectUseAlpha = 300;
    std::strcpy(TabRecords[1].Sync.TabSyncDirPath, "C:\\\x95\x5c\\watch");
    saveTabInfo();
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string file = std::string(folder) + "zelk_tabinfo_test.ini";
    ASSERT_TRUE(SettingsDocument.save(file.c_str()));
    // Document and tabs are both emptied, so what is checked below can only have come from the
    // file.
    clearSettingsDocument();
    removeAllTabs(strip);
    ASSERT_TRUE(SettingsDocument.load(file.c_str()));
    loadTabInfo();
    DeleteFileA(file.c_str());
    ASSERT_EQ(tabCount(strip), 3);
    EXPECT_EQ(name(0), "tab2");
    EXPECT_EQ(TabRecords[0].Sync.TabSyncDirDeep, 2);
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 3);
    EXPECT_EQ(TabRecords[1].Draw.TabSelectUseAlpha, 44);
    EXPECT_STREQ(TabRecords[1].Sync.TabSyncDirPath, "C:\\\x95\x5c\\watch");
    EXPECT_EQ(TabRecords[2].Draw.TabColorNormal, 0u);
}

// Saves tabs and entries to a real file, empties everything and loads them back.
void saveAndReload(HWND strip)
{
    // Starts from an empty document, so the file holds only what the next two calls store.
    clearSettingsDocument();
    saveTabInfo();
    saveItems();
    char folder[MAX_PATH];
    GetTempPathA(sizeof folder, folder);
    std::string file = std::string(folder) + "zelk_tab_entries_test.ini";
    ASSERT_TRUE(SettingsDocument.save(file.c_str()));
    clearSettingsDocument();
    clearItemStore();
    removeAllTabs(strip);
    ASSERT_TRUE(SettingsDocument.load(file.c_str()));
    // Tabs come back before entries, so loadItems runs with the strip already filled.
    loadTabInfo();
    loadItems(false, false, false);
    clearSettingsDocument();
    DeleteFileA(file.c_str());
}

TEST_F(TabStripFilesTest, DeletingAndSwappingTabsKeepsEntriesWithTheirTabs)
{
    clearItemStore();
    for (int32_t i = 0; i < TabSlotCount; ++i) {
        ASSERT_EQ(addTab(strip, ("tab" + std::to_string(i)).c_str(), 0), i);
        TabRecords[i].Sync.TabSyncDirDeep = i;
        // The number of entries cycles through 1, 2 and 3, and each path names its tab, so entries
        // under the wrong tab show up by count as well as by path.
        fillTab(i, i % 3 + 1, ("C:\\t" + std::to_string(i) + "\\").c_str());
    }
    // The strip and the item store are changed by separate calls, which must be paired with the
    // same positions. After the removal, positions 0 and 1 hold tab1 and tab2; the swap then puts
    // tab2 first.
    removeTab(strip, 0);
    removeTabItems(0);
    swapTabs(strip, 0, 1);
    swapTabItems(0, 1);
    saveAndReload(strip);
    ASSERT_EQ(tabCount(strip), 29);
    EXPECT_EQ(name(0), "tab2");
    EXPECT_EQ(name(1), "tab1");
    EXPECT_EQ(TabRecords[0].Sync.TabSyncDirDeep, 2);
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{"C:\\t2\\0.exe", "C:\\t2\\1.exe", "C:\\t2\\2.exe"}));
    EXPECT_EQ(tabPaths(1), (std::vector<std::string>{"C:\\t1\\0.exe", "C:\\t1\\1.exe"}));
    // The last of the 29 remaining tabs is the former tab29, which has 29 % 3 + 1 = 3 entries.
    EXPECT_EQ(tabPaths(28), (std::vector<std::string>{"C:\\t29\\0.exe", "C:\\t29\\1.exe", "C:\\t29\\2.exe"}));
    EXPECT_EQ(itemCount(29), 0);
    EXPECT_EQ(TabRecords[29].Sync.TabSyncDirDeep, 0);
    clearItemStore();
}

TEST_F(TabStripFilesTest, LongAndOddNamesKeepTheirEntriesThroughTheFile)
{
    clearItemStore();
    const char* names[] = {"\x83\x5c\x83\x74\x83\x67 tools",       // with a blank
                           "12345678901234567890123456789",            // 29 bytes, as typed at most
                           "x=y", "[brackets]", "12345678901234567890123456789"};  // a duplicate
    for (int32_t i = 0; i < 5; ++i) {
        ASSERT_EQ(addTab(strip, names[i], 0), i);
        fillTab(i, 2, ("D:\\n" + std::to_string(i) + "\\").c_str());
    }
    saveAndReload(strip);
    ASSERT_EQ(tabCount(strip), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(name(i), names[i]);
        std::string stem = "D:\\n" + std::to_string(i) + "\\";
        EXPECT_EQ(tabPaths(i), (std::vector<std::string>{stem + "0.exe", stem + "1.exe"})) << names[i];
    }
    // TearDown does not empty the item store, so the test does it itself, at the start and at the
    // end.
    clearItemStore();
}

}  // namespace
