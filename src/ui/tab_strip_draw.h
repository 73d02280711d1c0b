#pragma once
// Owner drawing of one tab caption: composed in the strip's off-screen bitmap over the
// tab's background, then copied to the control.

#include <windows.h>

void drawTabItem(const DRAWITEMSTRUCT* item);

// The caption font: "ＭＳ ゴシック" 12 pixels high, bold for the selected tab.
HFONT createTabCaptionFont(bool selected);

// The two caption fonts are made on first use and kept for every later caption (their
// look never changes); the strip's WM_DESTROY gives them back.
void releaseTabCaptionFonts();
