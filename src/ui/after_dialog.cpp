/*
 * Runs the optional layer hook before the grid is drawn, and skips the repaint while there is no
 * main window.
 */
#include "ui/after_dialog.h"

#include <windows.h>

#include "ui/grid_sources.h"
#include "ui/render_grid.h"
#include "win/program_windows.h"

void refreshAfterDialog()
{
    if (GridWindowSideInUse.showLayer != nullptr) {
        GridWindowSideInUse.showLayer();
    }
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}
