/*
 * Routes the main window's WM_COMMAND ids to the code that carries them out. dispatchCommand deals
 * with the status-bar pair itself, posts the tab range to the strip, and looks other ids up in
 * MainCommandTable, then in the program's table, before falling back to otherCommand. The sort
 * rows share sortCommand, which sorts, renews the menu marks and repaints. Looked-up ids end with
 * a posted CommandEndedMessage; the first two routes return before it.
 */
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
#include "ui/grid_scroll.h"
#include "ui/render_grid.h"
#include "ui/style_apply.h"
#include "win/program_windows.h"

namespace {
void createTabCommand(HWND window)
{
    runTabCreateCommand(window);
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
    updateScrollRange();
    redrawGrid();
    InvalidateRect(window, nullptr, FALSE);
}

void sortByName(HWND window) { sortCommand(window, IDM_SORT_NAME); }
void sortByCount(HWND window) { sortCommand(window, IDM_SORT_COUNT); }
void sortByCountThenName(HWND window) { sortCommand(window, IDM_SORT_COUNT_NAME); }
void sortNone(HWND window) { sortCommand(window, IDM_SORT_NONE); }

void helpCommand(HWND window) { openHelp(window); }
// The caption's close button hides the window; the command takes the same way.
void hideWindowCommand(HWND window) { PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0); }

// CommandHandler receives no id, so each style number is fixed in a function of its own: 1043 runs
// styleCommand<2>, which calls switchToStyle(2).
template <int Style>
void styleCommand(HWND)
{
    switchToStyle(Style);
}
}

const CommandEntry MainCommandTable[MainCommandCount] = {
    {IDM_TAB_CREATE, createTabCommand},
    {IDM_SORT_NAME, sortByName},
    {IDM_SORT_COUNT, sortByCount},
    {IDM_SORT_COUNT_NAME, sortByCountThenName},
    {IDM_SORT_NONE, sortNone},
    {IDM_HELP, helpCommand},
    {1034, hideWindowCommand},
    {1041, styleCommand<0>},
    {1042, styleCommand<1>},
    {1043, styleCommand<2>},
    {1044, styleCommand<3>},
    {1045, styleCommand<4>},
    {1046, styleCommand<5>},
};

ProgramCommands ProgramCommandsInUse;

namespace {
const CommandEntry* findCommand(const CommandEntry* table, size_t count, WORD command)
{
    for (size_t i = 0; i < count; ++i) {
        if (table[i].Id == command) {
            return &table[i];
        }
    }
    return nullptr;
}
}

void markSortMenu(HMENU menu, int sort)
{
    if (menu == nullptr) {
        return;
    }
    const UINT items[] = {IDM_SORT_NONE, IDM_SORT_NAME, IDM_SORT_COUNT, IDM_SORT_COUNT_NAME};
    // Any value other than 0, 1 and 2 marks IDM_SORT_COUNT_NAME, so 3 does.
    UINT chosen = sort == 0 ? IDM_SORT_NONE : sort == 1 ? IDM_SORT_NAME : sort == 2 ? IDM_SORT_COUNT : IDM_SORT_COUNT_NAME;
    for (UINT item : items) {
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_FTYPE;
        info.fType = MFT_RADIOCHECK;
        // Writing fState replaces the item's whole state, greying included, so a caller that greys
        // items has to do it after this call.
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
            applyCurrentStyle();
        }
        return;
    }
    if (command >= FirstStripCommand && command <= LastStripCommand) {
        if (TabStrip.Window != nullptr) {
            PostMessageA(TabStrip.Window, WM_COMMAND, command, 0);
        }
        return;
    }
    const CommandEntry* entry = findCommand(MainCommandTable, MainCommandCount, command);
    // The window's own table wins when both tables hold the same id.
    if (entry == nullptr && ProgramCommandsInUse.Table != nullptr) {
        entry = findCommand(ProgramCommandsInUse.Table, ProgramCommandsInUse.Count, command);
    }
    if (entry != nullptr) {
        // If a handler's message loop dispatches a second command, that inner one finds the mode
        // already set and leaves it for the outer one to clear.
        bool wasRunning = hasRunMode(CommandInProgress);
        setRunMode(CommandInProgress);
        entry->Handler(window);
        if (!wasRunning) {
            clearRunMode(CommandInProgress);
        }
    } else if (ProgramCommandsInUse.otherCommand != nullptr) {
        ProgramCommandsInUse.otherCommand(window, command);
    }
    // Posted rather than sent, so it is handled after this call has returned; it also follows an
    // id that nothing took.
    PostMessageA(window, CommandEndedMessage, 0, 0);
}
