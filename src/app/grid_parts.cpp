#include "app/grid_parts.h"

#include "app/window_timers.h"
#include "cache/bitmap_holder.h"
#include "cache/entry_icons.h"
#include "cache/icon_fetcher.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/render_status.h"
#include "ui/style_apply.h"
#include "ui/style_page.h"
#include "ui/tab_strip.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
// No strip, no tab (a message to no window would answer 0, the first tab).
int32_t stripCurrentTab() { return TabStrip.Window != nullptr ? currentTab(TabStrip.Window) : -1; }

TabDrawSettings* tabDrawSettings(int32_t tab)
{
    return isTabSlot(tab) ? &TabRecords[tab].Draw : nullptr;
}

bool stripTabName(int32_t tab, char* name, size_t capacity)
{
    char read[TabNameCapacity] = {};
    if (!readTabName(TabStrip.Window, tab, read)) {
        return false;
    }
    return copyText(name, capacity, read);
}

const ItemRecord* storedEntry(int32_t tab, int32_t index) { return itemAt(tab, index); }

bool entryIcon(int32_t tab, int32_t index, bool small, CellIcon* icon)
{
    DisplayIcon drawable;
    if (!makeDisplayIcon(drawable, tab, index, small, false)) {
        return false;
    }
    icon->Icon = drawable.icon;
    icon->Colour = drawable.colour;
    icon->Mask = drawable.mask;
    // An entry whose pictures are still being fetched is drawn without icon, not as missing.
    icon->Missing = drawable.copy.Attribute == ItemMissingAttribute ||
                    (drawable.icon == nullptr && !entryIconPending(*drawable.entry));
    icon->Owned = drawable.owned;
    return true;
}

void releaseEntryIcon(CellIcon* icon)
{
    DisplayIcon drawable;
    drawable.icon = icon->Icon;
    drawable.colour = icon->Colour;
    drawable.mask = icon->Mask;
    drawable.owned = icon->Owned;
    releaseDisplayIcon(drawable);
    *icon = CellIcon{};
}

bool tabPicture(int32_t tab, bool wantRegion, BackgroundPicture* picture)
{
    if (!isTabSlot(tab) || TabRecords[tab].Background == nullptr) {
        return false;
    }
    CBitmapRgnDC& holder = *TabRecords[tab].Background;
    if (!holder.hasBitmap() || holder.MemoryDC == nullptr) {
        return false;
    }
    if (wantRegion && holder.Region == nullptr) {
        holder.makeRegion(-1);
    }
    picture->Dc = holder.MemoryDC;
    picture->Width = holder.BitmapDesc.bmWidth;
    picture->Height = holder.BitmapDesc.bmHeight;
    picture->Region = holder.Region;
    return true;
}


bool absoluteFromRelative(const char* relative, char* absolute)
{
    char fileName[PathCapacity] = {};
    resolveRelativePath(relative, absolute, fileName);
    return absolute[0] != '\0';
}

void prepareGridDrawing(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    createBackBuffers(window, client.right, client.bottom);
    createPaintBuffer(window, Grid.Layout.Columns * Grid.Layout.CellWidth, Grid.Layout.Rows * Grid.Layout.CellHeight);
    redrawGrid();
}

// The icon fetcher asks for the cells on screen first and redraws them as they arrive.
bool entriesOnScreen(int32_t* tab, int32_t* first, int32_t* count)
{
    *tab = stripCurrentTab();
    *first = firstVisibleIndex(Grid);
    *count = visibleCellCount(Grid);
    return *tab >= 0;
}

void redrawArrivedIcons()
{
    refreshIcons(true);
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

void eraseTabStripNext() { TabStrip.EraseNext = true; }

void redrawGridPart() { redrawGrid(); }
void refreshIconsPart() { refreshIcons(true); }
void updateScrollRangePart() { updateScrollRange(); }

}  // namespace

void installGridParts()
{
    GridSources& links = GridLinks;
    fillPart(links.MainWindow, &MainWindow);
    fillPart(links.StatusBar, &MainChildren.StatusBar);
    fillPart(links.ScrollBar, &MainChildren.ScrollBar);
    fillPart(links.Tooltip, &MainChildren.Tooltip);
    fillPart(links.TabStrip, &TabStrip.Window);
    fillPart(links.Layer, &LayerDialog);
    fillPart(links.MenuBar, &MainChildren.MenuBar);
    fillPart(links.currentTab, stripCurrentTab);
    fillPart(links.entryCount, itemCount);
    fillPart(links.drawSettings, tabDrawSettings);
    fillPart(links.tabName, stripTabName);
    fillPart(links.entry, storedEntry);
    fillPart(links.displayIcon, entryIcon);
    fillPart(links.releaseIcon, releaseEntryIcon);
    fillPart(links.backgroundPicture, tabPicture);
    fillPart(links.setClientSize, setClientSize);
    fillPart(links.resolveRelative, absoluteFromRelative);
    fillPart(links.eraseTabStripNext, eraseTabStripNext);
    fillPart(links.timerProcedure, &MainTimerProcedure);

    WindowPartHooks& parts = WindowParts;
    fillPart(parts.createStatusBuffer, createStatusBuffer);
    fillPart(parts.createBackBuffers, createBackBuffers);
    fillPart(parts.registerCellTools, registerCellTools);
    fillPart(parts.prepareDrawing, prepareGridDrawing);
    fillPart(parts.releaseDrawing, releaseDrawing);
    fillPart(parts.paintGrid, paintGrid);
    fillPart(parts.paintStatusBar, paintStatusBar);
    fillPart(parts.drawStatusPart, drawStatusPart);
    fillPart(parts.redrawGrid, redrawGridPart);
    fillPart(parts.refreshIcons, refreshIconsPart);
    fillPart(parts.updateScrollRange, updateScrollRangePart);
    fillPart(parts.onGridSize, onGridSize);
    fillPart(parts.isPointerOverGrid, isPointerOverGrid);
    fillPart(parts.selectCellAt, selectCellAt);
    fillPart(parts.entryIndexAtPoint, entryIndexAtPoint);
    fillPart(parts.onDesktopRedrawTimer, onDesktopRedrawTimer);
    fillPart(parts.onVerticalScroll, onVerticalScroll);
    fillPart(parts.onWheelScroll, onWheelScroll);
    fillPart(parts.onWheelCellSize, onWheelCellSize);
    fillPart(parts.onNavigationKey, onNavigationKey);
    fillPart(parts.switchToStyle, switchToStyle);
    fillPart(parts.nextStyle, nextStyle);
    fillPart(parts.applyCurrentStyle, applyCurrentStyle);
    fillPart(parts.centreBackgroundBitmap, centreBackgroundBitmap);

    fillPart(IconFetchHooksInUse.visibleEntries, entriesOnScreen);
    fillPart(IconFetchHooksInUse.redrawVisible, redrawArrivedIcons);
}
