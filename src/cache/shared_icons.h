#pragma once
// Entries of plain files of one type share one set of pictures in memory (key from
// iconKeyOf). The first node is static; later ones are inserted right after it. Nodes
// live until freeSharedIcons, which runs after every entry has been freed. An entry that
// takes a node's pair is marked as sharing it (LargeIconShared / SmallIconShared) and holds
// the pictures itself, so the node never frees what an entry still uses.
// All functions take the cache lock: entries are also added by the synchronisation workers.

#include "cache/icon_key.h"
#include "model/item_record.h"

struct SharedIcon {
    char key[IconKeyCapacity] = {};
    IconPicture large;
    IconPicture largeMask;
    IconPicture small;
    IconPicture smallMask;
    SharedIcon* next = nullptr;
};

extern SharedIcon SharedIconList;

// Lends the entry the pictures of its type's node (made from this entry's own archive
// pictures when the key is new; a pair the node lacks is taken from the first entry that
// has it). False for folders and OwnIconExtensions files, and when the node has no
// pictures of that size.
bool shareIconByExtension(ItemRecord& entry, const char* directory, int size);

// Gives the node with that key the entry's current pictures from archives 0 and 1 (each
// size whose colour and mask are there in their exact sizes), and every entry that shares
// the node's pictures the new ones. False when no node has the key.
bool refreshSharedIcon(const char* key, const char* directory, const char* name);

// Lets go of all node pictures, deletes the allocated nodes and empties the static one.
void freeSharedIcons();

// Number of nodes in use (the static one counts once it has a key); for tests.
int sharedIconCount();
