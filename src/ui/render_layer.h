#pragma once
// The layer view's picture: the selected entry's large icon on the colour key, with the
// window region cut to the icon's shape whenever the picture changed.

#include <windows.h>

#include <cstdint>

class CBitmapRgnDC;

constexpr COLORREF LayerColourKey = 0x030201;
constexpr int LayerImageSize = 32;

// What the window states keep of the layer view between pictures.
struct LayerImageState {
    CBitmapRgnDC* Image = nullptr;  // a 32 x 32 DIB holder
    uint32_t LastHash = 0;          // change detector of the last picture
    uint32_t RegionBuilds = 0;      // regions made so far (the hash spares the others)
};

// Draws the picture into the holder, gives the layer window the new region when the
// picture changed, invalidates it, lets placeLayer show and move it, and draws the cursor
// cell again so that it lines up with the layer. False without a usable holder.
bool drawLayerImage(LayerImageState& state, HWND layer, void (*placeLayer)(HWND layer));
