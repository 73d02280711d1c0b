#pragma once
// Icon pictures of entries: attached when an entry is added, freed with it, drawn through a
// working copy, and carried along when the entry is renamed, moved, copied or deleted.
// An entry's archive directory is "Cache\" + tab name + "\" + the folder of its FilePath;
// the colour picture is named after the entry's Name, the mask Name + "_Mask".

#include <windows.h>

#include "base/text.h"
#include "cache/icon_pictures.h"
#include "model/item_record.h"
#include "model/tab_slots.h"

#include <cstdint>

// Where tab names come from (the tab strip by default; tests put their own here).
using TabNameSource = bool (*)(int32_t tab, char (&name)[TabNameCapacity]);
extern TabNameSource TabNameSourceInUse;

// The archive directory of an entry of a tab; false when it cannot be built.
bool entryIconDirectory(char (&directory)[PathCapacity], int32_t tab, const char* filePath);

// Fetches the file's icon from the shell into the archives: the large pair (32) and then,
// only when that worked, the small pair (16). Returns the small pair's result; copies the
// directory out when `directoryOut` is given.
bool cacheEntryIcons(char* directoryOut, int32_t tab, const char* filePath, const char* name,
                     int largeArchive, int smallArchive);

// Attaches pictures to a new entry (custom ones first when UserIcon is set; fetched from the
// shell when the archive lacks them; shared by type where the type allows). Without a
// directory nothing is attached and the entry is drawn from the shell.
void loadEntryIcons(ItemRecord& entry, const char* directory);
// Reads one size's colour and mask from archive 0/1 (3/4 with `custom`) into new buffers
// and attaches them; false (nothing attached) unless both have their exact sizes.
bool readIconPair(ItemRecord& entry, const char* directory, int size, bool custom);
// Frees the pictures the entry owns (never borrowed ones) and empties the fields.
void freeEntryIcons(ItemRecord& entry);

// The drawable working copy of an entry. The caller releases it with releaseDisplayIcon.
struct DisplayIcon {
    ItemRecord copy;
    ItemRecord* entry = nullptr;
    HBITMAP colour = nullptr;
    HBITMAP mask = nullptr;
    HICON icon = nullptr;
};
// False when the entry does not exist. With `noIcon`, or for a missing file, no objects are
// made; otherwise they come from the entry's pictures, or from the shell when it has none.
bool makeDisplayIcon(DisplayIcon& out, int32_t tab, int32_t position, bool small, bool noIcon);
void releaseDisplayIcon(DisplayIcon& icon);

// Puts the icon functions into the item store's hooks.
void installItemIconHooks();
