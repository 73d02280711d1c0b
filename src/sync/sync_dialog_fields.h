#pragma once
// The fields both sync dialogs share: path with its folder browser and special-folder
// buttons, depth, extensions, filter and filter mode.

#include <windows.h>

#include "model/tab_record.h"

// Message 796: the path is missing or not a folder.
constexpr UINT SyncPathProblemMessage = 796;

// Sets up the shared controls as a dialog opens: text limits, the depth's range 0..99, the
// tooltips (released with releaseSyncFieldTooltips on WM_DESTROY).
void prepareSyncFields(HWND dialog);
void releaseSyncFieldTooltips(HWND dialog);

// Shows a sync block. The settings dialog (askOffered false) shows a stored asking mode as
// "何もしない"; a mode outside 0..3 shows as "何もしない" in both.
void showSyncFields(HWND dialog, const TabSyncSettings& block, bool askOffered);
// Reads the fields into the five fields of the block (each text up to 512 bytes, the depth
// as a decimal number); the mode is that of the checked button, 3 when none is.
void readSyncFields(HWND dialog, TabSyncSettings& block);

// The path, %NAME% references expanded, names an existing folder (false when it does not
// expand into 512 bytes).
bool isSyncFolder(const char* path);

// Writes the five fields of `from` into `to` (the stop-event name and slot stay).
void storeSyncBlock(TabSyncSettings& to, const TabSyncSettings& from);

// The folder browser (161) and the special-folder buttons (162..167). True when the
// command was one of them.
bool onSyncFieldCommand(HWND dialog, WORD command);
