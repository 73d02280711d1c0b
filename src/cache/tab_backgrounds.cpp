#include "cache/tab_backgrounds.h"

#include "base/path_expand.h"
#include "base/path_match.h"
#include "base/run_mode.h"
#include "cache/cache_paths.h"
#include "cache/cache_store.h"
#include "cache/checksum.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "settings/system_settings.h"
#include "win/scoped_win.h"

#include <cstring>
#include <new>
#include <vector>

namespace {
CBitmapRgnDC* holderOf(int32_t tab)
{
    return isTabSlot(tab) ? TabRecords[tab].Background : nullptr;
}

// The path to open: %NAME% references expanded (the cache key is built from the same text).
bool expandedPath(const char* path, char (&out)[PathCapacity])
{
    return path != nullptr && path[0] != '\0' &&
           expandEnvironmentPath(out, sizeof out, path, std::strlen(path)) == 0 && out[0] != '\0';
}

bool loadFromRelative(CBitmapRgnDC& holder, HDC reference, const char* relative)
{
    char absolute[PathCapacity];
    char fileName[PathCapacity];
    if (relative == nullptr || relative[0] == '\0' ||
        resolveRelativePath(relative, absolute, fileName) == 0) {
        return false;
    }
    return holder.loadBitmap(reference, absolute) != 0;
}

bool loadEitherPath(CBitmapRgnDC& holder, HDC reference, const char* path, const char* relative)
{
    char absolute[PathCapacity];
    bool haveAbsolute = expandedPath(path, absolute);
    if (hasRunMode(OnCdRomDrive)) {
        return loadFromRelative(holder, reference, relative) ||
               (haveAbsolute && holder.loadBitmap(reference, absolute) != 0);
    }
    return (haveAbsolute && holder.loadBitmap(reference, absolute) != 0) ||
           loadFromRelative(holder, reference, relative);
}

// The holder shows the bitmap loaded under that (expanded) key.
bool showsKey(const CBitmapRgnDC* holder, const char* key)
{
    return holder != nullptr && holder->hasBitmap() && holder->RegionKey[0] != '\0' &&
           comparePathNoCase(holder->RegionKey, key) == 0;
}

CBitmapRgnDC* createHolder()
{
    return new (std::nothrow) CBitmapRgnDC;
}

void destroyHolder(CBitmapRgnDC* holder)
{
    delete holder;
}

void emptyHolder(CBitmapRgnDC* holder)
{
    if (holder != nullptr) {
        holder->releaseAll();
    }
}

void loadHolder(CBitmapRgnDC*, int32_t slot, const char* path, const char* relative, int32_t useRegion)
{
    loadTabBackground(path, relative, slot, useRegion != 0);
}
}

bool regionCacheKey(const char* bitmapPath, char (&directory)[PathCapacity], char (&fileName)[PathCapacity])
{
    if (bitmapPath == nullptr || cacheDirectoryPath(directory, "Cache\\RgnDir", bitmapPath) == 0) {
        return false;
    }
    return copyText(fileName, sizeof fileName, fileNameOfPath(bitmapPath)) && fileName[0] != '\0';
}

bool storeRegion(const char* directory, const char* fileName, HRGN region)
{
    if (region == nullptr) {
        return false;
    }
    DWORD size = GetRegionData(region, 0, nullptr);
    if (size == 0) {
        return false;
    }
    std::vector<uint8_t> data;
    try {
        data.resize(size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (GetRegionData(region, size, reinterpret_cast<RGNDATA*>(data.data())) == 0) {
        return false;
    }
    return storeEntry(directory, fileName, data.data(), size, RegionCacheArchive);
}

int loadTabBackground(const char* path, const char* relative, int32_t tab, bool regionWanted)
{
    CBitmapRgnDC* holder = holderOf(tab);
    if (holder == nullptr || path == nullptr) {
        return 0;
    }
    bool loaded = false;
    {
        // The picture is made compatible with the display, which every window on it shares.
        ScopedWindowDc reference(nullptr);
        holder->releaseAll();
        loaded = loadEitherPath(*holder, reference.get(), path, relative);
    }
    if (!loaded) {
        return 0;
    }
    char key[PathCapacity];
    const bool keyed = expandedPath(path, key);
    if (keyed) {
        std::memcpy(holder->RegionKey, key, sizeof key);
    }
    if (!regionWanted) {
        return 1;
    }

    char directory[PathCapacity];
    char fileName[PathCapacity];
    if (!keyed || !regionCacheKey(key, directory, fileName)) {
        holder->makeRegion(-1);
        return 1;
    }
    {
        CacheLock lock;
        CDirectory* d = CacheArchives[RegionCacheArchive].findDirectory(directory);
        CFile* entry = d != nullptr ? d->findEntry(fileName) : nullptr;
        if (entry != nullptr) {
            holder->adoptRegion(regionFromData(entry->data(), entry->size()));
            return 1;
        }
    }
    if (holder->makeRegion(-1) != 0 && SystemSettings.useCache != 0) {
        storeRegion(directory, fileName, holder->Region);
    }
    return 1;
}

bool tabShowsBitmap(int32_t tab, const char* path)
{
    char key[PathCapacity];
    return expandedPath(path, key) && showsKey(holderOf(tab), key);
}

void dropRegionCacheEntry(int32_t tab, const char* path)
{
    char key[PathCapacity];
    if (!isTabSlot(tab) || !expandedPath(path, key)) {
        return;
    }
    bool otherUser = false;
    for (int32_t i = 0; i < TabSlotCount; ++i) {
        if (i != tab && showsKey(holderOf(i), key)) {
            otherUser = true;
        }
    }
    char directory[PathCapacity];
    char fileName[PathCapacity];
    if (!otherUser && regionCacheKey(key, directory, fileName)) {
        dropEntry(directory, fileName, RegionCacheArchive);
    }
    if (showsKey(holderOf(tab), key)) {
        holderOf(tab)->release();
    }
}

uint32_t layerImageHash(const CBitmapDC& holder)
{
    if (holder.Bits == nullptr || holder.BitmapDesc.bmBitsPixel < 8) {
        return 0;
    }
    size_t bytes = static_cast<size_t>(holder.BitmapDesc.bmBitsPixel / 8) * 1024;
    size_t available = static_cast<size_t>(holder.BitmapDesc.bmWidthBytes) *
                       static_cast<size_t>(holder.BitmapDesc.bmHeight < 0 ? -holder.BitmapDesc.bmHeight
                                                                         : holder.BitmapDesc.bmHeight);
    return checksumBytes(holder.Bits, bytes < available ? bytes : available);
}

void installTabBackgroundHooks()
{
    TabBackgrounds.create = createHolder;
    TabBackgrounds.destroy = destroyHolder;
    TabBackgrounds.release = emptyHolder;
    TabBackgrounds.load = loadHolder;
}
