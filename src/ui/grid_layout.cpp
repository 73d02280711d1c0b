/*
 * Does the grid's arithmetic on a GridState passed in by the caller, without touching any window.
 * An entry index is the cell's place in the visible grid plus the cells scrolled past, and the
 * cursor is stored relative to the visible grid, so scrolling changes the entry under it. The move
 * functions report what changed, which lets a caller update its scroll bar only when needed.
 */
#include "ui/grid_layout.h"

GridState Grid = {StandardGridLayout, {0, 0}, {false, 0, 0, 0}};

namespace {

// A layout always has at least one column and one row, so no arithmetic below divides
// by zero whatever a style asked for.
int32_t columnsOf(const GridState& grid) { return grid.Layout.Columns > 0 ? grid.Layout.Columns : 1; }
// The calculations below must take columns and rows from these two helpers and not from Layout
// directly, or the lower limit of 1 is lost.
int32_t rowsOf(const GridState& grid) { return grid.Layout.Rows > 0 ? grid.Layout.Rows : 1; }

}  // namespace

GridState standardGridState()
{
    return GridState{StandardGridLayout, {0, 0}, {false, 0, 0, 0}};
}

int32_t visibleCellCount(const GridState& grid)
{
    return columnsOf(grid) * rowsOf(grid);
}

int32_t firstVisibleIndex(const GridState& grid)
{
    return grid.Scroll.Enabled ? columnsOf(grid) * grid.Scroll.Position : 0;
}

// With 6 columns and scroll position 2, column 3 in row 1 gives 3 + 6 + 12 = 21. Neither the cell
// nor the result is checked against a limit.
int32_t entryIndexAt(const GridState& grid, int32_t column, int32_t row)
{
    return column + row * columnsOf(grid) + firstVisibleIndex(grid);
}

int32_t cursorEntryIndex(const GridState& grid)
{
    return entryIndexAt(grid, grid.Cursor.Column, grid.Cursor.Row);
}

void updateScrollRange(GridState& grid, int32_t entryCount)
{
    const int32_t cells = visibleCellCount(grid);
    GridScroll& scroll = grid.Scroll;
    if (entryCount > cells) {
        scroll.Enabled = true;
        // Rounds up to whole rows: with 30 cells in 6 columns, 31 to 36 entries give Max 1 and 37
        // give 2. The subtraction cannot go negative because entryCount is larger than cells here.
        scroll.Max = (entryCount - cells - 1) / columnsOf(grid) + 1;
        // A Windows scroll bar stops at nMax - nPage + 1, so a page of 1 is what lets the position
        // reach Max.
        scroll.Page = 1;
    } else {
        scroll.Enabled = false;
        scroll.Max = 0;
        scroll.Page = 0;
    }
    scroll.Position = 0;
}

// Stores the row as given, without limiting it to Max.
bool setScrollPosition(GridState& grid, int32_t row)
{
    if (!grid.Scroll.Enabled) {
        return false;
    }
    grid.Scroll.Position = row;
    return true;
}

// The cursor climbs inside the visible grid first; only from the top row does the grid scroll, and
// the cursor then stays in its cell while the entry under it changes.
CursorMove cursorUp(GridState& grid)
{
    if (grid.Cursor.Row > 0) {
        --grid.Cursor.Row;
        return CursorMove::Cursor;
    }
    if (grid.Scroll.Enabled && grid.Scroll.Position > 0) {
        --grid.Scroll.Position;
        return CursorMove::Scrolled;
    }
    return CursorMove::None;
}

CursorMove cursorDown(GridState& grid)
{
    const int32_t columns = columnsOf(grid);
    // Tests whether the cell one row down is still on screen. With 6 x 5 cells, column 5 in row 3
    // gives 5 + 24 = 29, below 30, so the cursor moves; from row 4 it gives 35 and the grid has to
    // scroll.
    if (grid.Cursor.Column + (grid.Cursor.Row + 1) * columns < visibleCellCount(grid)) {
        ++grid.Cursor.Row;
        return CursorMove::Cursor;
    }
    if (grid.Scroll.Enabled && grid.Scroll.Position < grid.Scroll.Max) {
        ++grid.Scroll.Position;
        return CursorMove::Scrolled;
    }
    return CursorMove::None;
}

void setCursorToEntry(GridState& grid, int32_t index, int32_t entryCount)
{
    const int32_t columns = columnsOf(grid);
    const int32_t cells = visibleCellCount(grid);
    const int32_t first = firstVisibleIndex(grid);
    if (index >= first && index <= first + cells - 1) {
        grid.Cursor.Column = index % columns;
        // Rows are counted from the first visible one: with 6 columns and first 12, index 20 lands
        // in column 2, row 3 - 2 = 1.
        grid.Cursor.Row = index / columns - first / columns;
        return;
    }
    // This resets the position to 0, so the position has to be set after it, in the branches
    // below.
    updateScrollRange(grid, entryCount);
    grid.Cursor.Column = index % columns;
    if (index < cells) {
        setScrollPosition(grid, 0);
        grid.Cursor.Row = index / columns;
    } else {
        // The entry's own row becomes the top visible row, which is why the cursor row is 0.
        setScrollPosition(grid, index / columns);
        grid.Cursor.Row = 0;
    }
}

bool cursorLeft(GridState& grid)
{
    if (grid.Cursor.Column == 0) {
        return false;
    }
    --grid.Cursor.Column;
    return true;
}

bool cursorRight(GridState& grid)
{
    if (grid.Cursor.Column >= columnsOf(grid) - 1) {
        return false;
    }
    ++grid.Cursor.Column;
    return true;
}

void cursorHome(GridState& grid, int32_t entryCount)
{
    setCursorToEntry(grid, firstVisibleIndex(grid), entryCount);
}

void cursorEnd(GridState& grid, int32_t entryCount)
{
    const int32_t scrolled = grid.Scroll.Enabled ? grid.Scroll.Position : 0;
    setCursorToEntry(grid, (rowsOf(grid) + scrolled) * columnsOf(grid) - 1, entryCount);
}

// Line steps check their limit before moving and page steps are limited afterwards, while a thumb
// position is taken as given. With the page of 1 set by updateScrollRange, a page request moves
// one row, like a line request.
int32_t applyScrollRequest(GridScroll& scroll, int32_t request, int32_t thumbPosition)
{
    int32_t position = scroll.Position;
    switch (request) {
    case ScrollLineUp:
        if (position > 0) {
            --position;
        }
        break;
    case ScrollLineDown:
        if (position < scroll.Max) {
            ++position;
        }
        break;
    case ScrollPageUp:
        position -= scroll.Page;
        break;
    case ScrollPageDown:
        position += scroll.Page;
        break;
    case ScrollThumbPosition:
    case ScrollThumbTrack:
        position = thumbPosition;
        break;
    case ScrollTop:
        position = 0;
        break;
    case ScrollBottom:
        position = scroll.Max;
        break;
    default:
        break;
    }
    if (request == ScrollPageUp || request == ScrollPageDown) {
        if (position < 0) {
            position = 0;
        }
        if (position > scroll.Max) {
            position = scroll.Max;
        }
    }
    scroll.Position = position;
    return position;
}

bool cellAtPoint(const GridLayout& layout, int32_t x, int32_t y, int32_t gridTop, GridCursor* cell)
{
    const int32_t below = y - gridTop;
    // Tested before dividing, because a point just above the grid would otherwise round to row 0.
    // On failure the cell is left untouched.
    if (below < 0 || layout.CellWidth <= 0 || layout.CellHeight <= 0) {
        return false;
    }
    // With 60 x 60 cells and gridTop 30, the point (130, 95) gives column 130 / 60 = 2 and row 65
    // / 60 = 1.
    cell->Column = x / layout.CellWidth;
    cell->Row = below / layout.CellHeight;
    return true;
}

// Writes straight into the cursor, which keeps its old cell when cellAtPoint fails.
bool moveCursorToPoint(GridState& grid, int32_t x, int32_t y, int32_t gridTop)
{
    return cellAtPoint(grid.Layout, x, y, gridTop, &grid.Cursor);
}
