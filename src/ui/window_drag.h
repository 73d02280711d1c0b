#pragma once
// Dragging the main window by any point of its grid: snapping to the work-area edges,
// the position lock, and Ctrl moving a tab's background bitmap instead of the window.

#include <windows.h>

#include <cstdint>

// What a drag keeps between mouse messages (main thread).
struct DragState {
    bool Active = false;
    POINT LastPointer = {};  // screen coordinates
    POINT Place = {};        // the window's left and top as the drag computes them
    DWORD PressTime = 0;     // timeGetTime of the last WM_LBUTTONDOWN
};
extern DragState WindowDrag;

// Pixels from a work-area edge within which a drag step snaps to that edge.
constexpr int32_t DragSnapDistance = 15;

// One axis of a drag step: the new left (or top) for a window spanning [low, high) that
// the drag holds at `place`, moved by `delta` inside the work area [workLow, workHigh).
// A window already touching an edge is never pushed over it; within the snap distance it
// lands flush with the edge.
int32_t dragAxisStep(int32_t place, int32_t delta, int32_t low, int32_t high, int32_t workLow, int32_t workHigh);

// WM_LBUTTONDOWN (after the selection): captures the mouse and starts a drag.
void startWindowDrag(HWND window, LPARAM lParam);
// WM_LBUTTONUP.
void endWindowDrag(HWND window);
// WM_MOUSEMOVE: true while a drag moved on; false (drag ended) without the button.
bool onWindowDragMove(HWND window, WPARAM wParam, LPARAM lParam);
