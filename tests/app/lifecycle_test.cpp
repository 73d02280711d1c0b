// Initialisation, saving and shutdown against a real window, tab strip and files.
#include "lifecycle_fixture.h"

#include <algorithm>
#include <string>

#include "app/lifecycle.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "ui/grid_layout.h"
#include "ui/style_records.h"
#include "ui/tab_strip.h"

namespace {
std::string infoSection(const std::string& keys)
{
    return "[Info]\r\nVersionMajor = 1\r\nVersionMiner = 5\r\n" + keys + "\r\n";
}

const char TwoTabs[] =
    "[TabInfo]\r\nTabCount = 2\r\nTabName_0 = \"First\"\r\nTabName_1 = \"Second\"\r\n\r\n"
    "[Tab_Second]\r\nSecond_Total = 1\r\nSecond_FilePath_0 = \"C:\\\\windows\\\\notepad.exe\"\r\n"
    "Second_Count_0 = 4\r\n\r\n";

std::vector<std::string> callsStartingWith(const char* prefix)
{
    std::vector<std::string> out;
    for (const std::string& c : LifecycleCalls) {
        if (c.rfind(prefix, 0) == 0) {
            out.push_back(c);
        }
    }
    return out;
}

size_t indexOf(const char* call)
{
    auto it = std::find(LifecycleCalls.begin(), LifecycleCalls.end(), call);
    return it == LifecycleCalls.end() ? SIZE_MAX : static_cast<size_t>(it - LifecycleCalls.begin());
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
    writeSettings(infoSection("Sort = 2\r\n") + TwoTabs);
    initialise();
    EXPECT_EQ(SettingsLoaded, 1u);
    EXPECT_EQ(std::string(LoadedSettingsPath), folder + "\\default.ini");
    std::vector<std::string> loads = callsStartingWith("load-");
    EXPECT_EQ(loads, (std::vector<std::string>{"load-dirchange", "load-caches", "load-timer", "load-linked",
                                               "load-popup"}));
    // No list in the file: the built-in one is installed.
    EXPECT_NE(indexOf("default-popup"), SIZE_MAX);
    EXPECT_EQ(tabCount(TabStrip.Window), 2);
    EXPECT_EQ(itemCount(1), 1);
    EXPECT_EQ(itemAt(1, 0)->Count, 4u);

    LifecycleCalls.clear();
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(LifecycleCalls, (std::vector<std::string>{"save-timer", "save-linked", "save-popup", "save-caches"}));
    std::string text = readFolderFile("default.ini");
    size_t info = text.find("[Info]");
    size_t hotkey = text.find("[HotKey]");
    size_t styles = text.find("[StyleInfo]");
    size_t tabs = text.find("[TabInfo]");
    size_t items = text.find("[Tab_Second]");
    ASSERT_NE(items, std::string::npos);
    EXPECT_EQ(info, 0u);
    EXPECT_LT(info, hotkey);
    EXPECT_LT(hotkey, styles);
    EXPECT_LT(styles, tabs);
    EXPECT_LT(tabs, items);
    EXPECT_EQ(savedValue("Tab_Second", "Second_Count_0"), "4");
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
    writeSettings("[Info]\r\nVersionMajor = 1\r\nVersionMiner = 0\r\n\r\n"
                  "[PopupMenuList]\r\nId_0 = 1030\r\nId_1 = 1048\r\nId_2 = 1047\r\nId_3 = 1090\r\nId_4 = 1064\r\n\r\n");
    initialise();
    EXPECT_EQ(FakePopupMenuIds, (std::vector<int32_t>{1030, 1064, 1047, 1065, 1066}));
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "VersionMajor"), "1");
    EXPECT_EQ(savedValue("Info", "VersionMiner"), "5");
    initialise();
    EXPECT_EQ(FakePopupMenuIds, (std::vector<int32_t>{1030, 1064, 1047, 1065, 1066}));
}

TEST_F(LifecycleTest, LaterVersionsKeepTheirIds)
{
    writeSettings("[Info]\r\nVersionMajor = 1\r\nVersionMiner = 5\r\n\r\n[PopupMenuList]\r\nId_0 = 1048\r\n\r\n");
    initialise();
    EXPECT_EQ(FakePopupMenuIds, (std::vector<int32_t>{1048}));
}

TEST_F(LifecycleTest, MobileModeSavesTheLoadedStyleAndNoPlaceOrCellSize)
{
    writeSettings(infoSection("Style = 2\r\nMainWindowPosX_0 = 11\r\nMainWindowPosY_0 = 12\r\n"
                              "MainWindowPosX_2 = 100\r\nMainWindowPosY_2 = 120\r\n"
                              "ButtonWidth_2 = 30\r\nButtonHeight_2 = 31\r\n") + TwoTabs);
    setRunMode(MobileMode);
    initialise();
    EXPECT_EQ(InfoSettings.Style, 0);
    EXPECT_EQ(SavedStyle, 2);
    EXPECT_EQ(indexOf("apply-style"), SIZE_MAX);
    EXPECT_EQ(indexOf("register-file-hotkeys"), SIZE_MAX);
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
    EXPECT_FALSE(saveAll());
    shutdown(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(folderNames().empty());
    EXPECT_EQ(indexOf("save-caches"), SIZE_MAX);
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
    for (const Case& c : cases) {
        Grid = standardGridState();
        writeSettings(infoSection("Style = 1\r\nButtonWidth_1 = " + std::to_string(c.width) +
                                  "\r\nButtonHeight_1 = 40\r\nMainWindowPosX_1 = 77\r\nMainWindowPosY_1 = 66\r\n"));
        initialise();
        EXPECT_EQ(Grid.Layout.CellWidth, c.expectedWidth) << c.width;
        EXPECT_EQ(Grid.Layout.CellHeight, 40);
    }
    EXPECT_NE(indexOf("apply-style"), SIZE_MAX);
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
    writeSettings(infoSection("DefaultTab = \"Second\"\r\nDefaultCursorPos = 3\r\n") + TwoTabs);
    initialise();
    EXPECT_EQ(currentTab(TabStrip.Window), 1);
    EXPECT_NE(indexOf("restore-grid"), SIZE_MAX);
    EXPECT_NE(indexOf("register-file-hotkeys"), SIZE_MAX);
    selectTab(TabStrip.Window, 0);
    Grid.Cursor = {2, 1};
    ASSERT_TRUE(saveAll());
    EXPECT_EQ(savedValue("Info", "DefaultTab"), "\"First\"");
    EXPECT_EQ(savedValue("Info", "DefaultCursorPos"), std::to_string(1 * Grid.Layout.Columns + 2));
}

TEST_F(LifecycleTest, ShutdownStopsTheWorkersBeforeSavingAndFreesAfterwards)
{
    writeSettings(infoSection("") + TwoTabs);
    initialise();
    LifecycleCalls.clear();
    shutdown(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(LifecycleCalls,
              (std::vector<std::string>{"release-grid", "unregister-file-hotkeys", "unload-hook", "stop-sync",
                                        "free-dirchange", "save-timer", "save-linked", "save-popup",
                                        "save-caches", "stop-waiter", "destroy-children", "remove-notify-icon"}));
    EXPECT_EQ(itemCount(1), 0);
    EXPECT_TRUE(folderHas("default.ini.bak"));
    EXPECT_FALSE(hasRunMode(EndSessionReceived));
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

void CALLBACK saveOnTick(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (timer == PeriodicSaveTimer) {
        onPeriodicSaveTimer();
    }
}

TEST_F(LifecycleTest, PeriodicSaveRunsOnTimerFour)
{
    LifecycleHooksInUse.timerProcedure = saveOnTick;
    writeSettings(infoSection("SaveMode = 1\r\nSaveMinute = 30\r\n"));
    initialise();
    // 30 ms are brought up to the shortest period, one minute; the test's own tick stands
    // in for the timer's.
    EXPECT_EQ(InfoSettings.SaveMinute, 60000);
    DeleteFileA((folder + "\\default.ini").c_str());
    PostMessageA(window, WM_TIMER, PeriodicSaveTimer, reinterpret_cast<LPARAM>(saveOnTick));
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
