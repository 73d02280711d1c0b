// The background dialog's two preview pictures, drawn from the working copy with the same
// gradient routines as the grid.
#include "ui/tab_background_dialog.h"

#include "ui/gradient_draw.h"
#include "win/scoped_win.h"
#include "win/system_calls.h"

namespace {
void fill(HDC dc, int width, int height, COLORREF colour)
{
    RECT area = {0, 0, width, height};
    ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

// A small picture of the desktop (which composition hides: three colours then, as the grid).
bool drawDesktopPicture(HDC dc, int width, int height)
{
    if (systemCompositionEnabled()) {
        return false;
    }
    ScopedWindowDc screen(nullptr);
    const int oldMode = SetStretchBltMode(dc, HALFTONE);
    const BOOL drawn = StretchBlt(dc, 0, 0, width, height, screen.get(), 0, 0, GetSystemMetrics(SM_CXSCREEN),
                                  GetSystemMetrics(SM_CYSCREEN), SRCCOPY);
    SetStretchBltMode(dc, oldMode);
    return drawn != FALSE;
}
}  // namespace

void drawBackgroundPreview(TabBackgroundDialogState& state)
{
    if (!state.Preview.hasBitmap()) {
        return;
    }
    HDC dc = state.Preview.MemoryDC;
    const TabDrawSettings& w = state.Working;
    const int width = BackgroundPreviewWidth;
    const int height = BackgroundPreviewHeight;
    const bool vertical = w.TabGradDrawHeight != 0;
    switch (w.TabDrawUseColor) {
    case 1: fill(dc, width, height, w.TabColorNormal); break;
    case 2: drawGradient(dc, 0, 0, width, height, w.TabColorGradientStart, w.TabColorGradientEnd, vertical); break;
    case 4:
        if (drawDesktopPicture(dc, width, height)) {
            break;
        }
        [[fallthrough]];
    default:
        // An odd span leaves the last line to the caller: it gets the end colour.
        fill(dc, width, height, w.TabColorGradientEnd);
        drawGradient3(dc, 0, 0, width, height, w.TabColorGradientStart, w.TabColorGradientCenter,
                      w.TabColorGradientEnd, vertical);
        break;
    }
}

void drawSelectionSample(TabBackgroundDialogState& state)
{
    if (!state.SelectionSample.hasBitmap()) {
        return;
    }
    HDC dc = state.SelectionSample.MemoryDC;
    const TabDrawSettings& w = state.Working;
    const int side = SelectionPreviewSide;
    if (w.TabSelectUseColor == 1) {
        fill(dc, side, side, w.TabSelectColorNormal);
    } else {
        drawGradient(dc, 0, 0, side, side, w.TabSelectColorGradientStart, w.TabSelectColorGradientEnd,
                     w.TabSelectGradDrawHeight != 0);
    }
}
