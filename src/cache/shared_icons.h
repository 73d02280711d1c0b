#pragma once
// Entries of plain files of one type share one set of pictures in memory (key from
// iconKeyOf). The first node is static; later ones are inserted right after it. Nodes
// live until freeSharedIcons, which runs after every entry has been freed.
// All functions take the cache lock: entries are also added by the synchronisation workers.

#include "cache/icon_key.h"
#include "model/item_record.h"

#include <cstdint>

struct SharedIcon {
    char key[IconKeyCapacity];
    unsigned char* large;
    unsigned char* largeMask;
    unsigned char* small;
    unsigned char* smallMask;
    SharedIcon* next;
};

extern SharedIcon SharedIconList;

// Lends the entry the pictures of its type's node (made from this entry's own archive
// pictures when the key is new). False for folders and OwnIconExtensions files, and when
// the node has no pictures of that size.
bool shareIconByExtension(ItemRecord& entry, const char* directory, int size);

// Copies an entry's current pictures from archives 0 and 1 into the node with that key, so
// every entry of the type shows them. False when no node has the key.
bool refreshSharedIcon(const char* key, const char* directory, const char* name);

// True when `colour` is the large (or small) colour buffer of some node.
bool isSharedLargePicture(const unsigned char* colour);
bool isSharedSmallPicture(const unsigned char* colour);

// Frees all node buffers and allocated nodes, and empties the static node.
void freeSharedIcons();

// Number of nodes in use (the static one counts once it has a key); for tests.
int sharedIconCount();
