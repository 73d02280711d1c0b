#pragma once
// Tab background bitmaps and their window regions, with the region cache (archive 2):
// directory "Cache\RgnDir\" + the bitmap's folder, entry = its file name, content = the
// region's RGNDATA block. Two tabs with the same bitmap share one entry.

#include <windows.h>

#include "cache/bitmap_holder.h"

#include <cstdint>

// Region-cache directory and entry name of a bitmap path (taken as it is); false when the
// directory would reach 513 bytes.
bool regionCacheKey(const char* bitmapPath, char (&directory)[PathCapacity], char (&fileName)[PathCapacity]);

// Stores the region's data under that directory and name; the result of storeEntry, false
// without a region or memory.
bool storeRegion(const char* directory, const char* fileName, HRGN region);

// Loads a tab's background into its holder (TabRecords[tab].Background): the absolute path
// first and the relative one second, the other way round when running from a CD-ROM. With
// `regionWanted` the holder also gets its region, from the cache when it holds one, else
// computed (and stored when "UseCache" is on). The cache key is always the expanded
// `path`, whichever of the two was loaded; a path whose expansion does not fit gets no
// entry. 1 when the bitmap was loaded.
int loadTabBackground(const char* path, const char* relative, int32_t tab, bool regionWanted);

// The tab's holder shows the bitmap loaded for `path` (compared by the expanded path).
bool tabShowsBitmap(int32_t tab, const char* path);

// The tab stops using the bitmap of `path`: its cache entry is removed unless another tab
// shows the same bitmap, and when the tab's holder still shows it, the holder's region is
// deleted (the bitmap stays loaded). A holder that shows another bitmap keeps its region.
void dropRegionCacheEntry(int32_t tab, const char* path);

// The layer view's change detector over the first (bits per pixel / 8) x 1024 bytes.
uint32_t layerImageHash(const CBitmapDC& holder);

// Puts the holder functions into the tab records' hooks.
void installTabBackgroundHooks();
