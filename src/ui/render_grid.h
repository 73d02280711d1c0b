#pragma once
// Composition of the grid: background (plain, gradients, the desktop, the tab's bitmap),
// the selection, the icons with the missing-file cross, and the grid lines at paint time.
// Everything is drawn off screen (render_buffers.h); the window gets one copy per paint.

#include <windows.h>

#include <cstdint>

#include "ui/grid_layout.h"

struct TabDrawSettings;

// Fixed colours of the grid when no tab is selected.
constexpr COLORREF NoTabUpperStart = 0xFFCC77;
constexpr COLORREF NoTabUpperEnd = 0x99CCFF;
constexpr COLORREF NoTabLowerEnd = 0xBBFF77;
constexpr COLORREF NoTabGridColour = 0x646D38;
// Timer of the tab strip that redraws a desktop background every 100 ms.
constexpr UINT_PTR DesktopRedrawTimer = 2;
constexpr UINT DesktopRedrawInterval = 100;

// What the background step asks of timer 2.
enum class DesktopTimer { Start, Stop };

// Background of width x height (columns x cell width + 1, rows x cell height + 1) for a
// tab's settings, or the fixed two-part gradient without a tab.
DesktopTimer drawGridBackground(HDC dc, int32_t tab, const TabDrawSettings* draw, int width,
                                int height);
// The selection cell on the cursor (nothing for a negative cursor or, for a tab, when it
// does not draw its selection).
void drawGridSelection(HDC dc, const TabDrawSettings* draw, const GridState& grid);
// The icons of every visible cell of a tab, the cursor's one lifted.
void drawGridIcons(HDC dc, int32_t tab, const TabDrawSettings* draw, const GridState& grid);
// The icon (or the missing-file cross) of one visible cell.
void drawCellIcon(HDC dc, int32_t tab, const TabDrawSettings* draw, const GridState& grid, int32_t column,
                  int32_t row);
// The double lines around every cell.
void drawGridLines(HDC dc, const TabDrawSettings* draw, const GridLayout& layout);

// Full composition into the composite buffer. One caller at a time: others wait; a call
// that arrives on the thread already redrawing (a timer tick inside a modal loop) returns
// at once and the redraw runs again when the first finishes.
void redrawGrid();
// Background buffer into the composite buffer and the icons again (entries changed,
// scrolling). The main thread's variant updates the layer view too; the directory
// workers pass false.
void refreshIcons(bool updateLayer = true);
// WM_PAINT: composite into the paint buffer, grid lines, copy to (0, gridTop).
void paintGrid(HWND window);
// Timer 2 on the tab strip: started and stopped by the background step.
void setDesktopRedrawTimer(bool on);
// Every tick of timer 2: the desktop picture again, and the main window invalidated.
void onDesktopRedrawTimer(HWND strip);
