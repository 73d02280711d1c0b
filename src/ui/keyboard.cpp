#include "ui/keyboard.h"

#include <imm.h>

#include "../resources/window_ids.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "model/sort_tab.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/grid_layout.h"
#include "ui/tab_strip.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/render_grid.h"
#include "ui/style_apply.h"

namespace {
DWORD LastSpaceTime = 0;
bool SpaceSeen = false;

bool shiftHeld()
{
    return GetKeyState(VK_SHIFT) < 0;
}

void postCommand(HWND target, WPARAM command)
{
    PostMessageA(target, WM_COMMAND, command, 0);
}

void refreshGrid(HWND window)
{
    updateScrollRange();
    redrawGrid();
    InvalidateRect(window, nullptr, FALSE);
}

void stepTab(int step)
{
    int current = currentTab(TabStrip.Window);
    selectTab(TabStrip.Window, current + step);
}

void onSpace(HWND window)
{
    DWORD now = GetTickCount();
    if (SpaceSeen && now - LastSpaceTime <= DoubleSpaceInterval) {
        SpaceSeen = false;
        centreBackgroundBitmap(window);
        return;
    }
    SpaceSeen = true;
    LastSpaceTime = now;
}

void closeInputMethod(HWND window)
{
    HIMC context = ImmGetContext(window);
    if (context != nullptr) {
        ImmSetOpenStatus(context, FALSE);
        ImmReleaseContext(window, context);
    }
}

// Keys with Shift held; false when the key means nothing with Shift.
bool onShiftKey(HWND window, WPARAM key)
{
    switch (key) {
    case 'P': postCommand(window, IDM_PROCESS_MONITOR); return true;
    case 'C': postCommand(window, IDM_TAB_CREATE); return true;
    case 'B': postCommand(window, 1085); return true;
    case 'O': postCommand(window, IDM_OPTIONS); return true;
    case 'F': postCommand(window, IDM_SEARCH); return true;
    case 'I': postCommand(window, IDM_REBUILD); return true;
    case 'E': postCommand(window, IDM_AUTO_SHUTDOWN); return true;
    case VK_SPACE: postCommand(window, IDM_TIMER_LAUNCH); return true;
    case 'D': postCommand(window, 1028); return true;
    case 'H': postCommand(window, InfoSettings.StatusBarShow != 0 ? HideStatusBarCommand : ShowStatusBarCommand); return true;
    case 'A': postCommand(window, InfoSettings.MainWindowAutoHide != 0 ? 1091 : 1090); return true;
    case 'T': postCommand(window, TopMostCommand); return true;
    case 'M': postCommand(window, MoveLockCommand); return true;
    case 'R': postCommand(window, SizeLockCommand); return true;
    case 'S':
        clearRunMode(ShownAtCursor);
        nextStyle();
        return true;
    default:
        return false;
    }
}
}

bool changeSelectedCount(HWND window, int delta)
{
    int tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return false;
    }
    ItemRecord* item = itemAt(tab, cursorEntryIndex(Grid));
    if (item == nullptr) {
        return false;
    }
    if (delta < 0) {
        if (item->Count > 0) {
            --item->Count;
        }
    } else {
        ++item->Count;
    }
    if (InfoSettings.Sort == 2 || InfoSettings.Sort == 3) {
        sortTabBySetting(tab);
    }
    refreshGrid(window);
    return true;
}

void resortCurrentTab(HWND window)
{
    int tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return;
    }
    sortTabBySetting(tab);
    refreshGrid(window);
}

bool onMainKeyDown(HWND window, WPARAM key)
{
    if (key != VK_SPACE) {
        SpaceSeen = false;
    }
    if (shiftHeld() && onShiftKey(window, key)) {
        return true;
    }
    switch (key) {
    case VK_RETURN: PostMessageA(window, WM_LBUTTONDBLCLK, 0, 0); return true;
    case 'N': stepTab(1); return true;
    case 'P': case VK_BACK: stepTab(-1); return true;
    case VK_F7: if (TabStrip.Window != nullptr) { postCommand(TabStrip.Window, 1080); } return true;
    case VK_F8: if (TabStrip.Window != nullptr) { postCommand(TabStrip.Window, 1083); } return true;
    case VK_F1: postCommand(window, IDM_HELP); return true;
    case VK_F2: postCommand(window, IDM_LINKED_LAUNCH); return true;
    case VK_DELETE: postCommand(window, 1028); return true;
    case VK_F5: resortCurrentTab(window); return true;
    case VK_ADD: case VK_OEM_PLUS: changeSelectedCount(window, 1); return true;
    case VK_SUBTRACT: case VK_OEM_MINUS: changeSelectedCount(window, -1); return true;
    case VK_SPACE: onSpace(window); return true;
    case VK_PROCESSKEY: closeInputMethod(window); return true;
    default:
        break;
    }
    return onNavigationKey(window, key);
}
