#pragma once
// What the grid draws from: the current tab of the tab strip, its entries in the item store
// and their drawable icons in the icon caches, the tab's background picture. The windows
// are read where they are owned (win/program_windows.h, TabStrip). GridWindowSide holds the
// few things above the grid that it must ask or tell.

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct ItemRecord;
struct TabDrawSettings;

// A drawable icon of an entry; the grid hands it back through releaseCellIcon after drawing.
struct CellIcon {
    HICON Icon = nullptr;
    HBITMAP Colour = nullptr;
    HBITMAP Mask = nullptr;
    bool Missing = false;  // the file is missing or the shell gave no icon: a cross is drawn
    bool Owned = false;    // made for this drawing only (else kept by the icon caches)
};

// The tab's background bitmap, selected into a memory DC; the region (bitmap coordinates)
// is empty when none is wanted or none could be made.
struct BackgroundPicture {
    HDC Dc = nullptr;
    int Width = 0;
    int Height = 0;
    HRGN Region = nullptr;  // owned by the holder, never deleted by the grid
};

// The parts of the window that sit above the grid: the layer view, the remembered window
// place and the program's timer procedure. app fills them once; an empty member counts as
// "nothing there".
struct GridWindowSide {
    // Where the cursor's icon must be drawn to line up with the layer view (grid
    // coordinates); false while the view is not in use or hidden.
    bool (*layerIconPlace)(POINT* clientPlace) = nullptr;
    // The layer view's update after the icons changed.
    void (*updateLayer)() = nullptr;
    // Draws, shows and places the layer view when it may be used (after a dialog).
    void (*showLayer)() = nullptr;
    // Left and top of the remembered window rectangle (window states); false: ask the window.
    bool (*rememberedWindowPlace)(POINT* leftTop) = nullptr;
    // The program's one timer procedure, which sends timer 2 of the tab strip back to
    // onDesktopRedrawTimer; empty: the grid's own procedure serves the timer.
    TIMERPROC timerProcedure = nullptr;
};
extern GridWindowSide GridWindowSideInUse;

// The current tab, -1 when there is none (or no tab strip).
int32_t gridCurrentTab();
// Entries of the current tab (0 without a tab).
int32_t gridEntryCount();
// Drawing settings of the current tab, null without a tab.
TabDrawSettings* gridDrawSettings();
// Name of a tab into a buffer of `capacity` bytes; false when there is none.
bool gridTabName(int32_t tab, char* name, size_t capacity);
// The drawable icon of an entry; false when the tab has no entry at that index (the cell
// stays empty). Released with releaseCellIcon before the next one is asked for.
bool cellIconOf(int32_t tab, int32_t index, bool small, CellIcon* icon);
void releaseCellIcon(CellIcon* icon);
// The tab's background picture; false when the tab has no usable bitmap. With wantRegion
// the holder makes its region when it has none.
bool tabBackgroundPicture(int32_t tab, bool wantRegion, BackgroundPicture* picture);
