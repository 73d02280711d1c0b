#include "ui/status_bar.h"

#include <commctrl.h>

#include "base/run_mode.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/context_menu.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/render_status.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"

namespace {
constexpr DWORD StatusBarStyle = WS_CHILD | WS_VISIBLE | CCS_BOTTOM;
constexpr LONG_PTR PlacementBits = 0x3;
WNDPROC StatusBarOwnProcedure = nullptr;

void moveStatusBar(HWND bar)
{
    LONG_PTR style = GetWindowLongPtrA(bar, GWL_STYLE);
    if ((style & PlacementBits) == CCS_BOTTOM) {
        style = (style & ~PlacementBits) | CCS_TOP;
        InfoSettings.StatusBarBottom = 0;
    } else {
        style = (style & ~PlacementBits) | CCS_BOTTOM;
        InfoSettings.StatusBarBottom = 1;
    }
    SetWindowLongPtrA(bar, GWL_STYLE, style);

    // A one-pixel resize and back makes the window lay its children out again.
    HWND window = GetParent(bar);
    RECT frame;
    GetWindowRect(window, &frame);
    HWND order = InfoSettings.TopMost != 0 ? HWND_TOPMOST : HWND_NOTOPMOST;
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    SetWindowPos(window, order, 0, 0, width + 1, height, SWP_NOMOVE | SWP_NOACTIVATE);
    SetWindowPos(window, order, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE);
    // The layer view follows the window's new layout.
    if (GridWindowSideInUse.showLayer != nullptr) {
        GridWindowSideInUse.showLayer();
    }
}

void showStatusBarMenu(HWND bar)
{
    ScopedMenu owned(CreatePopupMenu());
    HMENU menu = owned.get();
    char buffer[256];
    UINT showFlags = InfoSettings.StatusBarShow != 0 ? MF_CHECKED : MF_UNCHECKED;
    UINT hideFlags = InfoSettings.StatusBarShow == 0 ? MF_CHECKED : MF_UNCHECKED;
    AppendMenuA(menu, MF_STRING | showFlags, ShowStatusBarCommand, menuCaption(1087, "表示", buffer));
    AppendMenuA(menu, MF_STRING | hideFlags, HideStatusBarCommand, menuCaption(1088, "非表示", buffer));
    POINT pointer;
    GetCursorPos(&pointer);
    TrackPopupMenu(menu, 0, pointer.x, pointer.y, 0, GetParent(bar), nullptr);
}

LRESULT CALLBACK statusBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        paintStatusBar(bar);
        return 1;
    case WM_LBUTTONDOWN:
        PostMessageA(GetParent(bar), message, wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        if (InfoSettings.Style != 0) {
            moveStatusBar(bar);
        }
        return 0;
    case WM_RBUTTONDOWN:
        showStatusBarMenu(bar);
        return 0;
    case WM_ENTERMENULOOP:
        setRunMode(MenuLoopActive);
        return 0;
    case WM_EXITMENULOOP:
        clearRunMode(MenuLoopActive);
        return 0;
    case WM_ERASEBKGND:
        return 0;
    case WM_DESTROY:
        SetWindowLongPtrA(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StatusBarOwnProcedure));
        break;
    default:
        break;
    }
    return CallWindowProcA(StatusBarOwnProcedure, bar, message, wParam, lParam);
}
}

HWND createStatusBar(HWND mainWindow)
{
    HWND bar = CreateStatusWindowA(StatusBarStyle, "", mainWindow, StatusBarControlId);
    if (bar == nullptr) {
        return nullptr;
    }
    StatusBarOwnProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(bar, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(statusBarProc)));
    return bar;
}
