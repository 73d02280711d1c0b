#include "ui/style_apply.h"

#include <commctrl.h>

#include "settings/settings_tables.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/style_records.h"
#include "ui/style_switching.h"
#include "ui/tab_strip.h"
#include "ui/window_place.h"
#include "win/client_size.h"
#include "win/program_windows.h"

namespace {

constexpr LONG_PTR CaptionStyles = WS_CAPTION | WS_SYSMENU;  // 0xC80000
constexpr int StandardClientWidth = 378;
constexpr int StandardClientHeight = 330;
constexpr UINT ZOrderOnly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;


void showChild(HWND child, bool enable, bool show)
{
    if (child == nullptr) {
        return;
    }
    EnableWindow(child, enable ? TRUE : FALSE);
    ShowWindow(child, show ? SW_SHOW : SW_HIDE);
}

void changeStyleBits(HWND window, LONG_PTR add, LONG_PTR remove)
{
    if (window == nullptr) {
        return;
    }
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    SetWindowLongPtrA(window, GWL_STYLE, (style & ~remove) | add);
}

int clientHeightOf(HWND window)
{
    RECT client;
    if (window == nullptr || !GetClientRect(window, &client)) {
        return 0;
    }
    return client.bottom - client.top;
}

void layOutStandard(HWND main, HWND status)
{
    changeStyleBits(main, CaptionStyles, 0);
    changeStyleBits(status, CCS_BOTTOM, 0);
    showChild(TabStrip.Window, true, true);
    showChild(status, true, true);
    HWND scrollBar = MainChildren.ScrollBar;
    if (scrollBar != nullptr) {
        ShowWindow(scrollBar, SW_SHOW);
    }
    if (main != nullptr) {
        SetMenu(main, MainChildren.MenuBar);
        SetWindowPos(main, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    Grid.Layout = StandardGridLayout;
    Grid.Cursor = GridCursor{0, 0};
    if (main != nullptr) {
        setClientSize(main, StandardClientWidth, clientHeightOf(status) + StandardClientHeight);
        SetWindowPos(main, topMostOrder(), 0, 0, 0, 0, ZOrderOnly);
    }
}

void layOutUserStyle(HWND main, HWND status, int32_t style, int32_t statusBarBottom, int workAreaRight)
{
    changeStyleBits(main, 0, CaptionStyles);
    showChild(TabStrip.Window, false, false);
    HWND scrollBar = MainChildren.ScrollBar;
    if (scrollBar != nullptr) {
        ShowWindow(scrollBar, SW_HIDE);
    }
    if (main != nullptr) {
        SetMenu(main, nullptr);
    }
    if (statusBarBottom == 0) {
        changeStyleBits(status, CCS_TOP, 0x2);
    }
    layoutForStyle(Styles, style, workAreaRight, Grid.Layout);
    int statusHeight = 0;
    if (InfoSettings.StatusBarShow != 0) {
        showChild(status, true, true);
        statusHeight = clientHeightOf(status);
    } else {
        showChild(status, false, false);
    }
    keepCursorInLayout(Grid);
    if (main != nullptr) {
        SetWindowPos(main, topMostOrder(), 0, 0, Grid.Layout.Columns * Grid.Layout.CellWidth,
                     Grid.Layout.Rows * Grid.Layout.CellHeight + statusHeight,
                     SWP_NOMOVE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    }
}

void renewGridPicture(HWND main, HWND status)
{
    if (main != nullptr) {
        createPaintBuffer(main, Grid.Layout.Columns * Grid.Layout.CellWidth,
                          Grid.Layout.Rows * Grid.Layout.CellHeight);
    }
    RECT part = {};
    if (status != nullptr && SendMessageA(status, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&part))) {
        createStatusBuffer(main != nullptr ? main : status, part.right - part.left, part.bottom - part.top);
    }
    updateScrollRange();
    if (Grid.Scroll.Enabled) {
        setScrollPosition(0);
    }
    redrawGrid();
    HWND strip = TabStrip.Window;
    if (strip != nullptr) {
        TabStrip.EraseNext = true;
        InvalidateRect(strip, nullptr, TRUE);
    }
    if (main != nullptr) {
        InvalidateRect(main, nullptr, TRUE);
    }
}

bool isStoredStyle(int32_t style) { return style >= 0 && style < StyleCount; }

}  // namespace

int32_t applyStyle(int32_t style, int32_t statusBarBottom)
{
    RECT workArea = {};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    HWND main = MainWindow;
    HWND status = MainChildren.StatusBar;
    if (style == 0) {
        layOutStandard(main, status);
    } else if (styleByNumber(Styles, style) != nullptr) {
        layOutUserStyle(main, status, style, statusBarBottom, workArea.right);
    }
    renewGridPicture(main, status);
    return style;
}

void switchStyle(int32_t style, int32_t statusBarBottom)
{
    if (style < 0) {
        return;
    }
    HWND main = MainWindow;
    POINT place = {0, 0};
    RECT rect;
    if (GridWindowSideInUse.rememberedWindowPlace == nullptr || !GridWindowSideInUse.rememberedWindowPlace(&place)) {
        if (main != nullptr && GetWindowRect(main, &rect)) {
            place = {rect.left, rect.top};
        }
    }
    rememberStylePlace(InfoSettings, InfoSettings.Style, place.x, place.y, Grid.Layout);
    takeStyleCellSize(InfoSettings, style, Grid.Layout);
    applyStyle(style, statusBarBottom);
    InfoSettings.Style = style;
    if (main != nullptr && isStoredStyle(style)) {
        const WindowPosition& target = InfoSettings.MainWindowPos[style];
        SetWindowPos(main, topMostOrder(), target.X, target.Y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

void switchToStyle(int style)
{
    switchStyle(style, InfoSettings.StatusBarBottom);
    HWND main = MainWindow;
    if (main != nullptr) {
        keepInWorkArea(main);
    }
}

void nextStyle()
{
    switchStyle(nextStyleNumber(Styles, InfoSettings.Style), InfoSettings.StatusBarBottom);
}

void applyCurrentStyle()
{
    applyStyle(InfoSettings.Style, InfoSettings.StatusBarBottom);
}

void restoreGridPosition(int cursorIndex, int scrollPosition)
{
    // The saved values come from the settings file: keep them inside the tab's grid.
    if (scrollPosition < 0) {
        scrollPosition = 0;
    }
    if (scrollPosition > Grid.Scroll.Max) {
        scrollPosition = Grid.Scroll.Max;
    }
    setScrollPosition(scrollPosition);
    if (cursorIndex >= 0) {
        setCursorToEntry(cursorIndex);
    }
}
