#include "app/lifecycle.h"

#include <cstring>

#include "app/lifecycle_window.h"
#include "app/settings_file.h"
#include "app/settings_guard.h"
#include "app/startup.h"
#include "base/program_paths.h"
#include "base/run_mode.h"
#include "cache/cache_files.h"
#include "cache/icon_fetcher.h"
#include "launch/shortcut_installer.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "popup/popup_menu_list.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_waiter.h"
#include "schedule/with_run_settings.h"
#include "settings/ini.h"
#include "settings/settings_tables.h"
#include "settings/system_settings.h"
#include "sync/tab_sync.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/notify_icon.h"
#include "ui/render_buffers.h"
#include "ui/window_states.h"
#include "ui/style_records.h"
#include "ui/style_settings.h"
#include "ui/style_switching.h"
#include "ui/tab_strip.h"
#include "win/save_report.h"
#include "win/show_message.h"

namespace {
// "DefaultTab" keeps at most 29 bytes of the name, cut at a character boundary.
void rememberCurrentTab()
{
    int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return;
    }
    char name[TabNameCapacity] = {};
    readTabName(TabStrip.Window, tab, name);
    std::memset(InfoSettings.DefaultTab, 0, sizeof InfoSettings.DefaultTab);
    size_t kept = 0;
    for (const char* p = name; *p != '\0';) {
        size_t n = charLength(p);
        if (kept + n > 29) {
            break;
        }
        std::memcpy(InfoSettings.DefaultTab + kept, p, n);
        kept += n;
        p += n;
    }
    InfoSettings.DefaultScrollPos = Grid.Scroll.Enabled ? Grid.Scroll.Position : 0;
    InfoSettings.DefaultCursorPos = Grid.Cursor.Row * Grid.Layout.Columns + Grid.Cursor.Column;
}

// The Info section. In "/mobile" the file gets the style that was loaded, while the
// running window keeps style 0: only the document sees the saved style.
void putInfoSettings()
{
    if (!hasRunMode(MobileMode)) {
        saveBindings(InfoBindings, InfoBindingCount);
        return;
    }
    int32_t running = InfoSettings.Style;
    InfoSettings.Style = SavedStyle;
    saveBindings(InfoBindings, InfoBindingCount);
    InfoSettings.Style = running;
}

void rememberWindowPlace(HWND window)
{
    if (hasRunMode(MobileMode)) {
        return;
    }
    // A window called up at the pointer is saved where it stood before.
    POINT leftTop{};
    if (rememberedWindowPlace(&leftTop)) {
        rememberStylePlace(InfoSettings, InfoSettings.Style, leftTop.x, leftTop.y, Grid.Layout);
        return;
    }
    RECT place{};
    if (window != nullptr && GetWindowRect(window, &place)) {
        rememberStylePlace(InfoSettings, InfoSettings.Style, place.left, place.top, Grid.Layout);
    }
}

const char* saveTarget()
{
    if (LoadedSettingsPath[0] != '\0' && std::strlen(LoadedSettingsPath) < PathCapacity) {
        return LoadedSettingsPath;
    }
    return SettingsFilePath;
}

// A message box shown while saving may let a second close request in.
bool ShutdownRunning = false;

constexpr UINT RetryOrQuitText = 965;

// The run's first save turns the file as it was at start into ".bak"; later saves leave
// that ".bak" alone, so the state before the run survives the whole run.
bool writeSettingsFile(const char* target)
{
    if (!settingsMayBeWritten(target)) {
        return false;
    }
    const bool backup = saveMakesBackup(target);
    uint32_t error = 0;
    if (!saveSettingsFile(SettingsDocument, target, backup, &error)) {
        noteFileSaveFailed(target, error);
        return false;
    }
    if (backup) {
        backupTaken(target);
    }
    noteFileSaved(target);
    return true;
}

// At the end nothing is lost unnoticed: while a file still fails, the user chooses
// between trying again and quitting without it.
void saveOrLetTheUserQuit(HWND window)
{
    holdSaveReports(true);
    saveAll();
    char path[PathCapacity];
    DWORD error = 0;
    while (firstFailingSave(path, error)) {
        char reason[256];
        describeSaveError(error, reason, sizeof reason);
        if (showMessage(window, GetModuleHandleA(nullptr), CaptionError, MB_RETRYCANCEL | MB_ICONHAND,
                        RetryOrQuitText, path, reason) != IDRETRY) {
            break;
        }
        saveAll();
    }
    holdSaveReports(false);
}
}

bool saveAll()
{
    if (hasRunMode(ViewMode)) {
        return false;
    }
    rememberCurrentTab();
    rememberWindowPlace(MainWindow);

    clearSettingsDocument();
    putInfoSettings();
    saveStartupTimer();
    saveWithRun();
    savePopupMenuList();
    saveBindings(HotKeyBindings, HotKeyBindingCount);
    saveStyles(Styles);
    saveTabInfo();
    saveItems();

    bool saved = writeSettingsFile(saveTarget());
    if (SystemSettings.useCache != 0) {
        saveCacheArchives();
    }
    clearSettingsDocument();
    return saved;
}

void onPeriodicSaveTimer()
{
    saveAll();
}

void shutdown(HWND mainWindow, ShutdownCause cause)
{
    // A log-off must not be followed by the launches at exit: the window is gone before
    // WM_ENDSESSION could say that the session ends.
    if (cause == ShutdownCause::QueryEndSession) {
        setRunMode(EndSessionReceived);
    }
    if (ShutdownRunning) {
        return;
    }
    ShutdownRunning = true;

    killMainWindowTimers(mainWindow);
    freeInstallerFunctions();
    releaseDrawing();
    releaseHotkeysAndHook(mainWindow);
    stopAllTabSync();
    freeDirectoryChangeFunctions();
    stopIconFetches();
    saveOrLetTheUserQuit(mainWindow);
    stopTimerWaiter();
    clearItemStore();
    destroyMainChildWindows();
    removeNotifyIcon(MainWindow);
    DestroyWindow(mainWindow);
    ShutdownRunning = false;
}

LRESULT onQueryEndSession(HWND mainWindow)
{
    shutdown(mainWindow, ShutdownCause::QueryEndSession);
    return TRUE;
}

LRESULT onEndSession(WPARAM sessionEnding)
{
    if (sessionEnding == 1) {
        setRunMode(EndSessionReceived);
    }
    return 1;
}
