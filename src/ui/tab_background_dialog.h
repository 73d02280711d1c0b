#pragma once
// "TAB_BACKINFO_OPTION_DIALOG": the drawing settings of the current tab. The dialog edits a
// working copy with a live preview, can apply it without closing, can take another tab's
// settings, and puts the tab's settings (and bitmap) back on Cancel.

#include <windows.h>

#include <cstdint>

#include "cache/bitmap_holder.h"
#include "model/tab_record.h"

constexpr int BackgroundPreviewWidth = 270;
constexpr int BackgroundPreviewHeight = 165;
constexpr int SelectionPreviewSide = 40;
constexpr UINT BitmapLoadFailedMessage = 825;
constexpr UINT TakeOtherTabMessage = 826;
constexpr UINT DesktopUnderCompositionMessage = 899;

// What one open dialog works on.
struct TabBackgroundDialogState {
    int32_t Tab = -1;
    TabDrawSettings Saved = {};    // the tab's block when the dialog opened
    TabDrawSettings Working = {};  // what the controls edit
    CBitmapRgnDC Preview;          // 270 x 165: the background
    CBitmapRgnDC SelectionSample;  // 40 x 40: the selection
    // The bitmap the tab showed when the dialog opened (empty: none) and its relative path.
    char LoadedPath[TabTextCapacity] = {};
    char LoadedRelative[TabTextCapacity] = {};
    // "一時適用" put another bitmap into the tab: which one.
    bool PreviewLoaded = false;
    char PreviewPath[TabTextCapacity] = {};
    char PreviewRelative[TabTextCapacity] = {};
};

// Command 1085 and Shift+B: runs the dialog for the current tab (nothing without one), then
// refreshes the main window.
void openTabBackgroundDialog(HWND mainWindow);

// The procedure; lParam of WM_INITDIALOG is the tab position.
INT_PTR CALLBACK tabBackgroundDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The open dialog's state (its previews and working copy), or null.
const TabBackgroundDialogState* tabBackgroundDialogState(HWND dialog);

// Preview pictures of the working copy (tab_background_preview.cpp).
void drawBackgroundPreview(TabBackgroundDialogState& state);
void drawSelectionSample(TabBackgroundDialogState& state);

// The bitmap steps of the buttons (tab_background_bitmap.cpp). Each shows message 825 and
// returns false when the bitmap of the working copy could not be loaded; the tab then keeps
// the bitmap it showed.
bool applyBackgroundBitmap(HWND dialog, TabBackgroundDialogState& state);  // "一時適用"
bool commitBackgroundBitmap(HWND dialog, TabBackgroundDialogState& state); // OK
void restoreBackgroundBitmap(TabBackgroundDialogState& state);             // Cancel
