#include "cache/entry_icons.h"

#include "base/text.h"
#include "cache/cache_paths.h"
#include "cache/cache_store.h"
#include "cache/drawable_icons.h"
#include "cache/entry_pictures.h"
#include "cache/icon_fetcher.h"
#include "cache/icon_maintenance.h"
#include "cache/shared_icons.h"
#include "model/item_store.h"
#include "model/strip_tabs.h"

#include <cstring>

namespace {
bool cacheIntoDirectory(const char* directory, const char* filePath, const char* name, int largeArchive,
                        int smallArchive)
{
    return storeShellIcon(directory, largeArchive, filePath, name, LargeIconSize, false) &&
           storeShellIcon(directory, smallArchive, filePath, name, SmallIconSize, true);
}

void attachIconsHook(ItemRecord& item, int32_t, const char* cacheKey)
{
    if (cacheKey != nullptr && cacheKey[0] != '\0') {
        loadEntryIcons(item, cacheKey);
    }
}

// An entry whose key cannot be built is kept with an empty key (drawn from the shell)
// instead of being dropped at load and so deleted from the settings at the next save.
bool buildCacheKeyHook(char* key, const char* tabName, const char* filePath)
{
    char directory[PathCapacity];
    if (!tabCacheDirectory(directory, tabName, filePath)) {
        key[0] = '\0';
        return true;
    }
    std::memcpy(key, directory, std::strlen(directory) + 1);
    return true;
}

void freeIconsHook(ItemRecord& item)
{
    freeEntryIcons(item);
}

void afterClearHook()
{
    freeSharedIcons();
    releaseDrawableIcons();
}
}

bool entryIconDirectory(char (&directory)[PathCapacity], int32_t tab, const char* filePath)
{
    char name[TabNameCapacity];
    return isTabSlot(tab) && filePath != nullptr && stripTabs().tabName(tab, name) &&
           tabCacheDirectory(directory, name, filePath);
}

bool cacheEntryIcons(char* directoryOut, int32_t tab, const char* filePath, const char* name,
                     int largeArchive, int smallArchive)
{
    char directory[PathCapacity];
    if (name == nullptr || !entryIconDirectory(directory, tab, filePath)) {
        return false;
    }
    if (directoryOut != nullptr) {
        std::memcpy(directoryOut, directory, std::strlen(directory) + 1);
    }
    return cacheIntoDirectory(directory, filePath, name, largeArchive, smallArchive);
}

void loadEntryIcons(ItemRecord& entry, const char* directory)
{
    if (directory == nullptr || directory[0] == '\0' || attachCustomIcons(entry, directory)) {
        return;
    }
    if (!hasEntry(directory, entry.Name, IconCacheArchive)) {
        if (deferEntryIconFetch(entry, directory)) {
            return;  // the pictures come from the icon fetcher
        }
        cacheIntoDirectory(directory, entry.FilePath, entry.Name, IconCacheArchive, SmallIconCacheArchive);
    }
    attachStandardIcons(entry, directory);
}

bool makeDisplayIcon(DisplayIcon& out, int32_t tab, int32_t position, bool small, bool noIcon)
{
    out = DisplayIcon{};
    ItemRecord* entry = itemAt(tab, position);
    if (entry == nullptr) {
        return false;
    }
    {
        CacheLock lock;
        out.copy = *entry;
    }
    out.entry = entry;
    if (noIcon || entry->Attribute == ItemMissingAttribute) {
        return true;
    }
    const IconPicture& colour = small ? out.copy.SmallIcon : out.copy.LargeIcon;
    const IconPicture& mask = small ? out.copy.SmallIconMask : out.copy.LargeIconMask;
    if (colour != nullptr && mask != nullptr) {
        if (const IconObjects* kept = drawableIconOf(colour, mask, small ? SmallIconSize : LargeIconSize)) {
            out.colour = kept->colour.get();
            out.mask = kept->mask.get();
            out.icon = kept->icon.get();
        }
    } else if (!entryIconPending(*entry)) {
        out.icon = shellIconOf(entry->FilePath, small);
        out.owned = out.icon != nullptr;
    }
    out.copy.DisplayIcon = out.icon;
    return true;
}

void releaseDisplayIcon(DisplayIcon& icon)
{
    if (icon.owned) {
        ScopedIcon made(icon.icon);
    }
    icon.colour = icon.mask = nullptr;
    icon.icon = nullptr;
    icon.owned = false;
    icon.copy.DisplayIcon = nullptr;
}

void installItemIconHooks()
{
    ItemIcons.attachIcons = attachIconsHook;
    ItemIcons.freeIcons = freeIconsHook;
    ItemIcons.afterClear = afterClearHook;
    ItemIcons.pathChanging = followEntryPathChange;
    ItemIcons.buildCacheKey = buildCacheKeyHook;
}
