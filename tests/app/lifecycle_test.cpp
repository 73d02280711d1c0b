// Initialisation, saving and shutdown against a real window, tab strip and files.
#include "lifecycle_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "app/window_timers.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "cache/cache_store.h"
#include "model/item_store.h"
#include "popup/hotkeys.h"
#include "popup/popup_menu_list.h"
#include "schedule/startup_timer_list.h"
#include "schedule/with_run_lists.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "support/test_files.h"
#include "sync/directory_functions.h"
#include "sync/tab_sync.h"
#include "ui/grid_layout.h"
#include "ui/style_records.h"
#include "ui/style_switching.h"
#include "ui/tab_strip.h"

namespace {
const char TwoTabs[] =
    "[TabInfo]\r\nTabCount = 2\r\nTabName_0 = \"First\"\r\nTabName_1 = \"Second\"\r\n\r\n"
    "[Tab_Second]\r\nSecond_Total = 1\r\nSecond_FilePath_0 = \"C:\\\\windows\\\\notepad.exe\"\r\n"
    "Second_Count_0 = 4\r\n\r\n";

std::string cacheFile(int archive)
{
    return CacheFilePaths[archive];
}

// One picture in a cache archive, marked for the next save.
void storeOnePicture(int archive)
{
    // A large icon's picture: the size the icon cache checks at loading.
    const std::string picture(4096, '\x42');
    ASSERT_TRUE(storeEntry("Cache\\Second\\C:\\windows", "notepad.exe", picture.data(), 4096, archive));
    ASSERT_NE(CacheDirty[archive], 0u);
}

std::vector<int32_t> popupIds()
{
    std::vector<int32_t> ids;
    for (int32_t i = 0; i < PopupMenuList.Count; ++i) {
        ids.push_back(PopupMenuList.Items[i].PopupMenuID);
    }
    return ids;
}

std::string popupSection(const std::vector<int32_t>& ids)
{
    std::string text = "[PopupMenuList]\r\nPopupMenuCount = " + std::to_string(ids.size()) + "\r\n";
    for (size_t i = 0; i < ids.size(); ++i) {
        text += "PopupMenuName_" + std::to_string(i) + " = \"row\"\r\nPopupMenuID_" + std::to_string(i) + " = " +
                std::to_string(ids[i]) + "\r\n";
    }
    return text + "\r\n";
}

TEST_F(LifecycleTest, WithoutSettingsFileOneTabIsMadeAndTheFirstSaveCreatesTheFile)
{
    initialise();
    EXPECT_EQ(SettingsLoaded, 0u);
    ASSERT_EQ(tabCount(TabStrip.Window), 1);
    char name[TabNameCapacity];
    ASSERT_TRUE(readTabName(TabStrip.Window, 0, name));
    EXPECT_STREQ(name, "Tab1");
    EXPECT_EQ(Styles.Count, 2);

    ASSERT_TRUE(saveAll());
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini"}));
    EXPECT_EQ(savedValue("Info", "VersionMiner"), "5");
    EXPECT_EQ(savedValue("TabInfo", "TabName_0"), "\"Tab1\"");
    EXPECT_EQ(savedValue("Info", "DefaultTab"), "\"Tab1\"");
}

TEST_F(LifecycleTest, SectionsAreLoadedAndSavedInTheirFixedOrder)
{
    // The start has run once (fixture); this start finds a cache file whose header is cut
    // and one that is whole, and comes again with the directory functions freed.
    storeOnePicture(IconCacheArchive);
    ASSERT_TRUE(CreateDirectoryA(CacheFolderPath, nullptr));
    ASSERT_TRUE(saveArchive(CacheFilePaths[IconCacheArchive], IconCacheArchive));
    clearCacheArchives();
    ASSERT_TRUE(writeFileBytes(cacheFile(UserSmallIconCacheArchive), std::string("cut")));
    freeDirectoryChangeFunctions();
    bool functionsAtCacheQuestion = false;
    LifecycleBoxMoment = [&] { functionsAtCacheQuestion = DirectoryChanges.Library != nullptr; };
    prepareEarly(GetModuleHandleA(nullptr));
    ASSERT_EQ(LifecycleBoxes.size(), 1u) << "the cut cache file is asked about";
    EXPECT_TRUE(functionsAtCacheQuestion) << "the directory functions come before the caches";
    EXPECT_TRUE(hasEntry("Cache\\Second\\C:\\windows", "notepad.exe", IconCacheArchive));
    EXPECT_EQ(CacheDirty[IconCacheArchive], 0u);

    // The popup list comes after the timer and linked-launch lists: its captions are asked
    // for (the file has no list, so the built-in one is installed) when both are in.
    LifecycleBoxMoment = nullptr;
    static bool listsInAtFirstCaption;
    listsInAtFirstCaption = false;
    PopupMenuCaptions = [](int32_t, char*, size_t) {
        if (!listsInAtFirstCaption) {
            listsInAtFirstCaption = StartupTimerSettings.Count == 1 && WithRunStartList.Count == 1;
        }
        return false;
    };
    writeSettings(infoSection("Sort = 2\r\n") + OwnedLists + TwoTabs);
    initialise();
    EXPECT_EQ(SettingsLoaded, 1u);
    EXPECT_EQ(std::string(LoadedSettingsPath), folder + "\\default.ini");
    EXPECT_TRUE(listsInAtFirstCaption);
    EXPECT_STREQ(StartupTimerSettings.Entries[0].StartupTimerPath, "C:\\timer.exe");
    EXPECT_STREQ(WithRunStartList.Entries[0].WithRunPath, "C:\\start.exe");
    EXPECT_EQ(PopupMenuList.Count, DefaultPopupMenuCount);
    EXPECT_EQ(tabCount(TabStrip.Window), 2);
    EXPECT_EQ(itemCount(1), 1);
    EXPECT_EQ(itemAt(1, 0)->Count, 4u);

    storeOnePicture(SmallIconCacheArchive);
    ASSERT_TRUE(saveAll());
    std::string text = readFolderFile("default.ini");
    size_t info = text.find("[Info]");
    size_t timer = text.find("[TimerInfo]");
    size_t linked = text.find("[ZelkWithRun]");
    size_t popup = text.find("[PopupMenuList]");
    size_t hotkey = text.find("[HotKey]");
    size_t styles = text.find("[StyleInfo]");
    size_t tabs = text.find("[TabInfo]");
    size_t items = text.find("[Tab_Second]");
    ASSERT_NE(items, std::string::npos);
    EXPECT_EQ(info, 0u);
    EXPECT_LT(info, timer);
    EXPECT_LT(timer, linked);
    EXPECT_LT(linked, popup);
    EXPECT_LT(popup, hotkey);
    EXPECT_LT(hotkey, styles);
    EXPECT_LT(styles, tabs);
    EXPECT_LT(tabs, items);
    EXPECT_EQ(savedValue("Tab_Second", "Second_Count_0"), "4");
    EXPECT_EQ(savedValue("TimerInfo", "StartupTimerPath_0"), "\"C:\\\\timer.exe\"");
    EXPECT_EQ(savedValue("PopupMenuList", "PopupMenuCount"), std::to_string(DefaultPopupMenuCount));
    // The changed archive is written beside the settings, and only that one.
    EXPECT_EQ(CacheDirty[SmallIconCacheArchive], 0u);
    EXPECT_TRUE(verifyArchiveFile(CacheFilePaths[SmallIconCacheArchive]));
    EXPECT_EQ(readFileBytes(cacheFile(UserSmallIconCacheArchive)), "cut");
}

TEST_F(LifecycleTest, CachesAreWrittenAfterTheSettingsFile)
{
    writeSettings(infoSection("Sort = 2\r\n") + TwoTabs);
    initialise();
    // A file where the cache folder belongs makes the archive's write fail; the failure is
    // told at once, and by then the settings file holds this save.
    ASSERT_TRUE(writeFileBytes(CacheFolderPath, std::string("not a folder")));
    storeOnePicture(IconCacheArchive);
    InfoSettings.Sort = 1;
    std::string sortAtCacheFailure;
    LifecycleBoxMoment = [&] { sortAtCacheFailure = savedValue("Info", "Sort"); };
    EXPECT_TRUE(saveAll());
    ASSERT_EQ(LifecycleBoxes.size(), 1u);
    EXPECT_NE(LifecycleBoxes[0].find(cacheFile(IconCacheArchive)), std::string::npos) << LifecycleBoxes[0];
    EXPECT_EQ(sortAtCacheFailure, "1");
    EXPECT_NE(CacheDirty[IconCacheArchive], 0u) << "tried again at the next save";
}

TEST_F(LifecycleTest, BackupHoldsTheFileAsItWasWhenTheRunStarted)
{
    std::string original = infoSection("Sort = 1\r\n") + TwoTabs;
    writeSettings(original);
    initialise();
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(readFolderFile("default.ini.bak"), original);
    std::string first = readFolderFile("default.ini");
    EXPECT_NE(first, original);
    // Later saves of the same run leave the state before the run alone.
    InfoSettings.Sort = 0;
    ASSERT_TRUE(saveAll());
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(readFolderFile("default.ini.bak"), original);
    EXPECT_EQ(savedValue("Info", "Sort"), "0");
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"default.ini", "default.ini.bak"}));
    // The next run starts from the last save, which its first save keeps.
    std::string last = readFolderFile("default.ini");
    initialise();
    InfoSettings.Sort = 2;
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(readFolderFile("default.ini.bak"), last);
    EXPECT_EQ(savedValue("Info", "Sort"), "2");
}

TEST_F(LifecycleTest, FirstVersionPopupIdsAreRenumberedOnce)
{
    // Version 1.0 numbered its custom items from 1048: every id above 1047 counts up from
    // 1064 in list order, the built-in ids below stay.
    const struct {
        std::vector<int32_t> stored;
        std::vector<int32_t> loaded;
    } cases[] = {
        {{1024, 1030}, {1024, 1030}},
        {{1048}, {1064}},
        {{1048, 1030, 1100, 1064, 1024, 2000}, {1064, 1030, 1065, 1066, 1024, 1067}},
    };
    for (const auto& c : cases) {
        writeSettings("[Info]\r\nVersionMajor = 1\r\nVersionMiner = 0\r\n\r\n" + popupSection(c.stored));
        initialise();
        EXPECT_EQ(popupIds(), c.loaded);
        ASSERT_TRUE(saveAll());
        EXPECT_EQ(savedValue("Info", "VersionMajor"), "1");
        EXPECT_EQ(savedValue("Info", "VersionMiner"), "5");
        // The file is of the new version now: the next start keeps the ids.
        initialise();
        EXPECT_EQ(popupIds(), c.loaded);
    }
}

TEST_F(LifecycleTest, LaterVersionsKeepTheirIds)
{
    writeSettings("[Info]\r\nVersionMajor = 1\r\nVersionMiner = 5\r\n\r\n" + popupSection({1048, 1065}));
    initialise();
    EXPECT_EQ(popupIds(), (std::vector<int32_t>{1048, 1065}));
}

TEST_F(LifecycleTest, MobileModeSavesTheLoadedStyleAndNoPlaceOrCellSize)
{
    writeSettings(infoSection("Style = 2\r\nMainWindowPosX_0 = 11\r\nMainWindowPosY_0 = 12\r\n"
                              "MainWindowPosX_2 = 100\r\nMainWindowPosY_2 = 120\r\n"
                              "ButtonWidth_2 = 30\r\nButtonHeight_2 = 31\r\n") + fileHotkey() + TwoTabs);
    setRunMode(MobileMode);
    initialise();
    EXPECT_EQ(InfoSettings.Style, 0);
    EXPECT_EQ(SavedStyle, 2);
    // Neither the stored style's grid nor the file hotkeys.
    EXPECT_EQ(Grid.Layout.Columns, StandardGridLayout.Columns);
    EXPECT_EQ(Grid.Layout.Rows, StandardGridLayout.Rows);
    EXPECT_EQ(Grid.Layout.CellWidth, StandardGridLayout.CellWidth);
    EXPECT_FALSE(hotkeyHeld(LaunchHotKey));
    SetWindowPos(window, nullptr, 300, 310, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Grid.Layout.CellWidth = 44;

    ASSERT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "Style"), "2");
    EXPECT_EQ(savedValue("Info", "MainWindowPosX_0"), "11");
    EXPECT_EQ(savedValue("Info", "MainWindowPosY_0"), "12");
    EXPECT_EQ(savedValue("Info", "MainWindowPosX_2"), "100");
    EXPECT_EQ(savedValue("Info", "ButtonWidth_2"), "30");
    // The running window stays in style 0 after the save.
    EXPECT_EQ(InfoSettings.Style, 0);
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "Style"), "2");
}

TEST_F(LifecycleTest, NormalSaveStoresThePlaceOfTheCurrentStyle)
{
    writeSettings(infoSection("Style = 0\r\n"));
    initialise();
    SetWindowPos(window, nullptr, 210, 220, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(saveAll());
    RECT place;
    GetWindowRect(window, &place);
    EXPECT_EQ(savedValue("Info", "MainWindowPosX_0"), std::to_string(place.left));
    EXPECT_EQ(savedValue("Info", "MainWindowPosY_0"), std::to_string(place.top));
}

TEST_F(LifecycleTest, ViewModeWritesNothingAtAll)
{
    SystemSettings.useCache = 1;
    setRunMode(ViewMode);
    initialise();
    storeOnePicture(IconCacheArchive);
    EXPECT_FALSE(saveAll());
    shutdown(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(folderNames().empty()) << "no settings file and no cache folder";
    EXPECT_NE(CacheDirty[IconCacheArchive], 0u);
    EXPECT_EQ(InfoSettings.TopMost, 0);
}

TEST_F(LifecycleTest, CdRomStartForcesTheSafeLaunchSettings)
{
    writeSettings(infoSection("FileCheck = 1\r\nDeadLink = 1\r\nCheckExecuteAttributes = 0\r\nPriolityRelative = 0\r\n"));
    setRunMode(ViewMode | OnCdRomDrive);
    initialise();
    EXPECT_EQ(InfoSettings.FileCheck, 0);
    EXPECT_EQ(InfoSettings.DeadLink, 0);
    EXPECT_EQ(InfoSettings.CheckExecuteAttributes, 1);
    EXPECT_EQ(InfoSettings.PriolityRelative, 1);
}

TEST_F(LifecycleTest, StoredPlaceAndCellSizeAreTakenOnlyInsideTheirRanges)
{
    struct Case {
        int width;
        int expectedWidth;
    };
    const Case cases[] = {{21, 60}, {22, 22}, {59, 59}, {60, 60}};
    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    for (const Case& c : cases) {
        Grid = standardGridState();
        writeSettings(infoSection("Style = 1\r\nButtonWidth_1 = " + std::to_string(c.width) +
                                  "\r\nButtonHeight_1 = 40\r\nMainWindowPosX_1 = 77\r\nMainWindowPosY_1 = 66\r\n"));
        initialise();
        EXPECT_EQ(Grid.Layout.CellWidth, c.expectedWidth) << c.width;
        EXPECT_EQ(Grid.Layout.CellHeight, 40);
        // The style is applied: the grid takes the style's columns and rows.
        GridLayout laidOut{c.expectedWidth, 40, 0, 0};
        ASSERT_TRUE(layoutForStyle(Styles, 1, workArea.right, laidOut));
        ASSERT_FALSE(laidOut.Columns == StandardGridLayout.Columns && laidOut.Rows == StandardGridLayout.Rows);
        EXPECT_EQ(Grid.Layout.Columns, laidOut.Columns) << c.width;
        EXPECT_EQ(Grid.Layout.Rows, laidOut.Rows) << c.width;
    }
    RECT place;
    GetWindowRect(window, &place);
    EXPECT_EQ(place.left, 77);
    EXPECT_EQ(place.top, 66);

    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    writeSettings(infoSection("Style = 0\r\nMainWindowPosX_0 = " + std::to_string(screenWidth) +
                              "\r\nMainWindowPosY_0 = 5\r\n"));
    initialise();
    GetWindowRect(window, &place);
    EXPECT_EQ(place.left, 77);
    writeSettings(infoSection("Style = 0\r\nMainWindowPosX_0 = -1\r\nMainWindowPosY_0 = 5\r\n"));
    initialise();
    GetWindowRect(window, &place);
    EXPECT_EQ(place.left, 77);
}

TEST_F(LifecycleTest, AlphaFromTwentyUpMakesTheWindowTranslucent)
{
    ASSERT_NE(LayeredWindowAttributes, nullptr);
    LayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
    writeSettings(infoSection("Alpha = 19\r\n"));
    initialise();
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255);
    writeSettings(infoSection("Alpha = 20\r\n"));
    initialise();
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 20);
}

TEST_F(LifecycleTest, SortMenuCheckFollowsTheSetting)
{
    const struct {
        int sort;
        UINT item;
    } cases[] = {{0, 24}, {1, 21}, {2, 22}, {3, 23}, {7, 23}};
    for (const auto& c : cases) {
        writeSettings(infoSection("Sort = " + std::to_string(c.sort) + "\r\n"));
        initialise();
        HMENU menu = GetMenu(window);
        ASSERT_NE(menu, nullptr);
        for (UINT item : {21u, 22u, 23u, 24u}) {
            bool checked = (GetMenuState(menu, item, MF_BYCOMMAND) & MF_CHECKED) != 0;
            EXPECT_EQ(checked, item == c.item) << "Sort " << c.sort << " item " << item;
        }
    }
}

TEST_F(LifecycleTest, DefaultTabIsSelectedAndItsGridPlaceRestored)
{
    writeSettings(infoSection("DefaultTab = \"Second\"\r\nDefaultCursorPos = 3\r\n") + fileHotkey() + TwoTabs);
    ASSERT_FALSE(hotkeyHeld(LaunchHotKey));
    initialise();
    EXPECT_EQ(currentTab(TabStrip.Window), 1);
    EXPECT_EQ(Grid.Cursor.Row * Grid.Layout.Columns + Grid.Cursor.Column, 3);
    EXPECT_TRUE(hotkeyHeld(LaunchHotKey));
    selectTab(TabStrip.Window, 0);
    Grid.Cursor = {2, 1};
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "DefaultTab"), "\"First\"");
    EXPECT_EQ(savedValue("Info", "DefaultCursorPos"), std::to_string(1 * Grid.Layout.Columns + 2));
}

TEST_F(LifecycleTest, SessionEndMarksTheSessionBeforeTheWindowGoes)
{
    initialise();
    EXPECT_EQ(onQueryEndSession(window), TRUE);
    EXPECT_TRUE(hasRunMode(EndSessionReceived));
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(folderHas("default.ini"));
    clearRunMode(EndSessionReceived);
    EXPECT_EQ(onEndSession(0), 1);
    EXPECT_FALSE(hasRunMode(EndSessionReceived));
    EXPECT_EQ(onEndSession(1), 1);
    EXPECT_TRUE(hasRunMode(EndSessionReceived));
}

TEST_F(LifecycleTest, PeriodicSaveRunsOnTimerFour)
{
    writeSettings(infoSection("SaveMode = 1\r\nSaveMinute = 30\r\n"));
    initialise();
    // 30 ms are brought up to the shortest period, one minute; a tick of the main window's
    // own timer procedure stands in for the timer's.
    EXPECT_EQ(InfoSettings.SaveMinute, 60000);
    DeleteFileA((folder + "\\default.ini").c_str());
    PostMessageA(window, WM_TIMER, PeriodicSaveTimer, reinterpret_cast<LPARAM>(mainTimerProc));
    DWORD start = GetTickCount();
    MSG message;
    while (!folderHas("default.ini") && GetTickCount() - start < 3000) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
    EXPECT_TRUE(folderHas("default.ini"));
    EXPECT_EQ(savedValue("Info", "SaveMode"), "1");
}
TEST_F(LifecycleTest, DefaultsKeepWhatTheStartUpChecksFound)
{
    SystemSettings.useCache = 0;
    setDefaultSettings();
    EXPECT_EQ(InfoSettings.UseCache, 0);
    EXPECT_EQ(InfoSettings.OldWindows, 0);  // Wine reports Windows 7
    EXPECT_EQ(InfoSettings.ExecuteVerifyDegitalTrust, 1);
    EXPECT_EQ(InfoSettings.SaveMinute, 900000);
    SystemSettings.useCache = 1;
    setDefaultSettings();
    EXPECT_EQ(InfoSettings.UseCache, 1);
}
}
