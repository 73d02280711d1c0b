#pragma once
// Files dropped onto the main window (WM_DROPFILES).

#include <windows.h>

// No current tab: message 790. Shift: the files become the parameters of the entry under
// the pointer. Ctrl with one folder: offered as the tab's synchronised folder. Otherwise
// every file is registered into the current tab (up to "AddFileLimitCount" entries when
// "AddFileLimit" is on) and a name-sorted tab is sorted again. Then the scroll range,
// the grid, and DragFinish.
void onDropFiles(HWND window, HDROP drop);
