#include "cache/entry_icons.h"

#include "base/text.h"
#include "cache/cache_paths.h"
#include "cache/cache_store.h"
#include "cache/icon_maintenance.h"
#include "cache/shared_icons.h"
#include "model/item_store.h"
#include "model/tabs.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {
bool stripTabName(int32_t tab, char (&name)[TabNameCapacity])
{
    return TabStrip.Window != nullptr && readTabName(TabStrip.Window, tab, name);
}

unsigned char* readExact(const char* directory, const char* name, size_t bytes, int archive)
{
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
    if (buffer != nullptr && readEntry(directory, name, buffer, static_cast<uint32_t>(bytes), archive) != bytes) {
        std::free(buffer);
        buffer = nullptr;
    }
    return buffer;
}

void freeLargePair(ItemRecord& entry)
{
    if (!isSharedLargePicture(entry.LargeIcon)) {
        std::free(entry.LargeIcon);
        std::free(entry.LargeIconMask);
    }
    entry.LargeIcon = entry.LargeIconMask = nullptr;
}

void freeSmallPair(ItemRecord& entry)
{
    if (!isSharedSmallPicture(entry.SmallIcon)) {
        std::free(entry.SmallIcon);
        std::free(entry.SmallIconMask);
    }
    entry.SmallIcon = entry.SmallIconMask = nullptr;
}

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
}

TabNameSource TabNameSourceInUse = stripTabName;

bool entryIconDirectory(char (&directory)[PathCapacity], int32_t tab, const char* filePath)
{
    char name[TabNameCapacity];
    return isTabSlot(tab) && filePath != nullptr && TabNameSourceInUse(tab, name) &&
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

bool readIconPair(ItemRecord& entry, const char* directory, int size, bool custom)
{
    if (directory == nullptr) {
        return false;
    }
    const bool large = size == LargeIconSize;
    const int archive = large ? (custom ? UserIconCacheArchive : IconCacheArchive)
                              : (custom ? UserSmallIconCacheArchive : SmallIconCacheArchive);
    std::string maskName = std::string(entry.Name) + "_Mask";
    CacheLock lock;
    unsigned char* colour = readExact(directory, entry.Name, colourPictureBytes(size), archive);
    unsigned char* mask = readExact(directory, maskName.c_str(), maskPictureBytes(size), archive);
    if (colour == nullptr || mask == nullptr) {
        std::free(colour);
        std::free(mask);
        return false;
    }
    if (large) {
        freeLargePair(entry);
        entry.LargeIcon = colour;
        entry.LargeIconMask = mask;
    } else {
        freeSmallPair(entry);
        entry.SmallIcon = colour;
        entry.SmallIconMask = mask;
    }
    return true;
}

void loadEntryIcons(ItemRecord& entry, const char* directory)
{
    if (directory == nullptr || directory[0] == '\0') {
        return;
    }
    if (entry.UserIcon != 0 && hasEntry(directory, entry.Name, UserIconCacheArchive)) {
        if (readIconPair(entry, directory, LargeIconSize, true)) {
            if (readIconPair(entry, directory, SmallIconSize, true)) {
                return;
            }
            freeLargePair(entry);
        }
    }
    if (!hasEntry(directory, entry.Name, IconCacheArchive)) {
        cacheIntoDirectory(directory, entry.FilePath, entry.Name, IconCacheArchive, SmallIconCacheArchive);
    }
    if (shareIconByExtension(entry, directory, LargeIconSize)) {
        shareIconByExtension(entry, directory, SmallIconSize);
        return;
    }
    readIconPair(entry, directory, LargeIconSize, false);
    readIconPair(entry, directory, SmallIconSize, false);
}

void freeEntryIcons(ItemRecord& entry)
{
    CacheLock lock;
    freeLargePair(entry);
    freeSmallPair(entry);
}

bool makeDisplayIcon(DisplayIcon& out, int32_t tab, int32_t position, bool small, bool noIcon)
{
    out = DisplayIcon{};
    ItemRecord* entry = itemAt(tab, position);
    if (entry == nullptr) {
        return false;
    }
    out.copy = *entry;
    out.entry = entry;
    if (noIcon || entry->Attribute == ItemMissingAttribute) {
        return true;
    }
    const int size = small ? SmallIconSize : LargeIconSize;
    const unsigned char* colour = small ? entry->SmallIcon : entry->LargeIcon;
    const unsigned char* mask = small ? entry->SmallIconMask : entry->LargeIconMask;
    if (colour != nullptr && mask != nullptr) {
        IconObjects objects;
        {
            CacheLock lock;
            objects = iconObjectsOf(colour, mask, size);
        }
        out.colour = objects.colour;
        out.mask = objects.mask;
        out.icon = objects.icon;
    } else {
        out.icon = shellIconOf(entry->FilePath, small);
    }
    out.copy.DisplayIcon = out.icon;
    return true;
}

void releaseDisplayIcon(DisplayIcon& icon)
{
    IconObjects objects{icon.colour, icon.mask, icon.icon};
    deleteIconObjects(objects);
    icon.colour = icon.mask = nullptr;
    icon.icon = nullptr;
    icon.copy.DisplayIcon = nullptr;
}

void installItemIconHooks()
{
    ItemIcons.attachIcons = attachIconsHook;
    ItemIcons.freeIcons = freeIconsHook;
    ItemIcons.afterClear = freeSharedIcons;
    ItemIcons.pathChanging = followEntryPathChange;
    ItemIcons.buildCacheKey = buildCacheKeyHook;
}
