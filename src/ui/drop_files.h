#pragma once
// Files dropped onto the main window (WM_DROPFILES).

#include <windows.h>

#include <cstdint>

constexpr UINT DropWithoutTabMessage = 790;

// Modifier keys at the time of the drop; tests put their own here.
struct DropKeys {
    bool shift;
    bool control;
};
extern DropKeys (*dropKeysInUse)();

// No current tab: message 790. Shift: the files become the parameters of the entry under
// the pointer. Ctrl with one folder: offered as the tab's synchronised folder. Otherwise
// every file is registered into the current tab (up to "AddFileLimitCount" entries when
// "AddFileLimit" is on). Then re-sort, scroll range, redraw, and DragFinish.
void onDropFiles(HWND window, HDROP drop);

// The registering part of a drop: the number of files registered.
int32_t registerDroppedFiles(HDROP drop, int32_t tab);
