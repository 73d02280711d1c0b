#pragma once
// The icon pictures of an entry as the icon archives hold them. An entry holds the archives'
// own bytes (a slice of a loaded cache file, or the block of an archive entry), never a
// copy: holding them keeps them alive and unchanged, also when the archive drops or
// replaces the entry meanwhile. Nothing here asks the shell (entry_icons.h does).
// All functions take the cache lock: entries are also added by the synchronisation workers.

#include "model/item_record.h"

// One size's colour and mask from archive 0/1 (3/4 with `custom`), attached as the entry's
// own pair; false (the entry keeps what it had) unless both have their exact sizes.
bool readIconPair(ItemRecord& entry, const char* directory, int size, bool custom);

// The custom pictures of an entry whose UserIcon is set, when archives 3 and 4 hold both
// sizes; false (nothing changes) otherwise.
bool attachCustomIcons(ItemRecord& entry, const char* directory);

// The file type's shared pictures where the type shares, else the entry's own pictures
// from archives 0 and 1 (a size that is missing there stays empty).
void attachStandardIcons(ItemRecord& entry, const char* directory);

// What the archives hold for an entry: its custom pictures, else the standard ones.
// This is how an entry gets its pictures once they are in the archives.
void attachCachedIcons(ItemRecord& entry, const char* directory);

// Lets go of the entry's pictures and empties the fields.
void freeEntryIcons(ItemRecord& entry);
