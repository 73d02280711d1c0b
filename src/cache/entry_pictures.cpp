#include "cache/entry_pictures.h"

#include "cache/cache_store.h"
#include "cache/picture_sizes.h"
#include "cache/shared_icons.h"

#include <string>

namespace {
struct PicturePair {
    IconPicture colour;
    IconPicture mask;
};

int archiveOf(int size, bool custom)
{
    if (size == LargeIconSize) {
        return custom ? UserIconCacheArchive : IconCacheArchive;
    }
    return custom ? UserSmallIconCacheArchive : SmallIconCacheArchive;
}

// Both pictures of one size, or an empty pair unless both have their exact sizes.
PicturePair cachedPair(const char* directory, const char* name, int size, bool custom)
{
    const int archive = archiveOf(size, custom);
    const std::string maskName = std::string(name) + "_Mask";
    PicturePair pair{shareEntryData(directory, name, static_cast<uint32_t>(colourPictureBytes(size)), archive),
                     shareEntryData(directory, maskName.c_str(), static_cast<uint32_t>(maskPictureBytes(size)),
                                    archive)};
    if (pair.colour == nullptr || pair.mask == nullptr) {
        return {};
    }
    return pair;
}

void attachOwnPair(ItemRecord& entry, int size, PicturePair pair)
{
    if (size == LargeIconSize) {
        entry.LargeIcon = std::move(pair.colour);
        entry.LargeIconMask = std::move(pair.mask);
        entry.LargeIconShared = false;
    } else {
        entry.SmallIcon = std::move(pair.colour);
        entry.SmallIconMask = std::move(pair.mask);
        entry.SmallIconShared = false;
    }
}
}

bool readIconPair(ItemRecord& entry, const char* directory, int size, bool custom)
{
    if (directory == nullptr) {
        return false;
    }
    CacheLock lock;
    PicturePair pair = cachedPair(directory, entry.Name, size, custom);
    if (pair.colour == nullptr) {
        return false;
    }
    attachOwnPair(entry, size, std::move(pair));
    return true;
}

bool attachCustomIcons(ItemRecord& entry, const char* directory)
{
    if (entry.UserIcon == 0 || directory == nullptr) {
        return false;
    }
    CacheLock lock;
    PicturePair large = cachedPair(directory, entry.Name, LargeIconSize, true);
    PicturePair small = cachedPair(directory, entry.Name, SmallIconSize, true);
    if (large.colour == nullptr || small.colour == nullptr) {
        return false;
    }
    attachOwnPair(entry, LargeIconSize, std::move(large));
    attachOwnPair(entry, SmallIconSize, std::move(small));
    return true;
}

void attachStandardIcons(ItemRecord& entry, const char* directory)
{
    if (directory == nullptr) {
        return;
    }
    CacheLock lock;
    if (shareIconByExtension(entry, directory, LargeIconSize)) {
        shareIconByExtension(entry, directory, SmallIconSize);
        return;
    }
    readIconPair(entry, directory, LargeIconSize, false);
    readIconPair(entry, directory, SmallIconSize, false);
}

void attachCachedIcons(ItemRecord& entry, const char* directory)
{
    if (!attachCustomIcons(entry, directory)) {
        attachStandardIcons(entry, directory);
    }
}

void freeEntryIcons(ItemRecord& entry)
{
    CacheLock lock;
    entry.LargeIcon.reset();
    entry.LargeIconMask.reset();
    entry.SmallIcon.reset();
    entry.SmallIconMask.reset();
    entry.LargeIconShared = false;
    entry.SmallIconShared = false;
}
