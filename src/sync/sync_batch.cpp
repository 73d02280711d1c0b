#include "sync/sync_batch.h"

#include <cstring>

#include "base/path_match.h"
#include "base/text.h"
#include "sync/tab_sync.h"

void planChange(const SyncChange& change, const char* base, const TabSyncSettings& settings,
                const SyncFileSystem& files, SyncBatch& batch)
{
    if (beyondSyncDepth(change, settings.TabSyncDirDeep)) {
        return;
    }
    char oldPath[PathCapacity];
    if (!joinSyncPath(oldPath, base, change.OldName)) {
        return;
    }
    switch (change.Action) {
    case SyncAdded:
        if (files.isDirectory != nullptr && files.isDirectory(oldPath, files.context)) {
            if (files.walkNewFolder != nullptr) {
                files.walkNewFolder(oldPath, batch, files.context);
            }
        } else if (newFileAccepted(oldPath, settings)) {
            batch.Steps.push_back({SyncStepKind::Register, false, oldPath, {}});
        }
        return;
    case SyncRemoved:
        batch.Steps.push_back(
            {SyncStepKind::Remove, matchExtension(oldPath, settings.TabSyncExtension) == 1, oldPath, {}});
        return;
    case SyncRenamedNew:
    case SyncMoved: {
        char newPath[PathCapacity];
        if (!joinSyncPath(newPath, base, change.NewName)) {
            return;
        }
        const bool folder = files.isDirectory != nullptr && files.isDirectory(newPath, files.context);
        batch.Steps.push_back({SyncStepKind::Rename, folder, oldPath, newPath});
        return;
    }
    default:
        return;
    }
}

void registerFoundFile(const char* dir, const char* fileName, bool filterMatched, void* context)
{
    SyncBatch* batch = static_cast<SyncBatch*>(context);
    if (batch == nullptr || batch->Settings == nullptr || dir == nullptr || fileName == nullptr ||
        !walkFileAccepted(batch->Settings->TabSyncFilterMode, filterMatched)) {
        return;
    }
    if (std::strlen(dir) + std::strlen(fileName) + 1 >= PathCapacity) {
        return;
    }
    char path[PathCapacity];
    if (joinPath(path, sizeof path, dir, fileName)) {
        batch->Steps.push_back({SyncStepKind::Register, false, path, {}});
    }
}
