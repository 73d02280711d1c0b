// TEMPORARY stand-in for the sync engine so that the dialogs build and run before the
// watcher lands: a slot "syncs" while its folder exists, and the walk lists the tree with
// FindFirstFileA. Goes away once the engine's own definitions are in.
#include <windows.h>

#include <cstring>

#include "base/path_expand.h"
#include "base/path_match.h"
#include "base/text.h"
#include "model/tab_record.h"
#include "sync/tab_sync.h"

namespace {
bool Syncing[TabSyncSlots];
}

void loadDirectoryChangeFunctions() {}
void freeDirectoryChangeFunctions() {}

bool startTabSync(int32_t slot)
{
    if (slot < 0 || slot >= TabSyncSlots) {
        return false;
    }
    char folder[TabTextCapacity];
    const TabSyncSettings& sync = TabRecords[slot].Sync;
    if (expandEnvironmentPath(folder, sizeof folder, sync.TabSyncDirPath, TabTextCapacity - 1) != 0) {
        return false;
    }
    DWORD attributes = GetFileAttributesA(folder);
    Syncing[slot] = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return Syncing[slot];
}

void stopTabSync(int32_t slot)
{
    if (slot >= 0 && slot < TabSyncSlots) {
        Syncing[slot] = false;
    }
}

bool isTabSyncing(int32_t slot)
{
    return slot >= 0 && slot < TabSyncSlots && Syncing[slot];
}

void startSyncAtStartup() {}

void stopAllTabSync()
{
    std::memset(Syncing, 0, sizeof Syncing);
}

int walkDirectory(const char* dir, const char* extensions, const char* filter, int32_t depth,
                  WalkCallback callback, void* context)
{
    if (callback == nullptr || dir == nullptr) {
        return 0;
    }
    char pattern[TabTextCapacity + 4];
    if (!joinPath(pattern, sizeof pattern, dir, "*.*")) {
        return 0;
    }
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) {
        return 0;
    }
    int count = 0;
    do {
        if (std::strcmp(found.cFileName, ".") == 0 || std::strcmp(found.cFileName, "..") == 0) {
            continue;
        }
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
            char inner[TabTextCapacity];
            if (depth != 1 && joinPath(inner, sizeof inner, dir, found.cFileName)) {
                count += walkDirectory(inner, extensions, filter, depth - 1, callback, context);
            }
        } else if (extensions != nullptr && extensions[0] != '\0' && matchExtension(found.cFileName, extensions)) {
            callback(dir, found.cFileName, filter != nullptr && matchFilter(found.cFileName, filter) == 1, context);
            ++count;
        }
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return count;
}

void registerFoundFile(const char*, const char*, bool, void*) {}
