#pragma once
// Where a tab's background bitmap goes in the grid: centred, then moved by the tab's
// offsets without ever passing an edge. A picture larger than the grid pans inside
// itself (the source moves); a smaller one moves inside the grid (the destination moves).
// Platform-free.

#include <cstdint>

struct BitmapPlacement {
    int32_t DestinationX;
    int32_t DestinationY;
    int32_t SourceX;
    int32_t SourceY;
    int32_t Width;   // part of the picture that lands inside the grid
    int32_t Height;
};

// gridWidth and gridHeight are the background's size (columns x cell width + 1, ...).
BitmapPlacement placeBackgroundBitmap(int32_t gridWidth, int32_t gridHeight, int32_t bitmapWidth,
                                      int32_t bitmapHeight, int32_t offsetX, int32_t offsetY);

// Where an icon of `size` pixels sits in a cell whose top-left corner is (x, y).
inline int32_t iconOffset(int32_t cellSide, int32_t size) { return cellSide / 2 - size / 2; }
// Cells wider than 34 pixels show 32-pixel icons, narrower ones the 16-pixel pictures.
inline int32_t iconSizeForCell(int32_t cellWidth) { return cellWidth > 34 ? 32 : 16; }
