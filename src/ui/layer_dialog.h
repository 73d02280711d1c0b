#pragma once
// The layer view: a small borderless window that shows the selected entry's icon outside
// a single-row or single-column grid, shaped like the icon, and acting like the cell.

#include <windows.h>

#include <cstdint>

#include "ui/grid_layout.h"
#include "ui/render_layer.h"

// The view's picture and region between refreshes (main thread).
extern LayerImageState LayerImage;

// The last WM_ACTIVATE wParam of the view: 0, WA_ACTIVE or WA_CLICKACTIVE.
extern WPARAM LayerActivation;

// Whether the view may be shown: LayerShow on, one row or one column, no status bar
// (neither enabled nor visible) and no modal dialog open.
bool layerDialogUsable();

// The view's top-left corner for the main window's rectangle, the work area, the grid
// and its cursor: above (or below) a single row, left of (or right of) a single column.
POINT layerDialogPlace(const RECT& mainWindow, const RECT& workArea, const GridLayout& layout,
                       const GridCursor& cursor);

// Draws the picture, shows the view and places it when it may be used; hides it otherwise.
void refreshLayerDialog();
// The same for a view already shown (after a redraw of the grid); a hidden one stays so.
void updateShownLayerDialog();
// Places a shown view again (the main window moved); hides it when it may not be used.
void followMainWindowWithLayer();
// Hides and disables the view.
void hideLayerDialog();
// Where the cursor's icon is drawn to line up with the shown view (client coordinates).
bool layerIconPlace(POINT* clientPlace);

// The view's dialog procedure (19 messages, table-driven).
INT_PTR CALLBACK layerDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
