/*
 * Manages the GDI handles behind the surfaces in GridSurfaces. The create functions borrow a
 * window's DC just long enough to build a surface; RenderBuffer::create frees the old contents
 * first and fills the members only once both DC and bitmap exist, so ready() can test Dc alone. A
 * failure leaves an empty buffer.
 */
#include "ui/render_buffers.h"

#include <cstdint>

GridBuffers GridSurfaces;

bool RenderBuffer::create(HDC reference, int width, int height)
{
    release();
    if (width <= 0 || height <= 0) {
        return false;
    }
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height makes the DIB top-down, so row 0 of Bits is the top row.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(reference);
    if (bitmap == nullptr || dc == nullptr) {
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
        if (dc != nullptr) {
            DeleteDC(dc);
        }
        return false;
    }
    Dc = dc;
    Bitmap = bitmap;
    Bits = bits;
    Width = width;
    Height = height;
    PreviousBitmap = SelectObject(Dc, Bitmap);
    return true;
}

void RenderBuffer::release()
{
    if (Dc != nullptr) {
        // A bitmap still selected into a DC cannot be deleted, so the old one goes back first.
        if (PreviousBitmap != nullptr) {
            SelectObject(Dc, PreviousBitmap);
        }
        DeleteDC(Dc);
    }
    if (Bitmap != nullptr) {
        DeleteObject(Bitmap);
    }
    Dc = nullptr;
    Bitmap = nullptr;
    PreviousBitmap = nullptr;
    Bits = nullptr;
    Width = 0;
    Height = 0;
}

COLORREF RenderBuffer::pixel(int x, int y) const
{
    if (Bits == nullptr || x < 0 || y < 0 || x >= Width || y >= Height) {
        return 0xFFFFFFFF;
    }
    // GDI may still hold batched drawing for the DIB section; reading Bits without the flush could
    // return old pixels.
    GdiFlush();
    // 32-bit rows need no padding, so the stride is Width. The pixel 0x00112233 comes out as
    // COLORREF 0x00332211.
    const uint32_t value = static_cast<const uint32_t*>(Bits)[static_cast<size_t>(y) * Width + x];
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

namespace {

void createFor(RenderBuffer& buffer, HWND window, int width, int height)
{
    HDC reference = GetDC(window);
    buffer.create(reference, width, height);
    if (reference != nullptr) {
        ReleaseDC(window, reference);
    }
}

}  // namespace

void createBackBuffers(HWND window, int width, int height)
{
    createFor(GridSurfaces.Background, window, width, height);
    createFor(GridSurfaces.Composite, window, width, height);
}

void createPaintBuffer(HWND window, int width, int height)
{
    createFor(GridSurfaces.Paint, window, width, height);
}

void createStatusBuffer(HWND window, int width, int height)
{
    createFor(GridSurfaces.Status, window, width, height);
}

void freeBackBuffers()
{
    GridSurfaces.Background.release();
    GridSurfaces.Composite.release();
}

void releaseDrawing()
{
    freeBackBuffers();
    GridSurfaces.Paint.release();
    GridSurfaces.Status.release();
}
