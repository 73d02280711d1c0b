#pragma once
// The status bar's line: the selected entry's small icon and path in the first part, the
// current tab's name in the second, each over a gradient towards white in the middle.

#include <windows.h>

void drawStatusEntry(HDC dc, const RECT& rect);
void drawStatusTab(HDC dc, const RECT& rect);
// The status bar's WM_PAINT: its parts drawn into the status buffer and copied to the bar.
void paintStatusBar(HWND statusBar);
// WM_DRAWITEM of a status bar part (0 entry, 1 tab); true when drawn.
bool drawStatusPart(const DRAWITEMSTRUCT* item);

// Cuts text from its end, one character at a time, until its width is below `limit`;
// the text's final width goes to *width.
void cutTextToWidth(HDC dc, char* text, int limit, SIZE* size);
