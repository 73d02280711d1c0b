#pragma once
// Owner drawing of the popup launcher's items: tab items (their item data is the tab's
// name) and entry items (small icon and name, purple for entries run as administrator).

#include <windows.h>

// The launcher's font ("ＭＳ ゴシック", 12 pixels); the caller deletes it.
HFONT createPopupFont();

// The same font for one piece of drawing outside an open launcher.
class PopupFont {
public:
    PopupFont();
    ~PopupFont();
    PopupFont(const PopupFont&) = delete;
    PopupFont& operator=(const PopupFont&) = delete;
    HFONT get() const { return font_; }

private:
    HFONT font_;
};

// WM_MEASUREITEM and WM_DRAWITEM of ODT_MENU items; false for items of no popup launcher.
bool measurePopupItem(MEASUREITEMSTRUCT* item);
bool drawPopupItem(const DRAWITEMSTRUCT* item);

// The gradient behind an entry item, by state (colours 0x00BBGGRR); false: no gradient.
bool entryItemGradient(bool selected, bool administrator, COLORREF* start, COLORREF* end);

// Frees the back buffer of the entry items.
void releasePopupDrawing();
