#include "ui/window_messages.h"

#include <commctrl.h>
#include <windowsx.h>

#include "base/run_mode.h"
#include "ui/command.h"
#include "ui/drop_files.h"
#include "ui/entry_launch.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/main_window.h"
#include "ui/render_grid.h"
#include "ui/render_status.h"
#include "ui/tab_strip.h"
#include "ui/tooltip.h"
#include "win/program_windows.h"

namespace {
// The tab control lets the mouse through where no tab is (its empty part, and all of it
// without tabs), so such clicks arrive here with a point that still lies on the strip.
bool tabStripPoint(HWND window, LPARAM lParam, POINT* onStrip)
{
    if (TabStrip.Window == nullptr || !IsWindowVisible(TabStrip.Window)) {
        return false;
    }
    POINT point = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    MapWindowPoints(window, TabStrip.Window, &point, 1);
    RECT strip;
    if (!GetClientRect(TabStrip.Window, &strip) || !PtInRect(&strip, point)) {
        return false;
    }
    *onStrip = point;
    return true;
}
}

bool passRightButtonToStrip(HWND window, WPARAM wParam, LPARAM lParam)
{
    POINT onStrip;
    if (!tabStripPoint(window, lParam, &onStrip)) {
        return false;
    }
    SendMessageA(TabStrip.Window, WM_RBUTTONUP, wParam, MAKELPARAM(onStrip.x, onStrip.y));
    return true;
}

namespace MainHandlers {
LRESULT onPaint(HWND window, UINT, WPARAM, LPARAM)
{
    paintGrid(window);
    return 0;
}

LRESULT onDrawItem(HWND, UINT, WPARAM wParam, LPARAM lParam)
{
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    if (item == nullptr) {
        return 0;
    }
    if (item->CtlType == ODT_TAB) {
        if (TabStrip.Window != nullptr) {
            SendMessageA(TabStrip.Window, WM_DRAWITEM, wParam, lParam);
        }
        return TRUE;
    }
    if (item->hwndItem == MainChildren.StatusBar) {
        return drawStatusPart(item);
    }
    return 0;
}

LRESULT onLeftButtonDown(HWND window, UINT, WPARAM, LPARAM lParam)
{
    if (isPointerOverGrid()) {
        selectCellAt(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    }
    return 0;
}

LRESULT onRightButtonDown(HWND window, UINT, WPARAM, LPARAM lParam)
{
    if (isPointerOverGrid()) {
        selectCellAt(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    }
    return 0;
}

LRESULT onMouseMove(HWND, UINT, WPARAM, LPARAM lParam)
{
    MainChildren.LastPointer.x = GET_X_LPARAM(lParam);
    MainChildren.LastPointer.y = GET_Y_LPARAM(lParam);
    return 0;
}

// Enter posts this message without a button; a real double click starts the entry only
// when it was made over the grid.
LRESULT onLeftButtonDoubleClick(HWND window, UINT, WPARAM wParam, LPARAM lParam)
{
    POINT onStrip;
    if ((wParam & MK_LBUTTON) != 0 && (tabStripPoint(window, lParam, &onStrip) || !isPointerOverGrid())) {
        return 0;
    }
    launchSelectedEntry(window);
    return 0;
}

namespace {
bool pointerOverTabStrip(LPARAM lParam)
{
    if (TabStrip.Window == nullptr || !IsWindowVisible(TabStrip.Window)) {
        return false;
    }
    RECT strip;
    GetWindowRect(TabStrip.Window, &strip);
    POINT pointer = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};  // screen coordinates
    return PtInRect(&strip, pointer) != FALSE;
}

}

LRESULT onMouseWheel(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    if (pointerOverTabStrip(lParam) || (GET_KEYSTATE_WPARAM(wParam) & MK_LBUTTON) != 0) {
        if (TabStrip.Window != nullptr) {
            PostMessageA(TabStrip.Window, message, wParam, lParam);
        }
    } else if (GetKeyState(VK_SHIFT) < 0) {
        onWheelCellSize(window, delta);
    } else {
        onWheelScroll(window, delta);
    }
    return 0;
}

LRESULT onCommandMessage(HWND window, UINT, WPARAM wParam, LPARAM lParam)
{
    dispatchCommand(window, wParam, lParam);
    InvalidateRect(window, nullptr, FALSE);
    return 0;
}

LRESULT onMenuSelect(HWND, UINT, WPARAM wParam, LPARAM)
{
    MainChildren.HighlightedMenuItem = LOWORD(wParam);
    return 0;
}

LRESULT onVerticalScroll(HWND window, UINT, WPARAM wParam, LPARAM)
{
    ::onVerticalScroll(window, wParam);
    return 0;
}

LRESULT onDropFilesMessage(HWND window, UINT, WPARAM wParam, LPARAM)
{
    onDropFiles(window, reinterpret_cast<HDROP>(wParam));
    return 0;
}

LRESULT onNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr) {
        return 0;
    }
    if (wParam == static_cast<WPARAM>(TabStripControlId)) {
        return TabStrip.Window != nullptr ? SendMessageA(TabStrip.Window, message, wParam, lParam) : 0;
    }
    if (header->hwndFrom == MainChildren.Tooltip) {
        return onTooltipNotify(window, header);
    }
    return 0;
}

LRESULT onCreate(HWND window, UINT, WPARAM, LPARAM)
{
    return onMainWindowCreate(window);
}

LRESULT onDestroy(HWND, UINT, WPARAM, LPARAM)
{
    PostQuitMessage(0);
    return 0;
}

LRESULT onSize(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    int width = LOWORD(lParam);
    int height = HIWORD(lParam);
    if (TabStrip.Window != nullptr) {
        MoveWindow(TabStrip.Window, 0, 0, width, TabStripHeight, TRUE);
    }
    if (MainChildren.StatusBar != nullptr) {
        SendMessageA(MainChildren.StatusBar, message, wParam, lParam);
    }
    onGridSize(window, width, height);
    InvalidateRect(window, nullptr, FALSE);
    return 0;
}

LRESULT onEnterMenuLoop(HWND, UINT, WPARAM, LPARAM)
{
    setRunMode(MenuLoopActive);
    return 0;
}

LRESULT onExitMenuLoop(HWND, UINT, WPARAM, LPARAM)
{
    clearRunMode(MenuLoopActive);
    return 0;
}

// 0x8001..0x8005: what the automatic shutdown asked for, then the ordinary close.
LRESULT onShutdownRequest(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message == LogOffMessage) {
        PendingShutdown.LogOff = true;
    } else {
        PendingShutdown.Requested = true;
        PendingShutdown.Forced = message == ForcedShutdownMessage || message == ForcedRestartMessage;
        PendingShutdown.Restart = message == RestartMessage || message == ForcedRestartMessage;
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    return 0;
}

LRESULT onCommandEnded(HWND window, UINT, WPARAM, LPARAM)
{
    PostMessageA(window, WM_CANCELMODE, 0, 0);
    MainChildren.HighlightedMenuItem = 0;
    return 0;
}

LRESULT onImeNotify(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (wParam >= 1 && wParam <= 5) {
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
}
