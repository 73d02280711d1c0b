/*
 * Answers the grid's questions about the current tab, its entries, icons and background from the
 * tab strip and the tab records. Without a strip the current tab is -1, which the other functions
 * turn into no entries or no settings. Icons and pictures come back through structures the caller
 * supplies, and each icon obtained from cellIconOf should go back through releaseCellIcon.
 */
#include "ui/grid_sources.h"

#include "base/text.h"
#include "cache/bitmap_holder.h"
#include "cache/entry_icons.h"
#include "cache/icon_fetcher.h"
#include "model/item_store.h"
#include "model/tab_record.h"
#include "ui/tab_strip.h"

GridWindowSide GridWindowSideInUse;

int32_t gridCurrentTab()
{
    // A message to no window would answer 0, the first tab.
    return TabStrip.Window != nullptr ? currentTab(TabStrip.Window) : -1;
}

// Without a tab the count is 0, so updateScrollRange disables the scroll bar.
int32_t gridEntryCount()
{
    const int32_t tab = gridCurrentTab();
    return tab >= 0 ? itemCount(tab) : 0;
}

TabDrawSettings* gridDrawSettings()
{
    const int32_t tab = gridCurrentTab();
    return isTabSlot(tab) ? &TabRecords[tab].Draw : nullptr;
}

bool gridTabName(int32_t tab, char* name, size_t capacity)
{
    char read[TabNameCapacity] = {};
    if (TabStrip.Window == nullptr || !readTabName(TabStrip.Window, tab, read)) {
        return false;
    }
    return copyText(name, capacity, read);
}

bool cellIconOf(int32_t tab, int32_t index, bool small, CellIcon* icon)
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
    // Kept with the icon because releaseCellIcon has to pass it back to releaseDisplayIcon.
    icon->Owned = drawable.owned;
    return true;
}

// Rebuilds the DisplayIcon from the saved handles, then clears the caller's structure so that no
// released handle stays in it.
void releaseCellIcon(CellIcon* icon)
{
    DisplayIcon drawable;
    drawable.icon = icon->Icon;
    drawable.colour = icon->Colour;
    drawable.mask = icon->Mask;
    drawable.owned = icon->Owned;
    releaseDisplayIcon(drawable);
    *icon = CellIcon{};
}

bool tabBackgroundPicture(int32_t tab, bool wantRegion, BackgroundPicture* picture)
{
    if (!isTabSlot(tab) || TabRecords[tab].Background == nullptr) {
        return false;
    }
    CBitmapRgnDC& holder = *TabRecords[tab].Background;
    if (!holder.hasBitmap() || holder.MemoryDC == nullptr) {
        return false;
    }
    // The region is made only when asked for and then stays in the holder for later calls.
    if (wantRegion && holder.Region == nullptr) {
        holder.makeRegion(-1);
    }
    // These handles still belong to the holder, so the caller only borrows them.
    picture->Dc = holder.MemoryDC;
    picture->Width = holder.BitmapDesc.bmWidth;
    picture->Height = holder.BitmapDesc.bmHeight;
    picture->Region = holder.Region;
    return true;
}
