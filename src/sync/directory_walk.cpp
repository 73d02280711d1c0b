#include "sync/directory_walk.h"

#include <windows.h>

#include <cstring>

#include "sync/tab_sync.h"

namespace {

void copyEntry(const WIN32_FIND_DATAA& found, WalkEntry* entry)
{
    static_assert(sizeof found.cFileName == WalkNameCapacity, "names are copied whole");
    std::memcpy(entry->name, found.cFileName, WalkNameCapacity);
    entry->name[WalkNameCapacity - 1] = '\0';
    entry->directory = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void* openListing(const char* pattern, WalkEntry* first, void*)
{
    WIN32_FIND_DATAA found;
    HANDLE listing = FindFirstFileA(pattern, &found);
    if (listing == INVALID_HANDLE_VALUE) {
        return nullptr;
    }
    copyEntry(found, first);
    return listing;
}

bool nextEntry(void* listing, WalkEntry* entry)
{
    WIN32_FIND_DATAA found;
    if (!FindNextFileA(static_cast<HANDLE>(listing), &found)) {
        return false;
    }
    copyEntry(found, entry);
    return true;
}

void closeListing(void* listing)
{
    FindClose(static_cast<HANDLE>(listing));
}

bool stopSet(void* context)
{
    return static_cast<const std::atomic<bool>*>(context)->load();
}

}

int walkDirectoryUntil(const char* dir, const char* extensions, const char* filter, int32_t depth,
                       WalkCallback callback, void* context, const std::atomic<bool>* stop)
{
    DirectoryLister lister;
    lister.open = openListing;
    lister.next = nextEntry;
    lister.close = closeListing;
    if (stop != nullptr) {
        lister.stopRequested = stopSet;
        lister.context = const_cast<std::atomic<bool>*>(stop);
    }
    return walkTree(lister, dir, extensions, filter, depth, callback, context);
}

int walkDirectory(const char* dir, const char* extensions, const char* filter, int32_t depth,
                  WalkCallback callback, void* context)
{
    return walkDirectoryUntil(dir, extensions, filter, depth, callback, context, nullptr);
}
