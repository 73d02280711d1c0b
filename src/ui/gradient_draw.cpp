#include "ui/gradient_draw.h"

#include <cstdint>

namespace {

// Channel of one line: (a x (n - i) + b x i) / n; operands are never negative.
BYTE mixChannel(BYTE a, BYTE b, int i, int n)
{
    return static_cast<BYTE>((static_cast<int64_t>(a) * (n - i) + static_cast<int64_t>(b) * i) / n);
}

COLORREF mixColour(COLORREF start, COLORREF end, int i, int n)
{
    if (n <= 0) {
        return start;
    }
    return RGB(mixChannel(GetRValue(start), GetRValue(end), i, n),
               mixChannel(GetGValue(start), GetGValue(end), i, n),
               mixChannel(GetBValue(start), GetBValue(end), i, n));
}

// A 24-bit top-down DIB section selected into its own memory DC.
struct BlendSurface {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    BYTE* bits = nullptr;
    int stride = 0;

    BlendSurface(HDC reference, int width, int height)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 24;
        info.bmiHeader.biCompression = BI_RGB;
        void* pixels = nullptr;
        bitmap = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
        dc = CreateCompatibleDC(reference);
        if (bitmap == nullptr || dc == nullptr) {
            return;
        }
        previous = SelectObject(dc, bitmap);
        bits = static_cast<BYTE*>(pixels);
        stride = (width * 3 + 3) & ~3;
    }
    ~BlendSurface()
    {
        if (dc != nullptr && previous != nullptr) {
            SelectObject(dc, previous);
        }
        if (dc != nullptr) {
            DeleteDC(dc);
        }
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
    }
    BlendSurface(const BlendSurface&) = delete;
    BlendSurface& operator=(const BlendSurface&) = delete;
    bool ready() const { return bits != nullptr; }
};

}  // namespace

void drawGradient(HDC dc, int x, int y, int width, int height, COLORREF start, COLORREF end,
                  bool vertical)
{
    const int span = vertical ? height : width;
    if (dc == nullptr || span <= 0) {
        return;
    }
    const int n = span - 1;
    for (int i = 0; i <= n; ++i) {
        HBRUSH brush = CreateSolidBrush(mixColour(start, end, i, n));
        if (brush == nullptr) {
            continue;
        }
        RECT line = vertical ? RECT{x, y + i, x + width, y + i + 1} : RECT{x + i, y, x + i + 1, y + height};
        FillRect(dc, &line, brush);
        DeleteObject(brush);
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
    BlendSurface below(destination, width, height);
    BlendSurface above(destination, width, height);
    if (!below.ready() || !above.ready()) {
        return false;
    }
    if (!BitBlt(below.dc, 0, 0, width, height, destination, x, y, SRCCOPY) ||
        !BitBlt(above.dc, 0, 0, width, height, source, sourceX, sourceY, SRCCOPY)) {
        return false;
    }
    GdiFlush();
    for (int row = 0; row < height; ++row) {
        BYTE* d = below.bits + static_cast<size_t>(row) * below.stride;
        const BYTE* s = above.bits + static_cast<size_t>(row) * above.stride;
        for (int k = 0; k < width * 3; ++k) {
            d[k] = static_cast<BYTE>((d[k] + s[k]) / 2);
        }
    }
    return BitBlt(destination, x, y, width, height, below.dc, 0, 0, SRCCOPY) != FALSE;
}

bool drawMaskedIcon(HDC dc, HBITMAP colour, HBITMAP mask, int x, int y, int width, int height)
{
    if (dc == nullptr || colour == nullptr || mask == nullptr || width < 0 || height < 0) {
        return false;
    }
    HDC memory = CreateCompatibleDC(dc);
    if (memory == nullptr) {
        return false;
    }
    HGDIOBJ previous = SelectObject(memory, mask);
    BitBlt(dc, x, y, width, height, memory, 0, 0, SRCAND);
    SelectObject(memory, colour);
    BitBlt(dc, x, y, width, height, memory, 0, 0, SRCPAINT);
    SelectObject(memory, previous);
    DeleteDC(memory);
    return true;
}
