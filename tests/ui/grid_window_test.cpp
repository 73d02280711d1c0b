/*
 * Drives the grid's window side on real windows: styles, scrolling, keys, the wheel, clicks,
 * tooltips, painting and the copied desktop. Tests call the handlers directly with the message's
 * arguments, because the fixture's window procedure handles just painting and erasing. Results are
 * read both from shared state such as Grid and InfoSettings and from the windows themselves, so
 * the two must agree. Painting checks build the back buffers, redraw, invalidate and pump, in that
 * order, before they read the screen. The fixture makes each test start from 6 by 5 cells of 60
 * pixels.
 */
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "cache/icon_pictures.h"
#include "grid_window_fixture.h"
#include "settings/settings_tables.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/style_apply.h"
#include "ui/style_records.h"
#include "win/client_size.h"

using render_test::GridWindowFixture;

namespace {

class GridWindow : public GridWindowFixture {
protected:
    // Expected column counts are derived from this, since they depend on the screen the tests run
    // on.
    int workAreaRight() const
    {
        RECT area = {};
        SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
        return area.right;
    }
    int statusHeight() const
    {
        RECT client = {};
        GetClientRect(status, &client);
        return client.bottom;
    }
    SCROLLINFO scrollInfo() const
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        GetScrollInfo(scrollBar, SB_CTL, &info);
        return info;
    }
    // Changes the key table of this thread, the one GetKeyState reads, without a real key event.
    // The high bit, 0x80, means down; the other keys keep their state.
    static void holdShift(bool down)
    {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    }
    void TearDown() override
    {
        // The key table outlives the test, so a held Shift would turn the next test's arrow keys
        // into resizing.
        holdShift(false);
        GridWindowFixture::TearDown();
    }
};

}  // namespace

TEST_F(GridWindow, UserStyleMakesABorderlessBarAcrossTheWorkArea)
{
    Grid.Layout.CellWidth = 40;
    Grid.Layout.CellHeight = 40;
    InfoSettings.StatusBarBottom = 1;
    EXPECT_EQ(applyStyle(1, 1), 1);
    // The remainder is dropped: a work area of 1920 gives 48 columns, one of 1366 gives 34 and a
    // bar 1360 wide.
    const int columns = workAreaRight() / 40;
    EXPECT_EQ(Grid.Layout.Columns, columns);
    EXPECT_EQ(Grid.Layout.Rows, 1);
    EXPECT_FALSE(hasCaption());
    EXPECT_EQ(GetMenu(main), nullptr);
    EXPECT_FALSE(IsWindowVisible(strip));
    EXPECT_FALSE(IsWindowEnabled(strip));
    EXPECT_FALSE(IsWindowVisible(scrollBar));
    const RECT rect = windowRect();
    EXPECT_EQ(rect.right - rect.left, columns * 40);
    EXPECT_EQ(rect.bottom - rect.top, 40 + statusHeight());
    EXPECT_EQ(gridTop(), 0);  // the status bar stays at the bottom
    EXPECT_EQ(GridSurfaces.Paint.Width, columns * 40);
    EXPECT_EQ(GridSurfaces.Paint.Height, 40);

    applyStyle(2, 1);
    EXPECT_EQ(Grid.Layout.Columns, columns / 2);
}

TEST_F(GridWindow, StatusBarMovesToTheTopUnlessKeptAtTheBottom)
{
    Grid.Layout.CellWidth = 40;
    Grid.Layout.CellHeight = 40;
    applyStyle(1, 0);
    // CCS_BOTTOM is 3 and includes the CCS_TOP bit, so both low bits are compared.
    EXPECT_EQ(GetWindowLongPtrA(status, GWL_STYLE) & 0x3, CCS_TOP);
    EXPECT_EQ(gridTop(), statusHeight());

    InfoSettings.StatusBarShow = 0;
    applyStyle(1, 0);
    EXPECT_FALSE(IsWindowVisible(status));
    EXPECT_EQ(gridTop(), 0);
    EXPECT_EQ(windowRect().bottom - windowRect().top, 40);
}

TEST_F(GridWindow, StandardStyleRestoresFrameMenuTabsAndGrid)
{
    Grid.Layout.CellWidth = 40;
    Grid.Layout.CellHeight = 40;
    applyStyle(1, 0);
    // Column 7 can exist in a wide bar but not among the 6 standard columns, so the switch has to
    // reset it.
    Grid.Cursor = {7, 0};
    applyStyle(0, 1);
    EXPECT_TRUE(hasCaption());
    EXPECT_EQ(GetMenu(main), menu);
    EXPECT_TRUE(IsWindowVisible(strip));
    EXPECT_TRUE(IsWindowEnabled(strip));
    EXPECT_TRUE(IsWindowVisible(scrollBar));
    EXPECT_EQ(GetWindowLongPtrA(status, GWL_STYLE) & 0x3, CCS_BOTTOM);
    EXPECT_EQ(Grid.Layout.CellWidth, 60);
    EXPECT_EQ(Grid.Layout.Columns, 6);
    EXPECT_EQ(Grid.Layout.Rows, 5);
    EXPECT_EQ(Grid.Cursor.Column, 0);
    const RECT client = clientRect();
    // 6 * 60 for the cells plus 18 for the scroll bar; the height is 30 for the tab strip plus 5 *
    // 60, and the status bar.
    EXPECT_EQ(client.right, 378);
    EXPECT_EQ(client.bottom, 330 + statusHeight());
    EXPECT_EQ(gridTop(), 30);
}

TEST_F(GridWindow, AStyleOutsideTheListLeavesTheLayout)
{
    applyStyle(4, 1);
    EXPECT_TRUE(hasCaption());
    EXPECT_EQ(Grid.Layout.Columns, 6);
    switchStyle(-1, 1);
    EXPECT_EQ(InfoSettings.Style, 0);
}

TEST_F(GridWindow, SwitchingBackRestoresPositionAndCellSize)
{
    InfoSettings.Style = 0;
    // Each style has its own slot for cell size and window position; switchStyle fills the old
    // style's slot from the live window and applies the new style's slot.
    InfoSettings.ButtonSize[1] = {40, 36};
    InfoSettings.MainWindowPos[1] = {100, 200};
    switchStyle(1, 1);
    EXPECT_EQ(InfoSettings.Style, 1);
    EXPECT_EQ(Grid.Layout.CellWidth, 40);
    EXPECT_EQ(Grid.Layout.CellHeight, 36);
    EXPECT_EQ(windowRect().left, 100);
    EXPECT_EQ(windowRect().top, 200);
    EXPECT_EQ(InfoSettings.MainWindowPos[0].X, 30);

    // Style 1 changes its cells and moves, then the standard style and back.
    Grid.Layout.CellWidth = 30;
    Grid.Layout.CellHeight = 30;
    // The move and the new cell size exist only in the window and in Grid until the next switch
    // stores them.
    SetWindowPos(main, nullptr, 150, 250, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    switchStyle(0, 1);
    EXPECT_EQ(Grid.Layout.CellWidth, 60);
    EXPECT_EQ(windowRect().left, 30);
    EXPECT_EQ(windowRect().top, 30);
    switchStyle(1, 1);
    EXPECT_EQ(Grid.Layout.CellWidth, 30);
    EXPECT_EQ(Grid.Layout.CellHeight, 30);
    EXPECT_EQ(windowRect().left, 150);
    EXPECT_EQ(windowRect().top, 250);

    nextStyle();
    EXPECT_EQ(InfoSettings.Style, 2);
    nextStyle();
    EXPECT_EQ(InfoSettings.Style, 0);
}

TEST_F(GridWindow, ScrollBarFollowsTheEntryCount)
{
    scene.setEntries(31);
    updateScrollRange();
    SCROLLINFO info = scrollInfo();
    EXPECT_TRUE(IsWindowEnabled(scrollBar));
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1);
    // With a page of 1 the thumb can reach nMax itself; a larger page would stop it nPage - 1
    // short.
    EXPECT_EQ(info.nPage, 1u);

    scene.setEntries(30);
    updateScrollRange();
    EXPECT_FALSE(IsWindowEnabled(scrollBar));
    EXPECT_FALSE(Grid.Scroll.Enabled);

    scene.setEntries(255);
    // No updateScrollRange is needed first: the call fits the range to the 255 entries itself.
    setCursorToEntry(40);
    EXPECT_EQ(scrollInfo().nPos, 6);
    EXPECT_EQ(Grid.Cursor.Row, 0);
    EXPECT_EQ(Grid.Cursor.Column, 4);
    EXPECT_EQ(cursorEntryIndex(), 40);
}

TEST_F(GridWindow, ScrollRequestsMoveTheBarAndTheWheelPostsLines)
{
    scene.setEntries(50);  // 4 rows do not fit
    updateScrollRange();
    onVerticalScroll(main, SB_LINEDOWN);
    onVerticalScroll(main, SB_LINEDOWN);
    EXPECT_EQ(scrollInfo().nPos, 2);
    onVerticalScroll(main, MAKEWPARAM(SB_THUMBTRACK, 4));
    EXPECT_EQ(Grid.Scroll.Position, 4);
    onVerticalScroll(main, SB_LINEDOWN);
    EXPECT_EQ(Grid.Scroll.Position, 4);
    onVerticalScroll(main, SB_TOP);
    EXPECT_EQ(scrollInfo().nPos, 0);

    MSG message;
    // Empties the queue of older scroll messages, so the next one found is the wheel's.
    while (PeekMessageA(&message, main, WM_VSCROLL, WM_VSCROLL, PM_REMOVE)) {
    }
    // A negative delta means the wheel turned towards the user, which asks for a line down. The
    // test takes the posted message from the queue and does not dispatch it.
    onWheelScroll(main, -120);
    ASSERT_TRUE(PeekMessageA(&message, main, WM_VSCROLL, WM_VSCROLL, PM_REMOVE));
    EXPECT_EQ(LOWORD(message.wParam), SB_LINEDOWN);
    onWheelScroll(main, 120);
    ASSERT_TRUE(PeekMessageA(&message, main, WM_VSCROLL, WM_VSCROLL, PM_REMOVE));
    EXPECT_EQ(LOWORD(message.wParam), SB_LINEUP);

    scene.setEntries(3);
    updateScrollRange();
    onWheelScroll(main, 120);  // no scroll bar: nothing posted
    EXPECT_FALSE(PeekMessageA(&message, main, WM_VSCROLL, WM_VSCROLL, PM_REMOVE));
}

TEST_F(GridWindow, NavigationKeysMoveTheCursorInsideTheGrid)
{
    scene.setEntries(100);
    updateScrollRange();
    // True means the key was used, even though the cursor is already at the edge and cannot move.
    EXPECT_TRUE(onNavigationKey(main, VK_LEFT));
    EXPECT_EQ(Grid.Cursor.Column, 0);
    for (int i = 0; i < 8; ++i) {
        onNavigationKey(main, VK_RIGHT);
    }
    EXPECT_EQ(Grid.Cursor.Column, 5);
    onNavigationKey(main, VK_UP);  // the top row without scrolling: nothing
    EXPECT_EQ(Grid.Scroll.Position, 0);
    for (int i = 0; i < 6; ++i) {
        onNavigationKey(main, VK_DOWN);
    }
    EXPECT_EQ(Grid.Cursor.Row, 4);
    EXPECT_EQ(scrollInfo().nPos, 2);
    Grid.Cursor.Row = 0;
    onNavigationKey(main, VK_UP);  // the top row scrolls up by one
    EXPECT_EQ(scrollInfo().nPos, 1);
    onNavigationKey(main, VK_HOME);
    // Home goes to the first visible cell, not to entry 0: one scrolled row makes it entry 6.
    EXPECT_EQ(cursorEntryIndex(), 6);
    onNavigationKey(main, VK_END);
    EXPECT_EQ(cursorEntryIndex(), 6 + 29);
    EXPECT_FALSE(onNavigationKey(main, 'X'));
}

TEST_F(GridWindow, ShiftWithArrowsOrWheelResizesUnlockedUserStyles)
{
    holdShift(true);
    onNavigationKey(main, VK_UP);  // the standard style keeps its cells
    EXPECT_EQ(Grid.Layout.CellWidth, 60);

    InfoSettings.ButtonSize[1] = {40, 40};
    switchStyle(1, 1);
    onNavigationKey(main, VK_UP);
    EXPECT_EQ(Grid.Layout.CellWidth, 39);
    // The new size is stored for the style at once, without a switch.
    EXPECT_EQ(InfoSettings.ButtonSize[1].Width, 39);
    // The columns are counted anew and the window is fitted to them: 1920 / 39 gives 49 columns
    // and 1911 pixels.
    EXPECT_EQ(Grid.Layout.Columns, workAreaRight() / 39);
    EXPECT_EQ(windowRect().right - windowRect().left, Grid.Layout.Columns * 39);
    onNavigationKey(main, VK_DOWN);
    EXPECT_EQ(Grid.Layout.CellWidth, 40);

    // More turns than the range needs, so the two loops end at the limits, 22 for the smallest
    // cell and 59 for the largest.
    for (int i = 0; i < 40; ++i) {
        onWheelCellSize(main, 120);
    }
    EXPECT_EQ(Grid.Layout.CellWidth, 22);
    for (int i = 0; i < 40; ++i) {
        onWheelCellSize(main, -120);
    }
    EXPECT_EQ(Grid.Layout.CellHeight, 59);

    InfoSettings.SizeLock = 1;
    onWheelCellSize(main, 120);
    onNavigationKey(main, VK_UP);
    EXPECT_EQ(Grid.Layout.CellWidth, 59);
}

TEST_F(GridWindow, ClicksSelectTheCellUnderThePointer)
{
    selectCellAt(main, 130, 30 + 61);
    EXPECT_EQ(Grid.Cursor.Column, 2);
    EXPECT_EQ(Grid.Cursor.Row, 1);
    selectCellAt(main, 10, 10);  // on the tab strip: the cursor stays
    EXPECT_EQ(Grid.Cursor.Column, 2);
    EXPECT_EQ(entryIndexAtPoint(130, 30 + 61), 8);
    EXPECT_EQ(entryIndexAtPoint(130, 29), -1);
}

namespace {

// The tool the tooltip finds at a client point of the main window, or -1.
int toolAt(HWND tooltip, HWND window, int x, int y)
{
    TTHITTESTINFOA hit = {};
    // The tooltip matches both the window and the point, so this must be the window the tools were
    // registered for.
    hit.hwnd = window;
    hit.pt = {x, y};
    hit.ti.cbSize = sizeof hit.ti;
    if (!SendMessageA(tooltip, TTM_HITTESTA, 0, reinterpret_cast<LPARAM>(&hit))) {
        return -1;
    }
    return static_cast<int>(hit.ti.uId);
}

}  // namespace

TEST_F(GridWindow, EveryCellHasItsTooltipToolWhereTheCellIsShown)
{
    registerCellTools(main);
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 30);
    TTTOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    // Tool 7 is the cell in column 1, row 1, as 7 = 1 * 6 + 1.
    ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 7, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.uId, 7u);
    EXPECT_EQ(tool.rect.left, 60);
    EXPECT_EQ(tool.rect.top, 30 + 60);  // below the tab strip, like the cell itself
    EXPECT_EQ(tool.rect.right, 120);
    EXPECT_EQ(tool.rect.bottom, 30 + 120);
    // The bottom row's lower half has its own tip; the tab strip has none.
    EXPECT_EQ(toolAt(tooltip, main, 70, 30 + 4 * 60 + 50), 25);
    EXPECT_EQ(toolAt(tooltip, main, 70, 10), -1);

    // A user style with the status bar on top: the cells start below the bar.
    Grid.Layout.CellWidth = 40;
    Grid.Layout.CellHeight = 40;
    InfoSettings.StatusBarShow = 1;
    applyStyle(1, 0);
    const RECT client = clientRect();
    // The fixture's window procedure does not pass size changes to the grid, so the test does it
    // by hand. The old 30 tools are replaced, not added to: one row leaves one tool per column.
    onGridSize(main, client.right, client.bottom);
    EXPECT_EQ(SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), Grid.Layout.Columns);
    // With a bar of no height, the checks below could not tell the right offset from none.
    ASSERT_GT(statusHeight(), 0);
    ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 1, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(tool.rect.left, 40);
    EXPECT_EQ(tool.rect.top, statusHeight());
    EXPECT_EQ(tool.rect.bottom, statusHeight() + 40);
}

LRESULT CALLBACK redWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint also validates the area; without it WM_PAINT would keep coming and pump would
        // not end.
        HDC dc = BeginPaint(window, &paint);
        HBRUSH brush = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &paint.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

TEST_F(GridWindow, DesktopBackgroundCopiesTheScreenAndKeepsRedrawing)
{
    // A red window where the hidden main window would show its grid.
    WNDCLASSA redClass = {};
    redClass.lpfnWndProc = redWindowProc;
    redClass.hInstance = GetModuleHandleA(nullptr);
    redClass.lpszClassName = "ZELK_GRID_TEST_RED";
    RegisterClassA(&redClass);
    HWND red = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, redClass.lpszClassName, "", WS_POPUP | WS_VISIBLE,
                               400, 300, 400, 340, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(red, nullptr);
    ShowWindow(main, SW_HIDE);
    SetWindowPos(main, nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The red window must have painted itself before the screen is copied.
    pump(500);

    // Being static, it can be read by a lambda without a capture. It is initialised once per
    // process and ends the test as 7, so the next line sets it again for a repeated run.
    static int version = 15;
    version = 15;
    RestoreGlobals restoreSystem(TestSystemInUse);
    TestSystemInUse.versionCode = [] { return version; };
    scene.draw.TabDrawUseColor = 4;
    scene.draw.TabSelectDrawColor = 0;
    redrawGrid();
    EXPECT_EQ(at(50, 50), RGB(255, 0, 0));
    // The counter is read ahead of the wait. The one entry, without its stored picture, asks the
    // shell for an icon when it is drawn, so a rise proves that the grid was redrawn.
    const uint32_t before = ShellIconRequests.load();
    scene.setEntries(1);
    scene.dropPicturesFrom(0);  // drawn from the shell, which counts the redraws
    pump(350);
    EXPECT_GT(ShellIconRequests.load(), before);  // timer 2 redrew the grid

    scene.draw.TabDrawUseColor = 1;
    scene.draw.TabColorNormal = RGB(0, 0, 9);
    // Another background kind stops the timer, so the counter must stand still while messages are
    // pumped.
    redrawGrid();
    const uint32_t stopped = ShellIconRequests.load();
    pump(300);
    EXPECT_EQ(ShellIconRequests.load(), stopped);

    // With desktop composition on, or before Windows 8, no screen copy is made.
    scene.draw.TabDrawUseColor = 4;
    TestSystemInUse.compositionEnabled = [] { return true; };
    redrawGrid();
    const COLORREF threeColours = at(50, 50);
    EXPECT_NE(threeColours, RGB(255, 0, 0));
    TestSystemInUse.compositionEnabled = nullptr;
    version = 7;
    redrawGrid();
    EXPECT_EQ(at(50, 50), threeColours);  // nothing drawn over the previous picture
    DestroyWindow(red);
    ShowWindow(main, SW_SHOWNOACTIVATE);
}

namespace {

// Reads the real screen, so the window has to be visible and uncovered at that point.
COLORREF screenPixel(HWND window, int x, int y)
{
    POINT point = {x, y};
    ClientToScreen(window, &point);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

}  // namespace

TEST_F(GridWindow, PaintCopiesThePictureBelowTheTabStripWithGridLines)
{
    scene.draw.TabDrawUseColor = 1;
    scene.draw.TabColorNormal = RGB(0, 120, 240);
    scene.draw.TabSelectUseColor = 1;
    scene.draw.TabSelectUseAlpha = 0;
    scene.draw.TabSelectColorNormal = RGB(250, 250, 0);
    scene.draw.TabGridColor = RGB(255, 0, 0);
    Grid.Cursor = {2, 1};
    const RECT client = clientRect();
    createBackBuffers(main, client.right, client.bottom);
    redrawGrid();
    InvalidateRect(main, nullptr, FALSE);
    pump(300);
    EXPECT_EQ(screenPixel(main, 30, 30 + 30), RGB(0, 120, 240));   // cell (0, 0)
    EXPECT_EQ(screenPixel(main, 150, 30 + 90), RGB(250, 250, 0));  // the selected cell (2, 1)
    EXPECT_EQ(screenPixel(main, 60, 30 + 30), RGB(255, 0, 0));     // a grid line
    // Vertical lines lie at multiples of 60 between the columns; x = 359 is the last pixel of the
    // 360 wide grid.
    EXPECT_EQ(screenPixel(main, 359, 30 + 150), RGB(255, 0, 0));   // the closing line
}

TEST_F(GridWindow, PointerOverTheTabStripOrStatusBarIsNotOverTheGrid)
{
    POINT onStrip = {100, 10};
    ClientToScreen(main, &onStrip);
    SetCursorPos(onStrip.x, onStrip.y);
    EXPECT_FALSE(isPointerOverGrid());
    POINT onGrid = {100, 100};
    ClientToScreen(main, &onGrid);
    SetCursorPos(onGrid.x, onGrid.y);
    EXPECT_TRUE(isPointerOverGrid());
    RECT bar;
    GetWindowRect(status, &bar);
    SetCursorPos(bar.left + 5, bar.top + 2);
    EXPECT_FALSE(isPointerOverGrid());

    // The layer view over the status bar counts as grid while it is shown.
    HWND layer = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, "STATIC", "", WS_POPUP, bar.left, bar.top, 32,
                                 32, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // The layer covers 32 by 32 pixels from the bar's corner, so the pointer at (5, 2) is over it.
    // It counts only if LayerShow is set and the window is visible.
    LayerDialog = layer;
    InfoSettings.LayerShow = 1;
    EXPECT_FALSE(isPointerOverGrid());  // hidden
    ShowWindow(layer, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(isPointerOverGrid());
    InfoSettings.LayerShow = 0;
    EXPECT_FALSE(isPointerOverGrid());
    ShowWindow(layer, SW_HIDE);
    DestroyWindow(layer);
}

TEST_F(GridWindow, APictureLargerThanTheGridLeavesNoPartOfTheWindowUnpainted)
{
    scene.draw.TabDrawUseColor = 1;
    scene.draw.TabColorNormal = RGB(0, 120, 240);
    const RECT before = clientRect();
    // A resize from outside: the client area grows beyond the grid's picture.
    setClientSize(main, before.right + 120, before.bottom + 80);
    const RECT client = clientRect();
    createBackBuffers(main, client.right, client.bottom);
    redrawGrid();
    InvalidateRect(main, nullptr, FALSE);
    pump(300);
    // The fixture's window procedure erases nothing, so paintGrid itself has to fill the area
    // outside the picture.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    EXPECT_EQ(screenPixel(main, client.right - 5, 100), face);               // right of the scroll bar
    EXPECT_EQ(screenPixel(main, client.right - 5, client.bottom - 5), face); // the lower right corner
    EXPECT_EQ(screenPixel(main, 150, 30 + 150), RGB(0, 120, 240));           // the grid itself
    // The window is shared by the suite, so its size is put back.
    setClientSize(main, before.right, before.bottom);
}

TEST_F(GridWindow, AStyleSwitchLetsTheTabStripEraseItsEmptyPart)
{
    // SetUp has applied a style already, so the flag is cleared first; otherwise the check could
    // pass without the call below.
    TabStrip.EraseNext = false;
    applyStyle(0, 1);
    EXPECT_TRUE(TabStrip.EraseNext);
}
