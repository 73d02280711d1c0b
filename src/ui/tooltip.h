#pragma once
// The grid's tooltip window and the text of a cell's tip.

#include <windows.h>
#include <commctrl.h>

#include <cstddef>

#include "model/item_record.h"

constexpr size_t TipTextCapacity = 1280;

// The tooltip window: always shown, as wide as the screen, re-shown after 1000 ms.
HWND createGridTooltip(HWND mainWindow, HINSTANCE instance);

// The tip of a cell holding an entry: five labelled lines, the count and the comment.
// Each piece is appended only while it still fits into the buffer.
void buildEntryTip(const ItemRecord& entry, char (&text)[TipTextCapacity]);
// The tip of an empty cell: "Tab->" and the current tab's name.
void buildEmptyCellTip(const char* tabName, char (&text)[TipTextCapacity]);

// WM_NOTIFY from the tooltip: TTN_SHOW, TTN_POP and TTN_GETDISPINFO.
LRESULT onTooltipNotify(HWND mainWindow, NMHDR* header);
