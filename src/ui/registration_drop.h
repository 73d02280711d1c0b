#pragma once
// What the main window does with files dropped onto it (WM_DROPFILES), apart from the
// window's own part (which modifier keys are held, refreshing the grid, DragFinish).

#include <windows.h>
#include <shellapi.h>

#include <cstdint>

constexpr UINT NoTabForDropMessage = 790;
constexpr UINT OverlongDropMessage = 794;

// The tab a drop goes to: the current tab of the tab strip. With none, message 790 is
// shown (owned by owner) and -1 returned.
int32_t dropTargetTab(HWND owner);

// Registers the dropped files in drop order onto a tab with the filters applied, stopping
// once the tab holds "AddFileLimitCount" entries when "AddFileLimit" is on. When at least
// one was added and "Sort" is 1 or 3, the tab is sorted again. Names longer than 512
// bytes are skipped (a cut name would name another file). Returns the number added.
int32_t registerDropIntoTab(HDROP drop, int32_t tab);

// Number of files in a drop.
uint32_t droppedFileCount(HDROP drop);
// Number of dropped names longer than 512 bytes, which no way of dropping takes.
uint32_t overlongDroppedFileCount(HDROP drop);
// Name of a dropped file into a 513-byte buffer; false (and "") when it is longer.
bool droppedFileName(HDROP drop, uint32_t index, char* name);

// For a drop with Ctrl held: true when exactly one folder was dropped, which then is in
// folder (513 bytes).
bool droppedSingleFolder(HDROP drop, char* folder);
