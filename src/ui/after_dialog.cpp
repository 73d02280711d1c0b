#include "ui/after_dialog.h"

#include <windows.h>

#include "ui/render_grid.h"
#include "win/program_windows.h"

void refreshAfterDialog()
{
    redrawGrid();
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}
