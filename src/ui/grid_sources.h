#pragma once
// What the grid's drawing and input need from the rest of the program: the windows, the
// current tab and its entries, drawable icons, the tab's background picture, the layer
// view and a few system facts. The program's wiring (app/grid_parts.h) connects these to the
// real owners; tests put small fakes in. A member left empty counts as "nothing there".

#include <windows.h>

#include <cstdint>

struct ItemRecord;
struct TabDrawSettings;

// A drawable icon of an entry; the grid hands it back through releaseIcon after drawing.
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

struct GridSources {
    HWND* MainWindow = nullptr;
    HWND* StatusBar = nullptr;
    HWND* ScrollBar = nullptr;
    HWND* Tooltip = nullptr;
    HWND* TabStrip = nullptr;
    HWND* Layer = nullptr;
    HMENU* MenuBar = nullptr;  // the standard style's menu

    int32_t (*currentTab)() = nullptr;  // -1: no tab
    int32_t (*entryCount)(int32_t tab) = nullptr;
    TabDrawSettings* (*drawSettings)(int32_t tab) = nullptr;
    // Name of a tab (31-byte buffer); false when there is none.
    bool (*tabName)(int32_t tab, char* name, size_t capacity) = nullptr;
    const ItemRecord* (*entry)(int32_t tab, int32_t index) = nullptr;
    // False when the tab has no entry at that index (the cell stays empty).
    bool (*displayIcon)(int32_t tab, int32_t index, bool small, CellIcon* icon) = nullptr;
    void (*releaseIcon)(CellIcon* icon) = nullptr;
    // False when the tab has no usable bitmap. With wantRegion the holder makes its
    // region when it has none.
    bool (*backgroundPicture)(int32_t tab, bool wantRegion, BackgroundPicture* picture) = nullptr;

    // The layer view: where the cursor's icon must be drawn to line up with it (grid
    // coordinates; false while the view is not in use or hidden), and its update after
    // the icons changed.
    bool (*layerIconPlace)(POINT* clientPlace) = nullptr;
    void (*updateLayer)() = nullptr;
    // Draws, shows and places the layer view when it may be used (after a dialog).
    void (*showLayer)() = nullptr;
    // Left and top of the remembered window rectangle (window states); false: ask the window.
    bool (*rememberedWindowPlace)(POINT* leftTop) = nullptr;
    // Client area of exactly width x height (the main window's own sizing rule).
    void (*setClientSize)(HWND window, int width, int height) = nullptr;
    void (*markSettingsChanged)() = nullptr;
    // Lets the tab strip's next WM_ERASEBKGND through (it suppresses erasing otherwise).
    void (*eraseTabStripNext)() = nullptr;
    // The program's one timer procedure, which sends timer 2 of the tab strip back to
    // onDesktopRedrawTimer; empty: the grid's own procedure serves the timer.
    TIMERPROC* timerProcedure = nullptr;

    // An absolute path from a relative one (CD-ROM starts show it in the status bar).
    bool (*resolveRelative)(const char* relative, char* absolute) = nullptr;
};
extern GridSources GridLinks;

// The handle behind a member, or none.
inline HWND gridWindow(HWND* member) { return member != nullptr ? *member : nullptr; }

// The current tab, -1 when there is none or nothing tells it.
int32_t gridCurrentTab();
// Entries of the current tab (0 without a tab).
int32_t gridEntryCount();
// Drawing settings of the current tab, null without a tab.
TabDrawSettings* gridDrawSettings();
