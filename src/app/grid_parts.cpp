#include "app/grid_parts.h"

#include "app/window_timers.h"
#include "base/hook_fill.h"
#include "cache/icon_fetcher.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"

void prepareGridDrawing(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    createBackBuffers(window, client.right, client.bottom);
    createPaintBuffer(window, Grid.Layout.Columns * Grid.Layout.CellWidth, Grid.Layout.Rows * Grid.Layout.CellHeight);
    redrawGrid();
}

namespace {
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
}  // namespace

void installGridParts()
{
    fillPart(GridWindowSideInUse.timerProcedure, static_cast<TIMERPROC>(mainTimerProc));

    fillPart(IconFetchHooksInUse.visibleEntries, entriesOnScreen);
    fillPart(IconFetchHooksInUse.redrawVisible, redrawArrivedIcons);
}
