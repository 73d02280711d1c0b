#include "cache/icon_maintenance.h"

#include "base/program_paths.h"
#include "base/text.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"

#include <cstring>
#include <string>

namespace {
// Name + "_Mask", or "" when the companion would not fit a path buffer.
std::string maskNameOf(const char* name)
{
    return std::strlen(name) + 5 < PathCapacity ? std::string(name) + "_Mask" : std::string();
}

size_t folderLength(const char* path)
{
    long cut = findLastChar(path, '\\');
    return cut < 0 ? 0 : static_cast<size_t>(cut);
}

void transfer(int archive, const char* to, const char* from, const char* name, bool move)
{
    std::string mask = maskNameOf(name);
    auto step = move ? moveEntry : copyEntry;
    CacheLock lock;
    step(archive, to, from, name);
    if (!mask.empty()) {
        step(archive, to, from, mask.c_str());
    }
}

void transferToTab(int32_t sourceTab, int32_t destinationTab, const char* path, const char* name, bool move)
{
    char from[PathCapacity];
    char to[PathCapacity];
    if (path == nullptr || name == nullptr || !entryIconDirectory(from, sourceTab, path) ||
        !entryIconDirectory(to, destinationTab, path)) {
        return;
    }
    for (int archive : {IconCacheArchive, SmallIconCacheArchive, UserIconCacheArchive, UserSmallIconCacheArchive}) {
        transfer(archive, to, from, name, move);
    }
}
}

bool sameFolder(const char* a, const char* b)
{
    size_t n = folderLength(a);
    return n == folderLength(b) && std::memcmp(a, b, n) == 0;
}

void renameEntryIcons(int32_t tab, const char* oldPath, const char* oldName, const char* newName)
{
    char directory[PathCapacity];
    if (oldName == nullptr || newName == nullptr || !entryIconDirectory(directory, tab, oldPath)) {
        return;
    }
    std::string oldMask = maskNameOf(oldName);
    std::string newMask = maskNameOf(newName);
    CacheLock lock;
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        renameEntry(directory, oldName, newName, archive);
        if (!oldMask.empty() && !newMask.empty()) {
            renameEntry(directory, oldMask.c_str(), newMask.c_str(), archive);
        }
    }
}

void moveEntryIconsToFolder(int32_t tab, const char* oldPath, const char* newPath, const char* newName)
{
    char from[PathCapacity];
    char to[PathCapacity];
    if (oldPath == nullptr || newPath == nullptr || newName == nullptr || sameFolder(oldPath, newPath) ||
        !entryIconDirectory(from, tab, oldPath) || !entryIconDirectory(to, tab, newPath)) {
        return;
    }
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        transfer(archive, to, from, newName, true);
    }
}

void moveEntryIconsToTab(int32_t sourceTab, int32_t destinationTab, const char* path, const char* name)
{
    transferToTab(sourceTab, destinationTab, path, name, true);
}

void copyEntryIconsToTab(int32_t sourceTab, int32_t destinationTab, const char* path, const char* name)
{
    transferToTab(sourceTab, destinationTab, path, name, false);
}

void dropEntryIcons(int32_t tab, const char* path, const char* name)
{
    char directory[PathCapacity];
    if (name == nullptr || !entryIconDirectory(directory, tab, path)) {
        return;
    }
    std::string mask = maskNameOf(name);
    CacheLock lock;
    if (!hasEntry(directory, name, IconCacheArchive)) {
        return;
    }
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        dropEntry(directory, name, archive);
        if (!mask.empty()) {
            dropEntry(directory, mask.c_str(), archive);
        }
    }
}

void followEntryPathChange(int32_t tab, const ItemRecord& stored, const ItemFields& updated)
{
    if (!sameFolder(stored.FilePath, updated.FilePath)) {
        moveEntryIconsToFolder(tab, stored.FilePath, updated.FilePath, updated.Name);
    } else if (std::strcmp(stored.Name, updated.Name) != 0) {
        renameEntryIcons(tab, stored.FilePath, stored.Name, updated.Name);
    }
}
