#include "app/lifecycle.h"

#include <cstring>
#include <initializer_list>

#include "app/lifecycle_window.h"
#include "app/settings_guard.h"
#include "app/window_timers.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "base/version_code.h"
#include "cache/cache_files.h"
#include "cache/icon_fetcher.h"
#include "launch/launch_request.h"
#include "launch/shortcut_installer.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "popup/hook_loader.h"
#include "popup/hotkeys.h"
#include "popup/popup_menu_list.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_waiter.h"
#include "schedule/with_run_lists.h"
#include "schedule/with_run_settings.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "sync/tab_sync.h"
#include "ui/grid_layout.h"
#include "ui/grid_scroll.h"
#include "ui/style_apply.h"
#include "ui/style_records.h"
#include "ui/style_settings.h"
#include "ui/style_switching.h"
#include "ui/tab_strip.h"
#include "ui/transparency.h"
#include "win/program_windows.h"
#include "win/save_report.h"
#include "win/system_calls.h"
#include "win/system_library.h"

char LoadedSettingsPath[PathCapacity] = {};
uint32_t SettingsLoaded = 0;
int32_t SavedStyle = 0;
SetLayeredWindowAttributesFunction LayeredWindowAttributes = nullptr;

namespace {
LibraryHandle LayeredLibrary;

constexpr UINT SortNoneItem = 24;
constexpr UINT SortByNameItem = 21;
constexpr UINT SortByCountItem = 22;
constexpr UINT SortByCountThenNameItem = 23;
// "SaveMinute" holds milliseconds; a stored value outside 1 to 60 minutes is brought
// inside, so that the periodic save neither runs back to back nor never.
constexpr int32_t ShortestSavePeriod = 60000;
constexpr int32_t LongestSavePeriod = 3600000;

void checkSortItem(HWND window)
{
    HMENU menu = GetMenu(window);
    if (menu == nullptr) {
        return;
    }
    for (UINT item : {SortNoneItem, SortByNameItem, SortByCountItem, SortByCountThenNameItem}) {
        CheckMenuItem(menu, item, MF_BYCOMMAND | MF_UNCHECKED);
    }
    UINT checked = SortByCountThenNameItem;
    switch (InfoSettings.Sort) {
    case 0: checked = SortNoneItem; break;
    case 1: checked = SortByNameItem; break;
    case 2: checked = SortByCountItem; break;
    default: break;
    }
    CheckMenuItem(menu, checked, MF_BYCOMMAND | MF_CHECKED);
}

void applyCdRomOverrides()
{
    InfoSettings.FileCheck = 0;
    InfoSettings.DeadLink = 0;
    InfoSettings.CheckExecuteAttributes = 1;
    InfoSettings.PriolityRelative = 1;
}

// A file of version 1.0 numbered its custom popup-menu items from 1048; the list
// renumbers them while it loads.
void loadOwnedLists(bool writtenByFirstVersion)
{
    loadStartupTimer();
    loadWithRun();
    if (loadPopupMenuList(writtenByFirstVersion) != 1) {
        installDefaultPopupMenuList();
    }
    clearHotKeySettings();
    loadBindings(HotKeyBindings, HotKeyBindingCount);
    clearStyles(Styles);
    loadStyles(Styles);
    loadTabInfo();
    loadItems(SystemSettings.useCache != 0, InfoSettings.FileCheck != 0, InfoSettings.DeadLink != 0);
    if (Styles.Count == 0) {
        setDefaultStyles();
    }
    keepWhatWasNotLoaded(LoadedSettingsPath);
}

void clampSavePeriod()
{
    if (InfoSettings.SaveMinute < ShortestSavePeriod) {
        InfoSettings.SaveMinute = ShortestSavePeriod;
    } else if (InfoSettings.SaveMinute > LongestSavePeriod) {
        InfoSettings.SaveMinute = LongestSavePeriod;
    }
}

// The window's style, place and hotkeys of a normal start.
void restoreNormalPlacement(HWND window)
{
    registerSettingHotkey(window, MainHotKeyId, InfoSettings.MainHotKey);
    registerSettingHotkey(window, PopupMenuHotKeyId, InfoSettings.PopupMenuHotKey);
    registerSettingHotkey(window, DialogSearchHotKeyId, InfoSettings.DialogSearchHotKey);
    int32_t style = InfoSettings.Style;
    if (style >= 1 && style <= 5) {
        takeStyleCellSize(InfoSettings, style, Grid.Layout);
        applyStyle(style, InfoSettings.StatusBarBottom);
    }
    if (style >= 0 && style <= 5) {
        const WindowPosition& place = InfoSettings.MainWindowPos[style];
        if (place.X >= 0 && place.Y >= 0 && place.X < GetSystemMetrics(SM_CXSCREEN) &&
            place.Y < GetSystemMetrics(SM_CYSCREEN)) {
            placeMainWindow(window, place.X, place.Y);
        }
    }
    startSyncAtStartup();
    if (InfoSettings.UseMouseWheelTimer != 0 || InfoSettings.UseMouseWheelDblClk != 0) {
        startMouseHook(MainWindow, ProgramInstance, mainTimerProc);
    }
}

void applyWindowAttributes(HWND window)
{
    checkSortItem(window);
    if (LayeredWindowAttributes != nullptr) {
        applyTransparency(window, InfoSettings.Alpha);
    }
    if (InfoSettings.SaveMode == 1) {
        SetTimer(window, PeriodicSaveTimer, static_cast<UINT>(InfoSettings.SaveMinute), mainTimerProc);
    }
}

void selectDefaultTab()
{
    if (std::strlen(InfoSettings.DefaultTab) >= DefaultTabCapacity) {
        return;
    }
    int32_t tab = findTab(TabStrip.Window, InfoSettings.DefaultTab);
    if (tab < 0) {
        return;
    }
    selectTab(TabStrip.Window, tab);
    restoreGridPosition(InfoSettings.DefaultCursorPos, InfoSettings.DefaultScrollPos);
}

void finishByMode(HWND window)
{
    if (!hasRunMode(MobileMode | ViewMode)) {
        registerLaunchHotKeys();
        selectDefaultTab();
    }
    if (hasRunMode(ViewMode)) {
        InfoSettings.TopMost = 0;
        InfoSettings.MoveLock = 0;
        return;
    }
    if (InfoSettings.MainWindowAutoHide != 0) {
        setRunMode(AutoHideActive);
        SetTimer(window, AutoHideTimer, AutoHideInterval, mainTimerProc);
    } else {
        clearRunMode(AutoHideActive);
    }
}
}

void releaseLayeredWindowFunction()
{
    LayeredWindowAttributes = nullptr;
    LayeredLibrary.reset();
}

void prepareEarly(HINSTANCE)
{
    LaunchOwnerWindow = MainWindow;
    loadDirectoryChangeFunctions();
    loadInstallerFunctions();
    if (systemVersionCode() > 7 && !LayeredLibrary) {
        LayeredLibrary.reset(loadSystemLibrary("user32.dll"));
        LayeredWindowAttributes = LayeredLibrary.function<SetLayeredWindowAttributesFunction>("SetLayeredWindowAttributes");
    }
    clearPopupMenuList();
    clearHotKeySettings();
    deleteTabBackgrounds();
    createTabBackgrounds();
    if (SystemSettings.useCache != 0) {
        loadCacheArchives();
    }
}

void setDefaultSettings()
{
    setInfoDefaults();
    // The two fields without a key come from the start-up checks, which ran before.
    InfoSettings.UseCache = SystemSettings.useCache;
    InfoSettings.OldWindows = systemVersionCode() < FirstModernVersionCode ? 1 : 0;
    setWithRunDefaults();
    InfoSettings.ExecuteVerifyDegitalTrust = 1;
    HMENU menu = GetMenu(MainWindow);
    if (menu != nullptr) {
        CheckMenuItem(menu, SortByCountThenNameItem, MF_BYCOMMAND | MF_CHECKED);
    }
}

void setDefaultStyles()
{
    setDefaultStyles(Styles);
}

int loadSettingsDocument()
{
    clearSettingsDocument();
    if (std::strlen(SettingsFilePath) > PathCapacity - 1 || loadJudgedSettings(SettingsFilePath) != 1) {
        return 0;
    }
    copyText(LoadedSettingsPath, sizeof LoadedSettingsPath, SettingsFilePath);
    SettingsLoaded = 1;
    return 1;
}

void initialise()
{
    HWND window = MainWindow;
    clearSettingsDocument();
    startSettingsRun();
    resetSaveReports();
    stopTimerWaiter();
    clearItemStore();
    removeAllTabs(TabStrip.Window);
    releaseHotkeysAndHook(window);
    killMainWindowTimers(window);
    DragAcceptFiles(window, hasRunMode(ViewMode) ? FALSE : TRUE);

    deferIconFetches();
    if (loadSettingsDocument() == 1) {
        loadBindings(InfoBindings, InfoBindingCount);
        clampSavePeriod();
        if (hasRunMode(OnCdRomDrive)) {
            applyCdRomOverrides();
        }
        const bool writtenByFirstVersion = InfoSettings.VersionMajor == 1 && InfoSettings.VersionMiner == 0;
        loadOwnedLists(writtenByFirstVersion);
        if (hasRunMode(MobileMode)) {
            SavedStyle = InfoSettings.Style;
            InfoSettings.Style = 0;
            centreMainWindow(window);
        } else if (hasRunMode(ViewMode)) {
            InfoSettings.Style = 0;
            centreMainWindow(window);
        } else {
            restoreNormalPlacement(window);
        }
        applyWindowAttributes(window);
    } else {
        addTab(TabStrip.Window, "Tab1", 0);
    }

    updateScrollRange();
    clearSettingsDocument();
    finishByMode(window);
    startIconFetches();
    InfoSettings.VersionMajor = 1;
    InfoSettings.VersionMiner = 5;
}
