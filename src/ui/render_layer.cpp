/*
 * Draws the icon under the cursor into a separate picture for a layer window and cuts that window
 * to the icon's outline. drawLayerImage fills the picture with the key colour, draws the icon over
 * it, has the region made against that key, then places the layer and redraws the cursor's cell in
 * the composite buffer. LayerImageState carries the picture and the hash of the last one between
 * calls.
 */
#include "ui/render_layer.h"

#include "cache/bitmap_holder.h"
#include "cache/tab_backgrounds.h"
#include "settings/settings_tables.h"
#include "ui/gradient_draw.h"
#include "ui/grid_layout.h"
#include "ui/grid_sources.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "win/scoped_win.h"

namespace {

void fillWithKey(HDC dc)
{
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(LayerColourKey));
    if (!brush) {
        return;
    }
    RECT all = {0, 0, LayerImageSize, LayerImageSize};
    FillRect(dc, &all, brush.get());
}

// The key as the pixels hold it in memory (blue, green, red from the lowest byte), which
// is how the holder compares its pixels.
int32_t keyInPixelOrder()
{
    // A COLORREF has red in the lowest byte, so red and blue change places: a key of RGB(1, 2, 3),
    // 0x030201, would become 0x010203.
    return static_cast<int32_t>((GetRValue(LayerColourKey) << 16) | (GetGValue(LayerColourKey) << 8) |
                                GetBValue(LayerColourKey));
}

// The region follows the picture only when it changed since the last one.
void refreshRegion(LayerImageState& state, HWND layer)
{
    const uint32_t hash = layerImageHash(*state.Image);
    if (hash == state.LastHash && state.Image->Region != nullptr) {
        return;
    }
    state.LastHash = hash;
    ++state.RegionBuilds;
    if (state.Image->makeRegion(keyInPixelOrder()) != 0 && layer != nullptr) {
        // SetWindowRgn takes ownership of the region it accepts, so the window gets a copy and the
        // picture keeps its own.
        HRGN region = state.Image->copyRegion();
        if (region != nullptr && SetWindowRgn(layer, region, TRUE) == 0) {
            DeleteObject(region);  // not taken by the window
        }
    }
}

void drawIconPicture(LayerImageState& state, HWND layer, const CellIcon& icon)
{
    HDC dc = state.Image->MemoryDC;
    const bool direct = InfoSettings.UseCache != 0 && InfoSettings.OldWindows != 0;
    if (direct) {
        drawMaskedIcon(dc, icon.Colour, icon.Mask, 0, 0, LayerImageSize, LayerImageSize);
        // The region is taken while the pixels outside the icon still have the key colour; the
        // copy below overwrites them with the colour bitmap's full square.
        refreshRegion(state, layer);
        ScopedMemoryDc source(CreateCompatibleDC(dc));
        if (source) {
            ScopedSelection selected(source.get(), icon.Colour);
            BitBlt(dc, 0, 0, LayerImageSize, LayerImageSize, source.get(), 0, 0, SRCCOPY);
        }
    } else {
        DrawIconEx(dc, 0, 0, icon.Icon, LayerImageSize, LayerImageSize, 0, nullptr, DI_NORMAL);
        refreshRegion(state, layer);
        // DI_IMAGE leaves out the mask, so this second pass has to follow refreshRegion as well.
        DrawIconEx(dc, 0, 0, icon.Icon, LayerImageSize, LayerImageSize, 0, nullptr, DI_IMAGE);
    }
}

}  // namespace

bool drawLayerImage(LayerImageState& state, HWND layer, void (*placeLayer)(HWND layer))
{
    if (state.Image == nullptr || state.Image->MemoryDC == nullptr) {
        return false;
    }
    fillWithKey(state.Image->MemoryDC);
    const int32_t tab = gridCurrentTab();
    CellIcon icon;
    const bool hasIcon = tab >= 0 && cellIconOf(tab, cursorEntryIndex(Grid), false, &icon);
    if (hasIcon && !icon.Missing) {
        drawIconPicture(state, layer, icon);
    } else {
        refreshRegion(state, layer);
    }
    if (hasIcon) {
        releaseCellIcon(&icon);
    }
    if (layer != nullptr) {
        InvalidateRect(layer, nullptr, FALSE);
        if (placeLayer != nullptr) {
            placeLayer(layer);
        }
    }
    const GridLayout& layout = Grid.Layout;
    const int x = Grid.Cursor.Column * layout.CellWidth;
    const int y = Grid.Cursor.Row * layout.CellHeight;
    GridBuffers& buffers = GridSurfaces;
    if (buffers.Background.ready() && buffers.Composite.ready() && Grid.Cursor.Column >= 0 && Grid.Cursor.Row >= 0) {
        // The background buffer holds the selection but no icons, so this copy erases the cell's
        // former icon before the new one is drawn.
        BitBlt(buffers.Composite.Dc, x, y, layout.CellWidth, layout.CellHeight, buffers.Background.Dc, x, y, SRCCOPY);
        drawCellIcon(buffers.Composite.Dc, tab, gridDrawSettings(), Grid, Grid.Cursor.Column, Grid.Cursor.Row);
    }
    return true;
}
