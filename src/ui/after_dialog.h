#pragma once
// What every dialog's caller runs once the dialog has closed: the grid may show other
// entries, settings or a moved selection now.

// Redraws the grid and repaints the main window (and, where it is in use, brings the layer
// view up to date and places it again).
void refreshAfterDialog();
