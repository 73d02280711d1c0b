#include "app/grid_parts.h"

#include "app/window_timers.h"
#include "cache/icon_fetcher.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/render_status.h"
#include "ui/style_apply.h"
#include "ui/style_page.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
void prepareGridDrawing(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    createBackBuffers(window, client.right, client.bottom);
    createPaintBuffer(window, Grid.Layout.Columns * Grid.Layout.CellWidth, Grid.Layout.Rows * Grid.Layout.CellHeight);
    redrawGrid();
}

// The icon fetcher asks for the cells on screen first and redraws them as they arrive.
bool entriesOnScreen(int32_t* tab, int32_t* first, int32_t* count)
{
    *tab = gridCurrentTab();
    *first = firstVisibleIndex(Grid);
    *count = visibleCellCount(Grid);
    return *tab >= 0;
}

void redrawArrivedIcons()
{
    refreshIcons(true);
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

void redrawGridPart() { redrawGrid(); }
void refreshIconsPart() { refreshIcons(true); }
void updateScrollRangePart() { updateScrollRange(); }

}  // namespace

void installGridParts()
{
    fillPart(GridWindowSideInUse.timerProcedure, &MainTimerProcedure);

    WindowPartHooks& parts = WindowParts;
    fillPart(parts.createStatusBuffer, createStatusBuffer);
    fillPart(parts.createBackBuffers, createBackBuffers);
    fillPart(parts.registerCellTools, registerCellTools);
    fillPart(parts.prepareDrawing, prepareGridDrawing);
    fillPart(parts.releaseDrawing, releaseDrawing);
    fillPart(parts.paintGrid, paintGrid);
    fillPart(parts.paintStatusBar, paintStatusBar);
    fillPart(parts.drawStatusPart, drawStatusPart);
    fillPart(parts.redrawGrid, redrawGridPart);
    fillPart(parts.refreshIcons, refreshIconsPart);
    fillPart(parts.updateScrollRange, updateScrollRangePart);
    fillPart(parts.onGridSize, onGridSize);
    fillPart(parts.isPointerOverGrid, isPointerOverGrid);
    fillPart(parts.selectCellAt, selectCellAt);
    fillPart(parts.entryIndexAtPoint, entryIndexAtPoint);
    fillPart(parts.onDesktopRedrawTimer, onDesktopRedrawTimer);
    fillPart(parts.onVerticalScroll, onVerticalScroll);
    fillPart(parts.onWheelScroll, onWheelScroll);
    fillPart(parts.onWheelCellSize, onWheelCellSize);
    fillPart(parts.onNavigationKey, onNavigationKey);
    fillPart(parts.switchToStyle, switchToStyle);
    fillPart(parts.nextStyle, nextStyle);
    fillPart(parts.applyCurrentStyle, applyCurrentStyle);
    fillPart(parts.centreBackgroundBitmap, centreBackgroundBitmap);

    fillPart(IconFetchHooksInUse.visibleEntries, entriesOnScreen);
    fillPart(IconFetchHooksInUse.redrawVisible, redrawArrivedIcons);
}
