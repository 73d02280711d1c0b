#pragma once
// The platform-free half of changing styles and cell sizes: what is remembered per style
// in the Info settings, which cell size a style takes, how the wheel and Shift+Up/Down
// resize the cells, and the grid a style lays out. The window side is style_apply.h.

#include <cstdint>

#include "settings/settings_tables.h"
#include "ui/grid_layout.h"
#include "ui/style_records.h"

// Cell sizes may change only in a user style and while the size is not locked.
bool cellSizeChangeAllowed(const InfoRecord& info);

// Mouse wheel with Shift: a forward step (positive delta) shrinks each side by one while
// it lies in 23 to 60, a backward step grows it while it lies in 21 to 58. True when
// the size changed.
bool stepCellSizeByWheel(GridLayout& layout, int32_t wheelDelta);
// Shift+Up (step -1) and Shift+Down (step +1): each side changes when the result lies
// in 22 to 59. True when the size changed.
bool stepCellSizeByKey(GridLayout& layout, int32_t step);

// Leaving style oldStyle: its window position (0 to 5) and cell size (1 to 5) are kept
// in the Info settings.
void rememberStylePlace(InfoRecord& info, int32_t oldStyle, int32_t windowLeft, int32_t windowTop,
                        const GridLayout& layout);
// Entering user style 1 to 5: its stored cell size, each side only when it lies in 22 to 59.
void takeStyleCellSize(const InfoRecord& info, int32_t style, GridLayout& layout);

// The layout of a style: the standard 6 x 5 of 60-pixel cells for 0; for a user style
// the current cell size with the style's columns (from the work area's right edge when
// it uses the desktop width) and rows. False for a number that names no style (layout
// unchanged). The result has at least one column and one row.
bool layoutForStyle(const StyleList& list, int32_t style, int32_t workAreaRight, GridLayout& layout);

// The next style of Shift+S: one further, and from the last style back to 0.
int32_t nextStyleNumber(const StyleList& list, int32_t style);

// The cursor of a user style stays where it was when it still fits; otherwise it
// returns to the first cell.
void keepCursorInLayout(GridState& grid);
