/*
 * Decides cell size, grid and remembered place when the main window changes style, working only on
 * the records passed in. On a change, rememberStylePlace belongs before the layout is altered, and
 * takeStyleCellSize before layoutForStyle, because desktop-wide styles derive their columns from
 * the cell width. keepCursorInLayout then needs the new layout in place.
 */
#include "ui/style_switching.h"

namespace {

bool isStyleNumber(int32_t style) { return style >= 0 && style < StyleCount; }
bool isUserStyleNumber(int32_t style) { return style >= 1 && style < StyleCount; }
bool isUsableCellSize(int32_t size) { return size >= MinimumCellSize && size <= MaximumCellSize; }

// The ranges reach one pixel beyond the usable sizes, so a side just outside can step back in: 60
// shrinks to 59 and 21 grows to 22.
void stepSideByWheel(int32_t& side, bool shrink)
{
    if (shrink && side >= MinimumCellSize + 1 && side <= MaximumCellSize + 1) {
        --side;
    } else if (!shrink && side >= MinimumCellSize - 1 && side <= MaximumCellSize - 1) {
        ++side;
    }
}

void stepSideByKey(int32_t& side, int32_t step)
{
    // The result is tested, not the start, so a side at 59 stays there on +1 while the other side
    // may still grow.
    if (isUsableCellSize(side + step)) {
        side += step;
    }
}

}  // namespace

bool cellSizeChangeAllowed(const InfoRecord& info)
{
    return info.Style != 0 && info.SizeLock == 0;
}

bool stepCellSizeByWheel(GridLayout& layout, int32_t wheelDelta)
{
    const GridLayout before = layout;
    const bool shrink = wheelDelta > 0;
    stepSideByWheel(layout.CellWidth, shrink);
    stepSideByWheel(layout.CellHeight, shrink);
    return layout.CellWidth != before.CellWidth || layout.CellHeight != before.CellHeight;
}

bool stepCellSizeByKey(GridLayout& layout, int32_t step)
{
    const GridLayout before = layout;
    stepSideByKey(layout.CellWidth, step);
    stepSideByKey(layout.CellHeight, step);
    return layout.CellWidth != before.CellWidth || layout.CellHeight != before.CellHeight;
}

void rememberStylePlace(InfoRecord& info, int32_t oldStyle, int32_t windowLeft, int32_t windowTop,
                        const GridLayout& layout)
{
    if (!isStyleNumber(oldStyle)) {
        return;
    }
    info.MainWindowPos[oldStyle].X = windowLeft;
    info.MainWindowPos[oldStyle].Y = windowTop;
    // Style 0 keeps only its position, since layoutForStyle gives it the fixed standard cells.
    if (isUserStyleNumber(oldStyle)) {
        info.ButtonSize[oldStyle].Width = layout.CellWidth;
        info.ButtonSize[oldStyle].Height = layout.CellHeight;
    }
}

void takeStyleCellSize(const InfoRecord& info, int32_t style, GridLayout& layout)
{
    if (!isUserStyleNumber(style)) {
        return;
    }
    // Each side is judged alone; an unset 0 leaves the layout's current value.
    if (isUsableCellSize(info.ButtonSize[style].Width)) {
        layout.CellWidth = info.ButtonSize[style].Width;
    }
    if (isUsableCellSize(info.ButtonSize[style].Height)) {
        layout.CellHeight = info.ButtonSize[style].Height;
    }
}

bool layoutForStyle(const StyleList& list, int32_t style, int32_t workAreaRight, GridLayout& layout)
{
    if (style == 0) {
        layout = StandardGridLayout;
        return true;
    }
    const StyleRecord* record = styleByNumber(list, style);
    if (record == nullptr) {
        return false;
    }
    // A zero cell size would leave no cell to draw; keep the smallest usable one.
    if (layout.CellWidth <= 0) {
        layout.CellWidth = MinimumCellSize;
    }
    if (layout.CellHeight <= 0) {
        layout.CellHeight = MinimumCellSize;
    }
    // Must follow the repair of the cell size above, as the width is the divisor.
    layout.Columns = styleColumns(*record, workAreaRight, layout.CellWidth);
    layout.Rows = styleRows(*record);
    return true;
}

int32_t nextStyleNumber(const StyleList& list, int32_t style)
{
    const int32_t next = style + 1;
    // With two styles the order is 0, 1, 2, 0; with an empty list it stays at 0.
    return next > list.Count ? 0 : next;
}

void keepCursorInLayout(GridState& grid)
{
    // One coordinate outside is enough to reset both.
    if (grid.Cursor.Column >= grid.Layout.Columns || grid.Cursor.Row >= grid.Layout.Rows) {
        grid.Cursor = GridCursor{0, 0};
    }
}
