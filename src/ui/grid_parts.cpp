/*
 * Connects the grid's drawing and input functions to the tables through which other parts of the
 * program call them. installGridParts fills GridLinks with data sources and the addresses of
 * window handles, WindowParts with the window's drawing and input handlers, and
 * LifecycleHooksInUse with the style, scrolling and release steps. The small functions before it
 * adapt tab records, icons and background pictures to the form those tables expect. It has to run
 * before anything relies on an entry it supplies.
 */
#include "ui/grid_parts.h"

#include "app/dwm_api.h"
#include "app/lifecycle.h"
#include "app/startup.h"
#include "cache/bitmap_holder.h"
#include "cache/entry_icons.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "model/tabs.h"
#include "ui/grid_input.h"
#include "ui/grid_scroll.h"
#include "ui/grid_sources.h"
#include "ui/main_window.h"
#include "ui/render_buffers.h"
#include "ui/render_grid.h"
#include "ui/render_status.h"
#include "ui/style_apply.h"
#include "ui/style_page.h"
#include "ui/window_parts.h"

namespace {

// Sets an entry only while it is empty, so one installed earlier is kept and a repeated
// installation changes nothing. Both arguments must yield the same type, so a function with the
// wrong signature fails to compile.
template <class Function>
void fill(Function& member, Function function)
{
    if (member == nullptr) {
        member = function;
    }
}

// No strip, no tab (a message to no window would answer 0, the first tab).
int32_t stripCurrentTab() { return TabStrip.Window != nullptr ? currentTab(TabStrip.Window) : -1; }

// The pointer leads into the tab's live record, so a change made through it changes the tab's own
// settings. The slot check comes first because stripCurrentTab can answer -1, which must not index
// the array.
TabDrawSettings* tabDrawSettings(int32_t tab)
{
    return isTabSlot(tab) ? &TabRecords[tab].Draw : nullptr;
}

bool stripTabName(int32_t tab, char* name, size_t capacity)
{
    // The name is read into a buffer of the full TabNameCapacity first, because readTabName is not
    // told a size; copyText then works with the caller's own capacity.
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
    icon->Missing = drawable.copy.Attribute == ItemMissingAttribute || drawable.icon == nullptr;
    return true;
}

void releaseEntryIcon(CellIcon* icon)
{
    DisplayIcon drawable;
    drawable.icon = icon->Icon;
    drawable.colour = icon->Colour;
    drawable.mask = icon->Mask;
    releaseDisplayIcon(drawable);
    *icon = CellIcon{};
}

// Hands out the holder's own DC and region, not copies, so they are usable only as long as the tab
// keeps this background. On false the picture is left as it was.
bool tabPicture(int32_t tab, bool wantRegion, BackgroundPicture* picture)
{
    if (!isTabSlot(tab) || TabRecords[tab].Background == nullptr) {
        return false;
    }
    CBitmapRgnDC& holder = *TabRecords[tab].Background;
    if (!holder.hasBitmap() || holder.MemoryDC == nullptr) {
        return false;
    }
    // The region is built on the first request and kept in the holder, so later calls reuse it. A
    // region made earlier is handed out even when wantRegion is false.
    if (wantRegion && holder.Region == nullptr) {
        holder.makeRegion(-1);
    }
    picture->Dc = holder.MemoryDC;
    picture->Width = holder.BitmapDesc.bmWidth;
    picture->Height = holder.BitmapDesc.bmHeight;
    picture->Region = holder.Region;
    return true;
}

bool compositionOn() { return DwmApi.isCompositionEnabled(); }

bool absoluteFromRelative(const char* relative, char* absolute)
{
    // The resolver needs a buffer for the file name as well, but only the full path is passed on;
    // an empty path is what counts as failure.
    char fileName[PathCapacity] = {};
    resolveRelativePath(relative, absolute, fileName);
    return absolute[0] != '\0';
}

// The back buffers take the size of the whole client area, the paint buffer only that of the
// cells, 360 x 300 in the standard layout. The redraw comes last because it needs the buffers in
// place.
void prepareGridDrawing(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    // A client rectangle starts at 0, 0, so right and bottom are its width and height.
    createBackBuffers(window, client.right, client.bottom);
    createPaintBuffer(window, Grid.Layout.Columns * Grid.Layout.CellWidth, Grid.Layout.Rows * Grid.Layout.CellHeight);
    redrawGrid();
}

void redrawGridPart() { redrawGrid(); }
// Fixes the argument, since the hook this fills takes none.
void refreshIconsPart() { refreshIcons(true); }
void updateScrollRangePart() { updateScrollRange(); }
void applyStylePart(int style, int statusBarBottom) { applyStyle(style, statusBarBottom); }

}  // namespace

void installGridParts()
{
    GridSources& links = GridLinks;
    // The window entries get the address of each handle variable, not its present value, so
    // windows created or replaced later are seen without installing again.
    fill(links.MainWindow, &MainWindow);
    fill(links.StatusBar, &MainChildren.StatusBar);
    fill(links.ScrollBar, &MainChildren.ScrollBar);
    fill(links.Tooltip, &MainChildren.Tooltip);
    fill(links.TabStrip, &TabStrip.Window);
    fill(links.Layer, &LayerDialog);
    fill(links.MenuBar, &MainChildren.MenuBar);
    fill(links.currentTab, stripCurrentTab);
    fill(links.entryCount, itemCount);
    fill(links.drawSettings, tabDrawSettings);
    fill(links.tabName, stripTabName);
    fill(links.entry, storedEntry);
    fill(links.displayIcon, entryIcon);
    fill(links.releaseIcon, releaseEntryIcon);
    fill(links.backgroundPicture, tabPicture);
    fill(links.setClientSize, setClientSize);
    fill(links.compositionEnabled, compositionOn);
    fill(links.resolveRelative, absoluteFromRelative);
    // Also an address: the links follow whatever timer procedure the lifecycle table holds at the
    // time of use.
    fill(links.timerProcedure, &LifecycleHooksInUse.timerProcedure);

    WindowPartHooks& parts = WindowParts;
    fill(parts.createStatusBuffer, createStatusBuffer);
    fill(parts.createBackBuffers, createBackBuffers);
    fill(parts.registerCellTools, registerCellTools);
    fill(parts.prepareDrawing, prepareGridDrawing);
    // The same release function also serves the lifecycle table below, so it can be reached from
    // both.
    fill(parts.releaseDrawing, releaseDrawing);
    fill(parts.paintGrid, paintGrid);
    fill(parts.paintStatusBar, paintStatusBar);
    fill(parts.drawStatusPart, drawStatusPart);
    fill(parts.redrawGrid, redrawGridPart);
    fill(parts.refreshIcons, refreshIconsPart);
    fill(parts.updateScrollRange, updateScrollRangePart);
    fill(parts.onGridSize, onGridSize);
    fill(parts.isPointerOverGrid, isPointerOverGrid);
    fill(parts.selectCellAt, selectCellAt);
    fill(parts.entryIndexAtPoint, entryIndexAtPoint);
    fill(parts.onDesktopRedrawTimer, onDesktopRedrawTimer);
    fill(parts.onVerticalScroll, onVerticalScroll);
    fill(parts.onWheelScroll, onWheelScroll);
    fill(parts.onWheelCellSize, onWheelCellSize);
    fill(parts.onNavigationKey, onNavigationKey);
    fill(parts.switchToStyle, switchToStyle);
    fill(parts.nextStyle, nextStyle);
    fill(parts.applyCurrentStyle, applyCurrentStyle);
    fill(parts.openStylePage, openStylePage);
    fill(parts.centreBackgroundBitmap, centreBackgroundBitmap);

    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fill(lifecycle.applyStyle, applyStylePart);
    // Shares its adapter with WindowParts, so both tables reset the scroll position in the same
    // way.
    fill(lifecycle.updateScrollBar, updateScrollRangePart);
    fill(lifecycle.restoreGridPosition, restoreGridPosition);
    fill(lifecycle.releaseGridResources, releaseDrawing);
}
