#include "ui/window_place.h"

#include "settings/settings_tables.h"

HWND topMostOrder() { return InfoSettings.TopMost != 0 ? HWND_TOPMOST : HWND_NOTOPMOST; }

void placeAtCursor(HWND window)
{
    POINT pointer{};
    GetCursorPos(&pointer);
    SetWindowPos(window, HWND_NOTOPMOST, pointer.x, pointer.y, 0, 0, SWP_NOSIZE);
    keepInWorkArea(window);
}

bool keepInWorkArea(HWND window)
{
    RECT work{}, frame{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &frame)) {
        return false;
    }
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    int left = frame.left;
    int top = frame.top;
    if (frame.left < work.left) {
        left = work.left;
    }
    if (frame.right > work.right) {
        left = work.right - width;
    }
    if (frame.top < work.top) {
        top = work.top;
    }
    if (frame.bottom > work.bottom) {
        top = work.bottom - height;
    }
    if (left == frame.left && top == frame.top) {
        return false;
    }
    SetWindowPos(window, topMostOrder(), left, top, 0, 0, SWP_NOSIZE);
    return true;
}
