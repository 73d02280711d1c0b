#include "cache/shared_icons.h"

#include "cache/cache_store.h"
#include "cache/picture_sizes.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

SharedIcon SharedIconList = {};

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

// Reads one picture of exactly `bytes` bytes into a new buffer, or null.
unsigned char* readPicture(const char* directory, const char* name, size_t bytes, int archive)
{
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes));
    if (buffer != nullptr &&
        readEntry(directory, name, buffer, static_cast<uint32_t>(bytes), archive) != bytes) {
        std::free(buffer);
        buffer = nullptr;
    }
    return buffer;
}

// Fills a pair the node does not have yet. A pair the node has is never replaced here:
// entries borrow its buffers.
void fillMissingPair(unsigned char*& colour, unsigned char*& mask, const char* directory, const char* name,
                     int size, int archive)
{
    if (colour != nullptr) {
        return;
    }
    std::string maskName = std::string(name) + "_Mask";
    unsigned char* c = readPicture(directory, name, colourPictureBytes(size), archive);
    unsigned char* m = readPicture(directory, maskName.c_str(), maskPictureBytes(size), archive);
    if (c == nullptr || m == nullptr) {
        std::free(c);
        std::free(m);
        return;
    }
    colour = c;
    mask = m;
}

void fillMissingPairs(SharedIcon& node, const char* directory, const char* name)
{
    fillMissingPair(node.large, node.largeMask, directory, name, LargeIconSize, IconCacheArchive);
    fillMissingPair(node.small, node.smallMask, directory, name, SmallIconSize, SmallIconCacheArchive);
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

void freeBuffers(SharedIcon& node)
{
    std::free(node.large);
    std::free(node.largeMask);
    std::free(node.small);
    std::free(node.smallMask);
    node.large = node.largeMask = node.small = node.smallMask = nullptr;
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
    // A node whose first reads failed takes the pictures of the next entry that has them.
    fillMissingPairs(*node, directory, entry.Name);
    unsigned char* colour = size == LargeIconSize ? node->large : node->small;
    unsigned char* mask = size == LargeIconSize ? node->largeMask : node->smallMask;
    if (colour == nullptr) {
        return false;
    }
    if (size == LargeIconSize) {
        entry.LargeIcon = colour;
        entry.LargeIconMask = mask;
    } else {
        entry.SmallIcon = colour;
        entry.SmallIconMask = mask;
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
    // Copied into the existing buffers, which the entries of the type keep pointing at.
    std::string maskName = std::string(name) + "_Mask";
    struct Part {
        unsigned char* buffer;
        const char* entryName;
        size_t bytes;
        int archive;
    } parts[] = {
        {node->large, name, colourPictureBytes(LargeIconSize), IconCacheArchive},
        {node->largeMask, maskName.c_str(), maskPictureBytes(LargeIconSize), IconCacheArchive},
        {node->small, name, colourPictureBytes(SmallIconSize), SmallIconCacheArchive},
        {node->smallMask, maskName.c_str(), maskPictureBytes(SmallIconSize), SmallIconCacheArchive},
    };
    for (const Part& part : parts) {
        if (part.buffer != nullptr && readEntry(directory, part.entryName, nullptr, 0, part.archive) == part.bytes) {
            readEntry(directory, part.entryName, part.buffer, static_cast<uint32_t>(part.bytes), part.archive);
        }
    }
    return true;
}

bool isSharedLargePicture(const unsigned char* colour)
{
    CacheLock lock;
    for (SharedIcon* node = &SharedIconList; colour != nullptr && node != nullptr; node = node->next) {
        if (node->large == colour) {
            return true;
        }
    }
    return false;
}

bool isSharedSmallPicture(const unsigned char* colour)
{
    CacheLock lock;
    for (SharedIcon* node = &SharedIconList; colour != nullptr && node != nullptr; node = node->next) {
        if (node->small == colour) {
            return true;
        }
    }
    return false;
}

void freeSharedIcons()
{
    CacheLock lock;
    SharedIcon* node = SharedIconList.next;
    while (node != nullptr) {
        SharedIcon* next = node->next;
        freeBuffers(*node);
        delete node;
        node = next;
    }
    freeBuffers(SharedIconList);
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
