/*
 * Draws gradients line by line, averages two pictures and paints masked icons, all with plain GDI.
 * The three-colour gradient is two two-colour ones that meet at the centre colour, and each of
 * those gets its line colours from mixColour. Bitmaps and DCs needed on the way are local to the
 * call.
 */
#include "ui/gradient_draw.h"

#include <cstdint>

#include "ui/render_buffers.h"
#include "win/scoped_win.h"

namespace {

// Channel of one line: (a x (n - i) + b x i) / n; operands are never negative.
BYTE mixChannel(BYTE a, BYTE b, int i, int n)
{
    return static_cast<BYTE>((static_cast<int64_t>(a) * (n - i) + static_cast<int64_t>(b) * i) / n);
}

COLORREF mixColour(COLORREF start, COLORREF end, int i, int n)
{
    // A gradient one line long has n = 0; returning the start colour avoids dividing by zero.
    if (n <= 0) {
        return start;
    }
    return RGB(mixChannel(GetRValue(start), GetRValue(end), i, n),
               mixChannel(GetGValue(start), GetGValue(end), i, n),
               mixChannel(GetBValue(start), GetBValue(end), i, n));
}

}  // namespace

void drawGradient(HDC dc, int x, int y, int width, int height, COLORREF start, COLORREF end,
                  bool vertical)
{
    const int span = vertical ? height : width;
    if (dc == nullptr || span <= 0) {
        return;
    }
    // Dividing by span - 1 makes the first line exactly the start colour and the last exactly the
    // end colour.
    const int n = span - 1;
    for (int i = 0; i <= n; ++i) {
        ScopedGdiObject<HBRUSH> brush(CreateSolidBrush(mixColour(start, end, i, n)));
        if (!brush) {
            continue;
        }
        RECT line = vertical ? RECT{x, y + i, x + width, y + i + 1} : RECT{x + i, y, x + i + 1, y + height};
        FillRect(dc, &line, brush.get());
    }
}

void drawGradient3(HDC dc, int x, int y, int right, int height, COLORREF start, COLORREF centre,
                   COLORREF end, bool vertical)
{
    if (vertical) {
        const int half = height / 2;
        drawGradient(dc, x, y, right, half, start, centre, true);
        drawGradient(dc, x, y + half, right, half, centre, end, true);
    } else {
        const int half = (right - x) / 2;
        drawGradient(dc, x, y, half, height, start, centre, false);
        drawGradient(dc, x + half, y, half, height, centre, end, false);
    }
}

bool blendHalf(HDC destination, int x, int y, int width, int height, HDC source, int sourceX,
               int sourceY)
{
    if (destination == nullptr || source == nullptr || width <= 0 || height <= 0) {
        return false;
    }
    // Both areas as readable pixels; each byte of blue, green and red is averaged.
    RenderBuffer below;
    RenderBuffer above;
    if (!below.create(destination, width, height) || !above.create(destination, width, height)) {
        return false;
    }
    if (!BitBlt(below.Dc, 0, 0, width, height, destination, x, y, SRCCOPY) ||
        !BitBlt(above.Dc, 0, 0, width, height, source, sourceX, sourceY, SRCCOPY)) {
        return false;
    }
    // GDI may batch its drawing, so it has to be flushed before the pixels are read through Bits.
    GdiFlush();
    BYTE* d = static_cast<BYTE*>(below.Bits);
    const BYTE* s = static_cast<const BYTE*>(above.Bits);
    // Four bytes per pixel: 10 x 5 pixels make 200 bytes. The loop averages the fourth byte as
    // well.
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    for (size_t k = 0; k < bytes; ++k) {
        // The sum is formed as int, so 255 + 254 = 509 does not wrap and gives 254.
        d[k] = static_cast<BYTE>((d[k] + s[k]) / 2);
    }
    return BitBlt(destination, x, y, width, height, below.Dc, 0, 0, SRCCOPY) != FALSE;
}

bool drawMaskedIcon(HDC dc, HBITMAP colour, HBITMAP mask, int x, int y, int width, int height)
{
    if (dc == nullptr || colour == nullptr || mask == nullptr || width < 0 || height < 0) {
        return false;
    }
    ScopedMemoryDc memory(CreateCompatibleDC(dc));
    if (!memory) {
        return false;
    }
    ScopedSelection selected(memory.get(), mask);
    // First the mask is ANDed in: its white pixels keep the background and its black ones clear
    // it. The colour picture is then ORed into the cleared shape, so it should be black wherever
    // the mask is white.
    BitBlt(dc, x, y, width, height, memory.get(), 0, 0, SRCAND);
    selected.select(colour);
    BitBlt(dc, x, y, width, height, memory.get(), 0, 0, SRCPAINT);
    return true;
}
