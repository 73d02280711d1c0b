#pragma once
// Icon pictures of entries: attached when an entry is added, freed with it, drawn through a
// working copy, and carried along when the entry is renamed, moved, copied or deleted.
// An entry's archive directory is "Cache\" + tab name + "\" + the folder of its FilePath;
// the colour picture is named after the entry's Name, the mask Name + "_Mask".

#include <windows.h>

#include "base/text.h"
#include "cache/entry_pictures.h"
#include "cache/icon_pictures.h"
#include "model/item_record.h"
#include "model/tab_slots.h"

#include <cstdint>

// The archive directory of an entry of a tab (named after the strip's tab); false when it
// cannot be built.
bool entryIconDirectory(char (&directory)[PathCapacity], int32_t tab, const char* filePath);

// Fetches the file's icon from the shell into the archives: the large pair (32) and then,
// only when that worked, the small pair (16). Returns the small pair's result; copies the
// directory out when `directoryOut` is given.
bool cacheEntryIcons(char* directoryOut, int32_t tab, const char* filePath, const char* name,
                     int largeArchive, int smallArchive);

// Attaches pictures to a new entry (custom ones first when UserIcon is set; fetched from the
// shell when the archive lacks them, or left to the icon fetcher while it takes requests;
// shared by type where the type allows). Without a directory nothing is attached and the
// entry is drawn from the shell. Pictures already in the archives are attached with
// attachCachedIcons (entry_pictures.h).
void loadEntryIcons(ItemRecord& entry, const char* directory);

// The drawable working copy of an entry. The caller releases it with releaseDisplayIcon
// once it has drawn, before it asks for the next one.
struct DisplayIcon {
    ItemRecord copy;
    ItemRecord* entry = nullptr;
    HBITMAP colour = nullptr;
    HBITMAP mask = nullptr;
    HICON icon = nullptr;
    // The objects were made for this drawing only (the shell's icon of an entry without
    // pictures) and go with the release; otherwise they are the kept ones of its pictures.
    bool owned = false;
};
// False when the entry does not exist. With `noIcon`, for a missing file, or while the icon
// fetcher still works on the entry's pictures, no objects are given; otherwise they are the
// kept objects of the entry's pictures (made the first time they are drawn), or the shell's
// icon when the entry has no pictures of that size.
bool makeDisplayIcon(DisplayIcon& out, int32_t tab, int32_t position, bool small, bool noIcon);
void releaseDisplayIcon(DisplayIcon& icon);

// Puts the icon functions into the item store's hooks.
void installItemIconHooks();
