#include "app/main_commands.h"

#include "../resources/window_ids.h"
#include "app/dialog_parts.h"
#include "app/window_timers.h"
#include "app/schedule_parts.h"
#include "app/withrun_parts.h"
#include "cache/icon_commands.h"
#include "dialogs/about_box.h"
#include "dialogs/entry_editor.h"
#include "dialogs/options_sheet.h"
#include "dialogs/process_monitor.h"
#include "dialogs/rebuild_dialog.h"
#include "dialogs/search_dialog.h"
#include "launch/launch_entry.h"
#include "launch/signature_command.h"
#include "model/item_store.h"
#include "popup/popup_commands.h"
#include "schedule/shutdown_commands.h"
#include "schedule/timer_dialogs.h"
#include "schedule/with_run_dialogs.h"
#include "ui/after_dialog.h"
#include "ui/entry_launch.h"
#include "ui/tab_background_dialog.h"
#include "ui/tab_strip.h"
#include "ui/window_states.h"

namespace {
// Every dialog's caller redraws what the dialog may have changed.
template <auto Dialog>
void dialogCommand(HWND window)
{
    Dialog(window);
    refreshAfterDialog();
}

void exitCommand(HWND window)
{
    closeWithRunStartDialog();
    PostMessageA(window, WM_CLOSE, 0, 0);
}

void openAutoShutdownDialog(HWND window) { openAutoShutdown(window, mainTimerProc); }

// 1085 and Shift+B: the current tab's background.
void tabBackgroundCommand(HWND window)
{
    if (TabStrip.Window != nullptr && currentTab(TabStrip.Window) >= 0) {
        openTabBackgroundDialog(window);
        refreshAfterDialog();
    }
}

// Command 1029 on the command's entry: the popup launcher's entry or the grid selection.
void editEntryCommand(HWND window)
{
    int32_t tab = -1;
    int32_t index = -1;
    if (resolveCommandTarget(&tab, &index)) {
        runInfoEditor(window, tab, index);
        refreshAfterDialog();
    }
}

template <int Command>
void dialogEntryCommand(HWND window)
{
    runDialogItemCommand(window, Command);
}

template <int Command>
void scheduleEntryCommand(HWND window)
{
    runScheduleEntryCommand(window, Command);
}

template <int Command>
void withRunEntryCommand(HWND window)
{
    runWithRunItemCommand(window, Command);
}

// Commands 1030 to 1033: the icon of the command's entry.
template <int Command>
void iconCommand(HWND window)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (!resolveCommandTarget(&tab, &position)) {
        return;
    }
    switch (Command) {
    case 1030: refetchEntryIcon(tab, position); break;
    case 1031: setCustomIcon(window, tab, position); break;
    case 1032: exportEntryIcon(window, tab, position, false); break;
    case 1033: exportEntryIcon(window, tab, position, true); break;
    }
    redrawAndInvalidate();
}

// Commands 1055 and 1056: a launch step on the command's entry.
template <void (*Step)(int32_t tab, int32_t position)>
void targetEntryCommand(HWND)
{
    int32_t tab = -1;
    int32_t position = -1;
    if (resolveCommandTarget(&tab, &position)) {
        Step(tab, position);
    }
}

// Command 1057: the signature of the command's entry.
void verifySignatureCommand(HWND window)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (!resolveCommandTarget(&tab, &position)) {
        return;
    }
    const ItemRecord* item = itemAt(tab, position);
    if (item != nullptr) {
        runVerifySignatureCommand(window, item->FilePath, item->Name);
    }
}

void autoHideOn(HWND window) { setAutoHide(window, true); }
void autoHideOff(HWND window) { setAutoHide(window, false); }

void popupLauncherItem(HWND window, WORD command) { onPopupCommand(window, command); }
}

const CommandEntry ProgramCommandTable[ProgramCommandCount] = {
    {IDM_EXIT, exitCommand},
    {IDM_OPTIONS, openOptionsSheet},
    {IDM_STYLE_OPTIONS, openStyleSheet},
    {IDM_SEARCH, dialogCommand<runSearchDialog>},
    {IDM_REBUILD, dialogCommand<runInfoRebuildDialog>},
    {IDM_AUTO_SHUTDOWN, dialogCommand<openAutoShutdownDialog>},
    {IDM_PROCESS_MONITOR, dialogCommand<runProcessMonitor>},
    {IDM_TIMER_LAUNCH, dialogCommand<openTimerListDialog>},
    {IDM_LINKED_LAUNCH, dialogCommand<openWithRunList>},
    {IDM_ABOUT, dialogCommand<runAboutBox>},
    {1055, targetEntryCommand<runAsAdministrator>},
    {1025, dialogEntryCommand<1025>},
    {1026, dialogEntryCommand<1026>},
    {1048, dialogEntryCommand<1048>},
    {1027, dialogEntryCommand<1027>},
    {1029, editEntryCommand},
    {1049, scheduleEntryCommand<1049>},
    {1050, dialogEntryCommand<1050>},
    {1054, dialogEntryCommand<1054>},
    {1051, dialogEntryCommand<1051>},
    {1052, withRunEntryCommand<1052>},
    {1053, withRunEntryCommand<1053>},
    {1028, dialogEntryCommand<1028>},
    {1030, iconCommand<1030>},
    {1031, iconCommand<1031>},
    {1032, iconCommand<1032>},
    {1033, iconCommand<1033>},
    {TopMostCommand, toggleTopMost},
    {MoveLockCommand, toggleMoveLock},
    {SizeLockCommand, toggleSizeLock},
    {1090, autoHideOn},
    {1091, autoHideOff},
    {1056, targetEntryCommand<toggleAlwaysRunAsAdministrator>},
    {1057, verifySignatureCommand},
    {1085, tabBackgroundCommand},
};

ProgramCommands programCommands()
{
    return {ProgramCommandTable, ProgramCommandCount, popupLauncherItem};
}
