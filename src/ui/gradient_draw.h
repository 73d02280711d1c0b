#pragma once
// Drawing routines shared by the grid, the tab captions and the background dialog's
// preview: linear gradients filled one line at a time, the half blend and the masked
// icon draw. Colours are COLORREF values 0x00BBGGRR.

#include <windows.h>

// Linear two-colour gradient over the rectangle, one solid row (vertical) or column
// (horizontal) per step; the first line has exactly `start`, the last exactly `end`.
// A span of one line gets `start`; nothing is drawn for an empty span.
void drawGradient(HDC dc, int x, int y, int width, int height, COLORREF start, COLORREF end,
                  bool vertical);
// Three colours as two gradient halves; with an odd span the last line is left as it was.
// `right` is the right edge (the width when x is 0).
void drawGradient3(HDC dc, int x, int y, int right, int height, COLORREF start, COLORREF centre,
                   COLORREF end, bool vertical);
// Replaces the destination area by the average of itself and the source area, channel by
// channel, rounded down. False when an area cannot be copied.
bool blendHalf(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
               int sourceY);
// The mask with SRCAND, then the colour bitmap with SRCPAINT. False when an argument is
// missing or a size is negative.
bool drawMaskedIcon(HDC dc, HBITMAP colour, HBITMAP mask, int x, int y, int width, int height);
