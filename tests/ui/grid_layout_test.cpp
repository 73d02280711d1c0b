/*
 * Tests the grid's arithmetic on plain state values, without a window. The standard state has 6
 * columns, 5 rows and cells of 60 by 60 pixels, and many expected numbers follow from that. An
 * entry's index is its row, counted from the first entry and not from the visible top, times the
 * columns, plus the column. updateScrollRange and setCursorToEntry switch the scroll bar on when
 * the entries need it, and the scroll position counts only while it is on.
 */
#include "ui/grid_layout.h"

#include <gtest/gtest.h>

namespace {

GridState gridOf(int32_t columns, int32_t rows)
{
    GridState grid = standardGridState();
    grid.Layout.Columns = columns;
    grid.Layout.Rows = rows;
    return grid;
}

}  // namespace

TEST(GridScrollRange, EnablesOnlyWhenEntriesOutnumberTheCells)
{
    // The maximum is the number of rows that do not fit: 37 entries need 7 rows, 7 - 5 = 2, and
    // 255 need 43, which gives 38.
    struct Case {
        int32_t entries;
        bool enabled;
        int32_t max;
    } cases[] = {
        {0, false, 0}, {29, false, 0}, {30, false, 0}, {31, true, 1},
        {36, true, 1}, {37, true, 2}, {255, true, 38},
    };
    for (const Case& c : cases) {
        GridState grid = standardGridState();
        // A stale position that the update must set back to 0, even where 3 would still be in
        // range.
        grid.Scroll.Position = 3;
        updateScrollRange(grid, c.entries);
        EXPECT_EQ(grid.Scroll.Enabled, c.enabled) << c.entries;
        EXPECT_EQ(grid.Scroll.Max, c.max) << c.entries;
        EXPECT_EQ(grid.Scroll.Page, c.enabled ? 1 : 0) << c.entries;
        EXPECT_EQ(grid.Scroll.Position, 0) << c.entries;
    }
}

TEST(GridIndexes, CountRowByRowAndOnlyScrollWhileTheBarIsEnabled)
{
    GridState grid = standardGridState();
    EXPECT_EQ(entryIndexAt(grid, 0, 0), 0);
    EXPECT_EQ(entryIndexAt(grid, 5, 0), 5);
    EXPECT_EQ(entryIndexAt(grid, 0, 1), 6);
    EXPECT_EQ(entryIndexAt(grid, 5, 4), 29);

    grid.Scroll.Position = 2;  // left over, but the bar is disabled
    EXPECT_EQ(entryIndexAt(grid, 1, 0), 1);
    updateScrollRange(grid, 100);
    setScrollPosition(grid, 2);
    EXPECT_EQ(entryIndexAt(grid, 1, 0), 13);
    // Column 3, row 4: the two scrolled rows add 2 * 6 = 12 to 3 + 4 * 6.
    grid.Cursor = {3, 4};
    EXPECT_EQ(cursorEntryIndex(grid), 3 + 24 + 12);
}

TEST(GridCursor, SetCursorToEntryScrollsTheEntryRowToTheTop)
{
    GridState grid = standardGridState();
    // 40 = 6 * 6 + 4, so row 6 moves to the top and the cursor lands in column 4. The call sets up
    // the scroll range itself.
    setCursorToEntry(grid, 40, 255);
    EXPECT_TRUE(grid.Scroll.Enabled);
    EXPECT_EQ(grid.Scroll.Position, 6);
    EXPECT_EQ(grid.Cursor.Row, 0);
    EXPECT_EQ(grid.Cursor.Column, 4);
    EXPECT_EQ(cursorEntryIndex(grid), 40);

    // Visible already: only the cursor moves.
    setCursorToEntry(grid, 45, 255);
    EXPECT_EQ(grid.Scroll.Position, 6);
    EXPECT_EQ(grid.Cursor.Row, 1);
    EXPECT_EQ(grid.Cursor.Column, 3);

    // Back into the first screen: the scroll position returns to the top.
    setCursorToEntry(grid, 7, 255);
    // Row 1 fits on an unscrolled screen, so the position goes to 0 and not to 1.
    EXPECT_EQ(grid.Scroll.Position, 0);
    EXPECT_EQ(grid.Cursor.Row, 1);
    EXPECT_EQ(grid.Cursor.Column, 1);
}

TEST(GridCursor, SetCursorToEntryWithoutScrollBarStaysOnTheFirstScreen)
{
    GridState grid = standardGridState();
    // The entry lies beyond the count of 10, yet the cursor goes to its cell, 4 * 6 + 5; the index
    // is not limited to the entries.
    setCursorToEntry(grid, 29, 10);
    EXPECT_FALSE(grid.Scroll.Enabled);
    EXPECT_EQ(grid.Cursor.Row, 4);
    EXPECT_EQ(grid.Cursor.Column, 5);
}

TEST(GridCursor, UpAndDownMoveTheCursorThenScroll)
{
    GridState grid = standardGridState();
    updateScrollRange(grid, 42);  // 7 rows, 2 do not fit
    grid.Cursor = {2, 0};
    EXPECT_EQ(cursorUp(grid), CursorMove::None);

    for (int32_t row = 1; row <= 4; ++row) {
        EXPECT_EQ(cursorDown(grid), CursorMove::Cursor);
        EXPECT_EQ(grid.Cursor.Row, row);
    }
    // At the bottom row the cursor stays and the entries move beneath it, until the position
    // reaches its maximum.
    EXPECT_EQ(cursorDown(grid), CursorMove::Scrolled);
    EXPECT_EQ(cursorDown(grid), CursorMove::Scrolled);
    EXPECT_EQ(grid.Scroll.Position, 2);
    EXPECT_EQ(cursorDown(grid), CursorMove::None);
    EXPECT_EQ(cursorEntryIndex(grid), 2 + 4 * 6 + 12);

    grid.Cursor.Row = 0;
    EXPECT_EQ(cursorUp(grid), CursorMove::Scrolled);
    EXPECT_EQ(grid.Scroll.Position, 1);
}

TEST(GridCursor, DownWithoutScrollBarStopsAtTheLastRow)
{
    GridState grid = gridOf(48, 1);
    EXPECT_EQ(cursorDown(grid), CursorMove::None);
    EXPECT_EQ(cursorUp(grid), CursorMove::None);
}

TEST(GridCursor, LeftAndRightStopAtTheEdges)
{
    GridState grid = standardGridState();
    EXPECT_FALSE(cursorLeft(grid));
    for (int32_t column = 1; column < 6; ++column) {
        EXPECT_TRUE(cursorRight(grid));
    }
    EXPECT_EQ(grid.Cursor.Column, 5);
    EXPECT_FALSE(cursorRight(grid));
    EXPECT_TRUE(cursorLeft(grid));
    EXPECT_EQ(grid.Cursor.Column, 4);
}

TEST(GridCursor, HomeAndEndGoToTheFirstAndLastVisibleCell)
{
    GridState grid = standardGridState();
    updateScrollRange(grid, 100);
    setScrollPosition(grid, 3);
    grid.Cursor = {2, 2};
    cursorEnd(grid, 100);
    EXPECT_EQ(grid.Scroll.Position, 3);
    EXPECT_EQ(grid.Cursor.Column, 5);
    EXPECT_EQ(grid.Cursor.Row, 4);
    cursorHome(grid, 100);
    EXPECT_EQ(grid.Scroll.Position, 3);
    EXPECT_EQ(grid.Cursor.Column, 0);
    EXPECT_EQ(grid.Cursor.Row, 0);

    GridState unscrolled = standardGridState();
    // The count of 3 does not hold the cursor back: End means the last cell, filled or empty.
    cursorEnd(unscrolled, 3);
    EXPECT_EQ(unscrolled.Cursor.Column, 5);
    EXPECT_EQ(unscrolled.Cursor.Row, 4);
}

TEST(GridScrollRequests, FollowTheScrollBarCodes)
{
    struct Case {
        int32_t start;
        int32_t request;
        int32_t thumb;
        int32_t result;
    } cases[] = {
        {0, ScrollLineUp, 0, 0},       {2, ScrollLineUp, 0, 1},
        {3, ScrollLineDown, 0, 3},     {2, ScrollLineDown, 0, 3},
        {0, ScrollPageUp, 0, 0},       {2, ScrollPageUp, 0, 1},
        {3, ScrollPageDown, 0, 3},     {1, ScrollPageDown, 0, 2},
        {1, ScrollThumbPosition, 2, 2}, {1, ScrollThumbTrack, 3, 3},
        {2, ScrollTop, 0, 0},          {0, ScrollBottom, 0, 3},
        {2, 8, 0, 2},  // SB_ENDSCROLL leaves the position
    };
    for (const Case& c : cases) {
        // The position may run from 0 to 3 here. A page request moves by one row, just like a line
        // request.
        GridScroll scroll = {true, c.start, 3, 1};
        EXPECT_EQ(applyScrollRequest(scroll, c.request, c.thumb), c.result) << c.request;
        EXPECT_EQ(scroll.Position, c.result);
    }
}

TEST(GridClicks, MapThePointBelowTheGridTopToACell)
{
    GridState grid = standardGridState();
    // 130 / 60 gives column 2, and (91 - 30) / 60 gives row 1.
    EXPECT_TRUE(moveCursorToPoint(grid, 130, 30 + 61, 30));
    EXPECT_EQ(grid.Cursor.Column, 2);
    EXPECT_EQ(grid.Cursor.Row, 1);
    EXPECT_FALSE(moveCursorToPoint(grid, 10, 29, 30));  // on the tab strip
    EXPECT_EQ(grid.Cursor.Column, 2);
    // Right of the last column: the column is not limited.
    EXPECT_TRUE(moveCursorToPoint(grid, 370, 30, 30));
    // 370 / 60 = 6 is one past the last column, 5, so a true result does not prove that the column
    // is valid.
    EXPECT_EQ(grid.Cursor.Column, 6);
}

TEST(GridMend, AZeroColumnOrRowCountStillLaysOutOneCell)
{
    GridState grid = gridOf(0, 0);
    // Zero counts are treated as one, which keeps them out of the divisions; 5 entries over one
    // cell leave 4 rows to scroll.
    EXPECT_EQ(visibleCellCount(grid), 1);
    updateScrollRange(grid, 5);
    EXPECT_TRUE(grid.Scroll.Enabled);
    EXPECT_EQ(grid.Scroll.Max, 4);
    setCursorToEntry(grid, 3, 5);
    EXPECT_EQ(grid.Cursor.Column, 0);
    EXPECT_EQ(grid.Cursor.Row, 0);
    EXPECT_EQ(grid.Scroll.Position, 3);
    EXPECT_FALSE(cursorRight(grid));

    GridLayout flat = {0, 0, 1, 1};
    GridCursor cell = {};
    // Zeros in the first two fields give false, not a cell.
    EXPECT_FALSE(cellAtPoint(flat, 10, 10, 0, &cell));
}
