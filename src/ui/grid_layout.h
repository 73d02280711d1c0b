#pragma once
// Geometry of the entry grid: cell size, columns and rows, the cursor (selected cell,
// counted in the visible grid) and vertical scrolling by whole rows. Platform-free: the
// scroll bar control mirrors GridScroll (see grid_scroll.h on the window side).

#include <cstdint>

struct GridLayout {
    int32_t CellWidth;   // pixels
    int32_t CellHeight;  // pixels
    int32_t Columns;
    int32_t Rows;
};

struct GridCursor {
    int32_t Column;
    int32_t Row;  // 0 is the top visible row
};

// What the grid's scroll bar holds. Position counts only while the bar is enabled.
struct GridScroll {
    bool Enabled;
    int32_t Position;  // whole rows scrolled past (nPos)
    int32_t Max;       // nMax; nMin is always 0
    int32_t Page;      // nPage: 1 while enabled, 0 otherwise
};

struct GridState {
    GridLayout Layout;
    GridCursor Cursor;
    GridScroll Scroll;
};

// The standard style's grid: 6 x 5 cells of 60 x 60 pixels.
constexpr GridLayout StandardGridLayout = {60, 60, 6, 5};
// Cell sizes the user styles accept.
constexpr int32_t MinimumCellSize = 22;
constexpr int32_t MaximumCellSize = 59;

// The process-wide grid of the main window (main thread).
extern GridState Grid;

// A grid in the standard layout with the cursor on the first cell and no scrolling.
GridState standardGridState();

// Cells that fit on screen (columns x rows).
int32_t visibleCellCount(const GridState& grid);
// First entry index shown: columns x scroll position, 0 while the scroll bar is disabled.
int32_t firstVisibleIndex(const GridState& grid);
// Entry index of a visible cell; indexes not below the entry count are empty cells.
int32_t entryIndexAt(const GridState& grid, int32_t column, int32_t row);
int32_t cursorEntryIndex(const GridState& grid);

// Scroll range for that many entries: enabled with Max = rows that do not fit when the
// entries outnumber the cells, otherwise disabled with range, page and position 0.
// The position returns to 0 either way.
void updateScrollRange(GridState& grid, int32_t entryCount);
// Sets the position while the scroll bar is enabled (true); false otherwise.
bool setScrollPosition(GridState& grid, int32_t row);

enum class CursorMove {
    None,      // nothing moved
    Cursor,    // the cursor changed row
    Scrolled,  // the grid scrolled by one row (the scroll position changed)
};
CursorMove cursorUp(GridState& grid);
CursorMove cursorDown(GridState& grid);

// Brings entry i into view and puts the cursor on it; may re-evaluate the scroll range
// for entryCount entries (and so scroll).
void setCursorToEntry(GridState& grid, int32_t index, int32_t entryCount);

// Left and right stop at the grid's edges; true when the cursor moved.
bool cursorLeft(GridState& grid);
bool cursorRight(GridState& grid);
// Home: the first visible cell; End: the last visible cell.
void cursorHome(GridState& grid, int32_t entryCount);
void cursorEnd(GridState& grid, int32_t entryCount);

// Scroll bar requests (the SB_ codes of WM_VSCROLL); thumbPosition is used by the thumb
// requests. Returns the new position (unchanged for unknown requests).
enum ScrollRequest : int32_t {
    ScrollLineUp = 0,
    ScrollLineDown = 1,
    ScrollPageUp = 2,
    ScrollPageDown = 3,
    ScrollThumbPosition = 4,
    ScrollThumbTrack = 5,
    ScrollTop = 6,
    ScrollBottom = 7,
};
int32_t applyScrollRequest(GridScroll& scroll, int32_t request, int32_t thumbPosition);

// The cell under a client point, measured from the grid's top (gridTop): false above the
// grid. The column is not limited to the grid's width.
bool cellAtPoint(const GridLayout& layout, int32_t x, int32_t y, int32_t gridTop,
                 GridCursor* cell);
// Clicking: the cursor moves to the cell under the point when it lies in the grid.
bool moveCursorToPoint(GridState& grid, int32_t x, int32_t y, int32_t gridTop);
