#include "ui/window_drag.h"

#include <windowsx.h>

#include "base/run_mode.h"
#include "model/tab_record.h"
#include "ui/grid_sources.h"
#include "ui/render_grid.h"
#include "ui/window_place.h"
#include "ui/window_states.h"
#include "settings/settings_tables.h"
#include "win/system_calls.h"
#include "win/program_windows.h"

DragState WindowDrag;

int32_t dragAxisStep(int32_t place, int32_t delta, int32_t low, int32_t high, int32_t workLow, int32_t workHigh)
{
    if (delta < 0) {
        if (low <= workLow) {
            return place;
        }
        return low - DragSnapDistance > workLow ? place + delta : workLow;
    }
    if (delta > 0) {
        if (high >= workHigh) {
            return place;
        }
        return high + DragSnapDistance < workHigh ? place + delta : workHigh - (high - low);
    }
    return place;
}

void startWindowDrag(HWND window, LPARAM)
{
    WindowDrag.Active = true;
    SetCapture(window);
    GetCursorPos(&WindowDrag.LastPointer);
    RECT frame = {};
    GetWindowRect(window, &frame);
    WindowDrag.Place = {frame.left, frame.top};
    WindowDrag.PressTime = GetMessageTime();
}

void endWindowDrag(HWND)
{
    WindowDrag.Active = false;
    ReleaseCapture();
}

namespace {
bool keyDown(int key) { return systemKeyState(key) < 0; }

// Ctrl held: the tab's background bitmap moves inside the window; the redraw skips the
// bitmap's translucency so that dragging stays quick.
void moveBackgroundBitmap(int dx, int dy)
{
    TabDrawSettings* draw = gridDrawSettings();
    if (draw == nullptr || draw->TabUseBitmap == 0) {
        return;
    }
    SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));  // IDC_SIZEALL
    draw->TabBitmapOffsetX += dx;
    draw->TabBitmapOffsetY += dy;
    const int32_t translucent = draw->TabUseBitmapAlpha;
    draw->TabUseBitmapAlpha = 0;
    redrawGrid();
    draw->TabUseBitmapAlpha = translucent;
    HWND main = MainWindow;
    if (main != nullptr) {
        InvalidateRect(main, nullptr, FALSE);
    }
}

void moveWindowBy(HWND window, int dx, int dy)
{
    RECT work = {}, frame = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0) || !GetWindowRect(window, &frame)) {
        return;
    }
    WindowDrag.Place.x = dragAxisStep(WindowDrag.Place.x, dx, frame.left, frame.right, work.left, work.right);
    WindowDrag.Place.y = dragAxisStep(WindowDrag.Place.y, dy, frame.top, frame.bottom, work.top, work.bottom);
    if (InfoSettings.MoveLock == 0) {
        SetWindowPos(window, topMostOrder(), WindowDrag.Place.x, WindowDrag.Place.y, 0, 0, SWP_NOSIZE);
    }
}
}  // namespace

bool onWindowDragMove(HWND window, WPARAM, LPARAM)
{
    if (!WindowDrag.Active || !keyDown(VK_LBUTTON)) {
        WindowDrag.Active = false;
        return false;
    }
    POINT pointer = {};
    GetCursorPos(&pointer);
    const int dx = pointer.x - WindowDrag.LastPointer.x;
    const int dy = pointer.y - WindowDrag.LastPointer.y;
    if (!hasRunMode(ShownAtCursor)) {
        rememberWindowRect(window);
    }
    if (keyDown(VK_CONTROL)) {
        moveBackgroundBitmap(dx, dy);
    } else {
        moveWindowBy(window, dx, dy);
    }
    WindowDrag.LastPointer = pointer;
    return true;
}
