/*
 * Applies the grid arithmetic to the shared Grid and copies the outcome into the scroll bar
 * control. Grid.Scroll is the master and the control only shows it: each function changes the
 * state first, then updates the range or just the position. Wheel steps are posted as WM_VSCROLL,
 * so they take the same path as the bar itself.
 */
#include "ui/grid_scroll.h"

#include <commctrl.h>

#include "ui/grid_sources.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"

namespace {

HWND scrollBar() { return MainChildren.ScrollBar; }

// Whether the bar shows this range already: setting it again would only draw the bar anew
// (a tab switch between tabs of the same size keeps the range).
bool barShows(HWND bar, const SCROLLINFO& wanted, bool enabled)
{
    SCROLLINFO shown = {};
    shown.cbSize = sizeof shown;
    shown.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // IsWindowEnabled returns any non-zero value for true, so it is turned into a bool before the
    // comparison.
    return (IsWindowEnabled(bar) != FALSE) == enabled && GetScrollInfo(bar, SB_CTL, &shown) &&
           shown.nMin == wanted.nMin && shown.nMax == wanted.nMax && shown.nPage == wanted.nPage &&
           shown.nPos == wanted.nPos;
}

void showScrollRange()
{
    HWND bar = scrollBar();
    if (bar == nullptr) {
        return;
    }
    const GridScroll& scroll = Grid.Scroll;
    // While scrolling is disabled the fields stay 0, which clears the control's range, page and
    // position.
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    if (scroll.Enabled) {
        info.nMax = scroll.Max;
        info.nPage = static_cast<UINT>(scroll.Page);
        info.nPos = scroll.Position;
    }
    if (barShows(bar, info, scroll.Enabled)) {
        return;
    }
    // The bar is enabled before it is drawn with its new range; when disabling, the values are set
    // without drawing and the change of state brings the repaint.
    if (scroll.Enabled) {
        EnableWindow(bar, TRUE);
        SetScrollInfo(bar, SB_CTL, &info, TRUE);
    } else {
        SetScrollInfo(bar, SB_CTL, &info, FALSE);
        EnableWindow(bar, FALSE);
    }
}

void showScrollPosition()
{
    HWND bar = scrollBar();
    if (bar == nullptr) {
        return;
    }
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    // Only the position is sent, so the control keeps its range and page.
    info.fMask = SIF_POS;
    info.nPos = Grid.Scroll.Position;
    SetScrollInfo(bar, SB_CTL, &info, TRUE);
}

}  // namespace

void updateScrollRange()
{
    updateScrollRange(Grid, gridEntryCount());
    showScrollRange();
}

bool setScrollPosition(int32_t row)
{
    if (!setScrollPosition(Grid, row)) {
        return false;
    }
    showScrollPosition();
    return true;
}

void setCursorToEntry(int32_t index)
{
    // A copy, because the call below changes Grid.Scroll; a reference would compare the state with
    // itself.
    const GridScroll before = Grid.Scroll;
    setCursorToEntry(Grid, index, gridEntryCount());
    const GridScroll& after = Grid.Scroll;
    // A changed range needs the full update, which includes the position. If the cursor merely
    // moved within view, the bar is not touched.
    if (after.Enabled != before.Enabled || after.Max != before.Max || after.Page != before.Page) {
        showScrollRange();
    } else if (after.Position != before.Position) {
        showScrollPosition();
    }
}

bool cursorUp()
{
    const CursorMove move = cursorUp(Grid);
    // A cursor that only changed row leaves the scroll position alone, so the bar needs no update.
    if (move == CursorMove::Scrolled) {
        showScrollPosition();
    }
    return move != CursorMove::None;
}

bool cursorDown()
{
    const CursorMove move = cursorDown(Grid);
    if (move == CursorMove::Scrolled) {
        showScrollPosition();
    }
    return move != CursorMove::None;
}

int32_t cursorEntryIndex()
{
    return cursorEntryIndex(Grid);
}

int32_t entryIndexAt(int32_t column, int32_t row)
{
    return entryIndexAt(Grid, column, row);
}

void showGridMove(HWND window)
{
    HWND tooltip = MainChildren.Tooltip;
    if (tooltip != nullptr) {
        // The cell under the pointer may now show another entry, so a tip still open would be out
        // of date.
        SendMessageA(tooltip, TTM_POP, 0, 0);
    }
    redrawGrid();
    if (window != nullptr) {
        InvalidateRect(window, nullptr, FALSE);
    }
}

void onVerticalScroll(HWND window, WPARAM wParam)
{
    // The SB_ codes match ScrollRequest by number. SB_ENDSCROLL (8) has no counterpart, so it
    // keeps the position but still causes a redraw. The thumb position has 16 bits here, at most
    // 65535.
    applyScrollRequest(Grid.Scroll, LOWORD(wParam), HIWORD(wParam));
    showScrollPosition();
    showGridMove(window);
}

void onWheelScroll(HWND window, int delta)
{
    if (!Grid.Scroll.Enabled) {
        return;
    }
    // Only the sign of delta counts: 120 and 240 both scroll one row.
    PostMessageA(window, WM_VSCROLL, delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}
