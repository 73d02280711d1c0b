#include "ui/tab_strip_proc.h"

#include <commctrl.h>

#include "base/run_mode.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_draw.h"
#include "ui/tab_strip_menu.h"
#include "ui/grid_scroll.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"
#include "win/scoped_win.h"

namespace {
constexpr int WheelNotch = 120;

LRESULT passOn(HWND strip, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (TabStrip.ControlProcedure == nullptr) {
        return DefWindowProcA(strip, message, wParam, lParam);
    }
    return CallWindowProcA(TabStrip.ControlProcedure, strip, message, wParam, lParam);
}

void redrawOnly()
{
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

// A right press selects the tab under the pointer just like a left one.
void pressAsLeftButton(HWND strip, WPARAM wParam, LPARAM lParam)
{
    bool wasRunning = hasRunMode(CommandInProgress);
    setRunMode(CommandInProgress);
    passOn(strip, WM_LBUTTONDOWN, wParam, lParam);
    if (!wasRunning) {
        clearRunMode(CommandInProgress);
    }
}

void showTabMenu(HWND strip, WPARAM wParam, LPARAM lParam)
{
    bool wasRunning = hasRunMode(CommandInProgress);
    setRunMode(CommandInProgress);
    passOn(strip, WM_LBUTTONDOWN, wParam, lParam);
    ScopedMenu menu(buildTabMenu());
    if (menu) {
        POINT pointer;
        GetCursorPos(&pointer);
        TrackPopupMenu(menu.get(), 0, pointer.x, pointer.y, 0, strip, nullptr);
    }
    if (!wasRunning) {
        clearRunMode(CommandInProgress);
    }
}

LRESULT onNotify(HWND strip, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header == nullptr) {
        return passOn(strip, message, wParam, lParam);
    }
    if (header->code == static_cast<UINT>(TCN_SELCHANGE)) {
        TabStrip.EraseNext = true;
        refreshAfterTabSwitch();
    } else {
        redrawOnly();
    }
    return 0;
}

void onWheel(HWND strip, WPARAM wParam)
{
    int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    int current = currentTab(strip);
    selectTab(strip, delta == WheelNotch ? current - 1 : current + 1);
}
}

void refreshAfterTabSwitch()
{
    updateScrollRange();
    redrawGrid();
    if (MainWindow != nullptr) {
        RedrawWindow(MainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
    }
    if (MainChildren.StatusBar != nullptr) {
        InvalidateRect(MainChildren.StatusBar, nullptr, FALSE);
    }
}

void refreshAfterTabChange()
{
    updateScrollRange();
    redrawOnly();
}

LRESULT CALLBACK tabStripProc(HWND strip, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETFOCUS:
        if (MainWindow != nullptr) {
            SetFocus(MainWindow);
        } else {
            SetFocus(GetParent(strip));
        }
        return 0;
    case WM_ERASEBKGND:
        if (TabStrip.EraseNext) {
            TabStrip.EraseNext = false;
            return passOn(strip, message, wParam, lParam);
        }
        return 0;
    case WM_DRAWITEM:
        drawTabItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 0;
    case WM_NOTIFY:
        return onNotify(strip, message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        pressAsLeftButton(strip, wParam, lParam);
        return 0;
    case WM_RBUTTONUP:
        showTabMenu(strip, wParam, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        PostMessageA(GetParent(strip), WM_COMMAND, RenameTabCommand, 0);
        return 0;
    case WM_MOUSEWHEEL:
        onWheel(strip, wParam);
        return 0;
    case WM_ENTERMENULOOP:
        setRunMode(MenuLoopActive);
        return 0;
    case WM_EXITMENULOOP:
        clearRunMode(MenuLoopActive);
        return 0;
    case WM_DESTROY: {
        releaseTabCaptionBitmap();
        releaseTabCaptionFonts();
        deleteTabBackgrounds();
        WNDPROC own = TabStrip.ControlProcedure;
        SetWindowLongPtrA(strip, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
        LRESULT result = own != nullptr ? CallWindowProcA(own, strip, message, wParam, lParam) : 0;
        TabStrip.Window = nullptr;
        return result;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == 16) {
            PostMessageA(GetParent(strip), WM_COMMAND, 16, 0);
        } else {
            runTabCommand(strip, LOWORD(wParam));
        }
        return 0;
    default:
        return passOn(strip, message, wParam, lParam);
    }
}
