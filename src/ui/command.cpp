#include "ui/command.h"

#include "../resources/window_ids.h"
#include "base/run_mode.h"
#include "model/sort_tab.h"
#include "settings/settings_tables.h"
#include "ui/help.h"
#include "ui/main_window.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_messages.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
void createTabCommand(HWND window)
{
    runTabCreateCommand(window);
}

void exitCommand(HWND window)
{
    callPart(WindowParts.closeLinkedLaunchDialog);
    PostMessageA(window, WM_CLOSE, 0, 0);
}

void sortCommand(HWND window, int command)
{
    int tab = currentTab(TabStrip.Window);
    if (tab >= 0) {
        runSortCommand(command, tab);
    } else {
        runSortCommand(command, -1);
    }
    markSortMenu(MainChildren.MenuBar, InfoSettings.Sort);
    callPart(WindowParts.updateScrollRange);
    callPart(WindowParts.redrawGrid);
    InvalidateRect(window, nullptr, FALSE);
}

void sortByName(HWND window) { sortCommand(window, IDM_SORT_NAME); }
void sortByCount(HWND window) { sortCommand(window, IDM_SORT_COUNT); }
void sortByCountThenName(HWND window) { sortCommand(window, IDM_SORT_COUNT_NAME); }
void sortNone(HWND window) { sortCommand(window, IDM_SORT_NONE); }

void optionsCommand(HWND window) { runPartCommand(WindowParts.openOptions, window); }
void stylePageCommand(HWND window) { runPartCommand(WindowParts.openStylePage, window); }
void searchCommand(HWND window) { runPartCommand(WindowParts.openSearch, window); }
void rebuildCommand(HWND window) { runPartCommand(WindowParts.rebuildInformation, window); }
void autoShutdownCommand(HWND window) { runPartCommand(WindowParts.openAutoShutdown, window); }
void processMonitorCommand(HWND window) { runPartCommand(WindowParts.openProcessMonitor, window); }
void timerLaunchCommand(HWND window) { runPartCommand(WindowParts.openTimerLaunches, window); }
void linkedLaunchCommand(HWND window) { runPartCommand(WindowParts.openLinkedLaunches, window); }
void helpCommand(HWND window) { openHelp(window); }
void aboutCommand(HWND window) { runPartCommand(WindowParts.openAbout, window); }
void editEntryCommand(HWND window) { runPartCommand(WindowParts.editEntry, window); }
void runAsAdministratorCommand(HWND window) { runPartCommand(WindowParts.launchSelectedAsAdministrator, window); }
void alwaysAdministratorCommand(HWND window) { runPartCommand(WindowParts.toggleAlwaysAdministrator, window); }
void verifySignatureCommand(HWND window) { runPartCommand(WindowParts.verifySignature, window); }
// The caption's close button hides the window; the command takes the same way.
void hideWindowCommand(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }
void topMostCommand(HWND window) { runPartCommand(WindowParts.toggleTopMost, window); }
void moveLockCommand(HWND window) { runPartCommand(WindowParts.toggleMoveLock, window); }
void sizeLockCommand(HWND window) { runPartCommand(WindowParts.toggleSizeLock, window); }

void autoHideOn(HWND window)
{
    if (WindowParts.setAutoHide != nullptr) {
        WindowParts.setAutoHide(window, true);
    } else {
        commandUnavailable(window);
    }
}

void autoHideOff(HWND window)
{
    if (WindowParts.setAutoHide != nullptr) {
        WindowParts.setAutoHide(window, false);
    } else {
        commandUnavailable(window);
    }
}

void styleCommand(HWND window, int style)
{
    if (WindowParts.switchToStyle != nullptr) {
        WindowParts.switchToStyle(style);
    } else {
        commandUnavailable(window);
    }
}

void standardStyle(HWND window) { styleCommand(window, 0); }
void userStyle1(HWND window) { styleCommand(window, 1); }
void userStyle2(HWND window) { styleCommand(window, 2); }
void userStyle3(HWND window) { styleCommand(window, 3); }
void userStyle4(HWND window) { styleCommand(window, 4); }
void userStyle5(HWND window) { styleCommand(window, 5); }

// The item commands share one hook; the command id tells them apart.
template <int Command>
void itemCommand(HWND window)
{
    if (WindowParts.itemCommand != nullptr) {
        WindowParts.itemCommand(window, Command);
    } else {
        commandUnavailable(window);
    }
}
}

const CommandEntry MainCommandTable[MainCommandCount] = {
    {IDM_TAB_CREATE, createTabCommand},
    {IDM_EXIT, exitCommand},
    {IDM_SORT_NAME, sortByName},
    {IDM_SORT_COUNT, sortByCount},
    {IDM_SORT_COUNT_NAME, sortByCountThenName},
    {IDM_SORT_NONE, sortNone},
    {IDM_OPTIONS, optionsCommand},
    {IDM_STYLE_OPTIONS, stylePageCommand},
    {IDM_SEARCH, searchCommand},
    {IDM_REBUILD, rebuildCommand},
    {IDM_AUTO_SHUTDOWN, autoShutdownCommand},
    {IDM_PROCESS_MONITOR, processMonitorCommand},
    {IDM_TIMER_LAUNCH, timerLaunchCommand},
    {IDM_LINKED_LAUNCH, linkedLaunchCommand},
    {IDM_HELP, helpCommand},
    {IDM_ABOUT, aboutCommand},
    {1055, runAsAdministratorCommand},
    {1025, itemCommand<1025>},
    {1026, itemCommand<1026>},
    {1048, itemCommand<1048>},
    {1027, itemCommand<1027>},
    {1029, editEntryCommand},
    {1049, itemCommand<1049>},
    {1050, itemCommand<1050>},
    {1054, itemCommand<1054>},
    {1051, itemCommand<1051>},
    {1052, itemCommand<1052>},
    {1053, itemCommand<1053>},
    {1028, itemCommand<1028>},
    {1034, hideWindowCommand},
    {1030, itemCommand<1030>},
    {1031, itemCommand<1031>},
    {1032, itemCommand<1032>},
    {1033, itemCommand<1033>},
    {1041, standardStyle},
    {1042, userStyle1},
    {1043, userStyle2},
    {1044, userStyle3},
    {1045, userStyle4},
    {1046, userStyle5},
    {1036, topMostCommand},
    {1037, moveLockCommand},
    {1038, sizeLockCommand},
    {1090, autoHideOn},
    {1091, autoHideOff},
    {1056, alwaysAdministratorCommand},
    {1057, verifySignatureCommand},
};

void markSortMenu(HMENU menu, int sort)
{
    if (menu == nullptr) {
        return;
    }
    const UINT items[] = {IDM_SORT_NONE, IDM_SORT_NAME, IDM_SORT_COUNT, IDM_SORT_COUNT_NAME};
    UINT chosen = sort == 0 ? IDM_SORT_NONE : sort == 1 ? IDM_SORT_NAME : sort == 2 ? IDM_SORT_COUNT : IDM_SORT_COUNT_NAME;
    for (UINT item : items) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_FTYPE;
        info.fType = MFT_RADIOCHECK;
        info.fState = item == chosen ? MFS_CHECKED : MFS_UNCHECKED;
        SetMenuItemInfoA(menu, item, FALSE, &info);
    }
}

void dispatchCommand(HWND window, WPARAM wParam, LPARAM)
{
    WORD command = LOWORD(wParam);
    if (command == ShowStatusBarCommand || command == HideStatusBarCommand) {
        InfoSettings.StatusBarShow = command == ShowStatusBarCommand ? 1 : 0;
        if (InfoSettings.Style != 0) {
            callPart(WindowParts.applyCurrentStyle);
        }
        return;
    }
    if (command >= FirstStripCommand && command <= LastStripCommand) {
        if (TabStrip.Window != nullptr) {
            PostMessageA(TabStrip.Window, WM_COMMAND, command, 0);
        }
        return;
    }
    for (const CommandEntry& entry : MainCommandTable) {
        if (entry.Id == command) {
            bool wasRunning = hasRunMode(CommandInProgress);
            setRunMode(CommandInProgress);
            entry.Handler(window);
            if (!wasRunning) {
                clearRunMode(CommandInProgress);
            }
            PostMessageA(window, CommandEndedMessage, 0, 0);
            return;
        }
    }
    callPart(WindowParts.onPopupCommand, window, static_cast<WPARAM>(command));
    PostMessageA(window, CommandEndedMessage, 0, 0);
}
