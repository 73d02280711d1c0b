#include "cache/shared_icons.h"

#include "cache/cache_store.h"
#include "cache/picture_sizes.h"
#include "model/item_store.h"

#include <cstring>
#include <new>
#include <string>

SharedIcon SharedIconList;

namespace {
SharedIcon* findNode(const char* key)
{
    for (SharedIcon* node = &SharedIconList; node != nullptr; node = node->next) {
        if (node->key[0] != '\0' && std::strcmp(node->key, key) == 0) {
            return node;
        }
    }
    return nullptr;
}

struct NodePair {
    IconPicture* colour;
    IconPicture* mask;
};

NodePair pairOf(SharedIcon& node, int size)
{
    return size == LargeIconSize ? NodePair{&node.large, &node.largeMask} : NodePair{&node.small, &node.smallMask};
}

int archiveOf(int size)
{
    return size == LargeIconSize ? IconCacheArchive : SmallIconCacheArchive;
}

// An entry's pair of one size from archive 0 or 1; false unless both have their sizes.
bool readPair(const char* directory, const char* name, int size, IconPicture& colour, IconPicture& mask)
{
    const std::string maskName = std::string(name) + "_Mask";
    colour = shareEntryData(directory, name, static_cast<uint32_t>(colourPictureBytes(size)), archiveOf(size));
    mask = shareEntryData(directory, maskName.c_str(), static_cast<uint32_t>(maskPictureBytes(size)),
                          archiveOf(size));
    if (colour == nullptr || mask == nullptr) {
        colour.reset();
        mask.reset();
        return false;
    }
    return true;
}

// Fills the pairs the node does not have yet from this entry's pictures. A pair the node
// has stays: the node keeps the pictures of the first entry that had them.
void fillMissingPairs(SharedIcon& node, const char* directory, const char* name)
{
    for (int size : {LargeIconSize, SmallIconSize}) {
        NodePair pair = pairOf(node, size);
        if (*pair.colour == nullptr) {
            readPair(directory, name, size, *pair.colour, *pair.mask);
        }
    }
}

SharedIcon* makeNode(const char* key)
{
    SharedIcon* node = &SharedIconList;
    if (SharedIconList.key[0] != '\0') {
        node = new (std::nothrow) SharedIcon{};
        if (node == nullptr) {
            return nullptr;
        }
        node->next = SharedIconList.next;
        SharedIconList.next = node;
    }
    std::strncpy(node->key, key, IconKeyCapacity - 1);
    node->key[IconKeyCapacity - 1] = '\0';
    return node;
}

// Every entry that shares the node's old pictures of one size takes the new ones.
void renewSharers(int size, const IconPicture& old, const IconPicture& colour, const IconPicture& mask)
{
    const bool large = size == LargeIconSize;
    for (ItemRing& ring : Items.Rings) {
        ItemRecord* item = ring.Head;
        for (int32_t n = 0; n < ring.Count && item != nullptr; ++n, item = item->Next) {
            const bool shared = large ? item->LargeIconShared : item->SmallIconShared;
            IconPicture& itemColour = large ? item->LargeIcon : item->SmallIcon;
            if (shared && itemColour == old) {
                itemColour = colour;
                (large ? item->LargeIconMask : item->SmallIconMask) = mask;
            }
        }
    }
}
}

bool shareIconByExtension(ItemRecord& entry, const char* directory, int size)
{
    const bool folder = isFolderItem(entry);
    if (directory == nullptr || keepsOwnIcon(entry.Name, folder)) {
        return false;
    }
    char key[IconKeyCapacity];
    iconKeyOf(key, entry.Name, folder);
    if (key[0] == '\0') {
        // A name that ends with '.' has no type to share.
        return false;
    }
    CacheLock lock;
    SharedIcon* node = findNode(key);
    if (node == nullptr) {
        node = makeNode(key);
        if (node == nullptr) {
            return false;
        }
    }
    fillMissingPairs(*node, directory, entry.Name);
    NodePair pair = pairOf(*node, size);
    if (*pair.colour == nullptr) {
        return false;
    }
    if (size == LargeIconSize) {
        entry.LargeIcon = *pair.colour;
        entry.LargeIconMask = *pair.mask;
        entry.LargeIconShared = true;
    } else {
        entry.SmallIcon = *pair.colour;
        entry.SmallIconMask = *pair.mask;
        entry.SmallIconShared = true;
    }
    return true;
}

bool refreshSharedIcon(const char* key, const char* directory, const char* name)
{
    CacheLock lock;
    SharedIcon* node = key != nullptr ? findNode(key) : nullptr;
    if (node == nullptr || directory == nullptr || name == nullptr) {
        return false;
    }
    for (int size : {LargeIconSize, SmallIconSize}) {
        IconPicture colour;
        IconPicture mask;
        if (!readPair(directory, name, size, colour, mask)) {
            continue;
        }
        NodePair pair = pairOf(*node, size);
        const IconPicture old = *pair.colour;
        *pair.colour = colour;
        *pair.mask = mask;
        if (old != nullptr) {
            renewSharers(size, old, colour, mask);
        }
    }
    return true;
}

void freeSharedIcons()
{
    CacheLock lock;
    SharedIcon* node = SharedIconList.next;
    while (node != nullptr) {
        SharedIcon* next = node->next;
        delete node;
        node = next;
    }
    SharedIconList = SharedIcon{};
}

int sharedIconCount()
{
    CacheLock lock;
    int count = SharedIconList.key[0] != '\0' ? 1 : 0;
    for (SharedIcon* node = SharedIconList.next; node != nullptr; node = node->next) {
        ++count;
    }
    return count;
}
