#pragma once
// The icon commands of an entry's context menu, as functions (the main window wires them):
//   1030 "アイコンを再取得"           refetchEntryIcon
//   1031 "個別にアイコンを設定する"     setCustomIcon
//   1032 "アイコンを保存する"          exportEntryIcon (colour)
//   1033 "アイコンマスクを保存する"    exportEntryIcon (mask)
// The caller redraws the grid afterwards.

#include <windows.h>
#include <commdlg.h>

#include <cstdint>

// Fetches the entry's icon from the shell again into archives 0 and 1 and shows it (for
// every entry of the type when the pictures are shared). When the shell gives none the
// entry is marked missing (Attribute -1). True when an icon was fetched.
bool refetchEntryIcon(int32_t tab, int32_t position);

// Offers the stored custom icon (message 844) or lets the user pick a file whose shell
// icon becomes the entry's custom icon (archives 3 and 4). True when one was set.
bool setCustomIcon(HWND owner, int32_t tab, int32_t position);

// Saves the entry's large colour picture (or its mask) as a ".bmp" file of 4,150 (2,102)
// bytes, to a new or an existing file (the dialog asks before overwriting). True when written.
bool exportEntryIcon(HWND owner, int32_t tab, int32_t position, bool mask);

// Writes a 32x32 picture file; true when written.
bool writeIconBitmapFile(const char* path, const uint8_t* pixels, bool mask);
