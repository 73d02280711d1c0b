#include <windows.h>
#include <commctrl.h>

#include <cstring>

#include "base/run_mode.h"
#include "cache/cache_store.h"
#include "model/item_store.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_proc.h"
#include "ui/tab_sync_control.h"
#include "win/program_windows.h"
#include "win/show_message.h"

TabSyncControl TabSync;

namespace {
constexpr UINT NoSyncPathMessage = 796;
constexpr UINT SyncInfoMessage = 797;
constexpr UINT RenameWhileSyncingMessage = 798;
constexpr UINT MoveWhileSyncingMessage = 799;
constexpr UINT DeleteTabQuestion = 791;
constexpr UINT FilterModeText = 809;  // 809 to 812 by filter mode

// A watched tab stops syncing; without the synchronisation no tab is watched.
void stopSync(int tab)
{
    if (TabSync.stopTabSync != nullptr) {
        TabSync.stopTabSync(tab);
    }
}

void error(HWND strip, UINT text)
{
    showMessage(strip, ProgramInstance, CaptionError, MB_ICONHAND, text);
}

void renameCurrentTab(HWND strip, int tab)
{
    if (tabSyncing(tab)) {
        error(strip, RenameWhileSyncingMessage);
        return;
    }
    char oldName[TabNameCapacity];
    if (tab < 0 || !readTabName(strip, tab, oldName)) {
        return;
    }
    runTabRenameDialog(strip);
    char newName[TabNameCapacity];
    if (readTabName(strip, tab, newName)) {
        renameTabCacheFolders(oldName, newName);
    }
    TabStrip.EraseNext = true;
}

void deleteCurrentTab(HWND strip, int tab)
{
    char name[TabNameCapacity];
    if (tab < 0 || !readTabName(strip, tab, name)) {
        return;
    }
    if (showMessage(strip, ProgramInstance, CaptionConfirm, MB_YESNO | MB_DEFBUTTON2, DeleteTabQuestion, name) != IDYES) {
        return;
    }
    stopSync(tab);
    // The tabs behind move one place forward with their settings: their watchers are
    // stopped here and started again at the new places.
    bool restart[TabSlotCount] = {};
    for (int later = tab + 1; later < TabSlotCount; ++later) {
        restart[later] = tabSyncing(later);
        if (restart[later]) {
            stopSync(later);
        }
    }
    removeTab(strip, tab);
    removeTabItems(tab);
    dropTabCacheFolders(name);
    for (int later = tab + 1; later < TabSlotCount; ++later) {
        if (restart[later]) {
            TabSync.startTabSync(later - 1);
        }
    }
    selectTab(strip, tab > 0 ? tab - 1 : 0);
    TabStrip.EraseNext = true;
}

void moveCurrentTab(HWND strip, int tab, int step)
{
    int target = tab + step;
    if (tab < 0 || target < 0 || target >= tabCount(strip)) {
        return;
    }
    // Either tab's watcher would go on with the other tab's entries.
    if (tabSyncing(tab) || tabSyncing(target)) {
        error(strip, MoveWhileSyncingMessage);
        return;
    }
    swapTabs(strip, tab, target);
    swapTabItems(tab, target);
    SendMessageA(strip, TCM_SETCURSEL, target, 0);
    TabStrip.EraseNext = true;
}

// Message 797: a syncing tab's settings are shown instead of being edited.
void showSyncingSettings(HWND strip, int tab)
{
    const TabSyncSettings& sync = TabRecords[tab].Sync;
    int mode = sync.TabSyncFilterMode;
    UINT modeText = mode >= 0 && mode <= 2 ? FilterModeText + mode : FilterModeText + 3;
    char modeName[128] = "";
    LoadStringA(ProgramInstance, modeText, modeName, sizeof modeName);
    showMessage(strip, ProgramInstance, CaptionError, MB_ICONHAND, SyncInfoMessage, sync.TabSyncDirPath,
                sync.TabSyncDirDeep, sync.TabSyncExtension, sync.TabSyncFilter, modeName);
}

HWND mainWindowOf(HWND strip)
{
    return MainWindow != nullptr ? MainWindow : GetParent(strip);
}

// 1080 and 1083 edit or use the tab's sync settings, which a running watcher holds.
void runSyncDialog(HWND strip, int tab, void (*dialog)(HWND))
{
    if (tabSyncing(tab)) {
        showSyncingSettings(strip, tab);
        return;
    }
    if (dialog != nullptr) {
        dialog(mainWindowOf(strip));
    }
}

void startSync(HWND strip, int tab)
{
    if (tab < 0) {
        return;
    }
    const TabSyncSettings& sync = TabRecords[tab].Sync;
    if (sync.TabSyncDirPath[0] == '\0' || sync.TabSyncExtension[0] == '\0') {
        error(strip, NoSyncPathMessage);
        return;
    }
    if (TabSync.startTabSync != nullptr) {
        TabSync.startTabSync(tab);
    }
}
}

void runTabCommand(HWND strip, WORD command)
{
    int tab = currentTab(strip);
    switch (command) {
    case RenameTabCommand: renameCurrentTab(strip, tab); break;
    case DeleteTabCommand: deleteCurrentTab(strip, tab); break;
    case MoveTabLeftCommand: moveCurrentTab(strip, tab, -1); break;
    case MoveTabRightCommand: moveCurrentTab(strip, tab, 1); break;
    case SyncSettingsCommand: runSyncDialog(strip, tab, TabSync.openSyncSettings); break;
    case StartSyncCommand: startSync(strip, tab); break;
    case StopSyncCommand:
        if (tab >= 0) {
            stopSync(tab);
        }
        break;
    case SyncNowCommand: runSyncDialog(strip, tab, TabSync.openSyncNow); break;
    case SyncAtStartCommand:
        if (tab >= 0) {
            TabRecords[tab].TabSyncUseDefault = TabRecords[tab].TabSyncUseDefault == 0 ? 1 : 0;
        }
        break;
    case TabBackgroundCommand:
        // The dialog belongs to the main window's commands, on the strip's current tab.
        PostMessageA(mainWindowOf(strip), WM_COMMAND, TabBackgroundCommand, 0);
        return;
    default:
        return;
    }
    refreshAfterTabChange();
}
