#pragma once
// Off-screen buffers of the grid and the status bar. Every drawing goes into them and the
// window receives one copy per paint. A buffer that could not be made holds no DC:
// drawing into it and copying from it then do nothing.

#include <windows.h>

// A memory DC with a bitmap compatible with a reference DC (a 32-bit DIB section, so that
// tests and the half blend can read its pixels).
struct RenderBuffer {
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ PreviousBitmap = nullptr;
    void* Bits = nullptr;  // top-down rows of 32-bit pixels 0x00RRGGBB
    int Width = 0;
    int Height = 0;

    RenderBuffer() = default;
    ~RenderBuffer() { release(); }
    RenderBuffer(const RenderBuffer&) = delete;
    RenderBuffer& operator=(const RenderBuffer&) = delete;

    // Releases what the buffer held and makes a new one; false (buffer empty) on failure.
    bool create(HDC reference, int width, int height);
    void release();
    bool ready() const { return Dc != nullptr; }
    // Pixel as COLORREF (0x00BBGGRR); 0xFFFFFFFF outside the buffer.
    COLORREF pixel(int x, int y) const;
};

struct GridBuffers {
    RenderBuffer Background;  // background and selection (client size)
    RenderBuffer Composite;   // background with the icons (client size)
    RenderBuffer Paint;       // composite with the grid lines (grid size)
    RenderBuffer Status;      // the status bar's first part
};
// The main window's buffers (main thread; the directory workers' refreshIcons is serialised
// with redrawGrid).
extern GridBuffers GridSurfaces;

// The background and composite buffers, compatible with the window's DC.
void createBackBuffers(HWND window, int width, int height);
void createPaintBuffer(HWND window, int width, int height);
void createStatusBuffer(HWND window, int width, int height);
void freeBackBuffers();
// Every buffer (shutdown).
void releaseDrawing();
