#pragma once
// What the worker found in one burst of changes, as steps the main thread applies to the
// tab's entries in order. The worker reads only the file system; every step that looks at
// or changes entries waits for the main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "model/tab_record.h"
#include "sync/sync_rules.h"

enum class SyncStepKind : uint8_t {
    Register,  // register Path (the tab's duplicate rule applies)
    Remove,    // a removed path: the entries directly in that folder, else its own entry
    Rename,    // Path is now NewPath (a renamed or moved file or folder)
};

struct SyncStep {
    SyncStepKind Kind = SyncStepKind::Register;
    // Remove: the path's extension is listed (only then is a file entry removed).
    // Rename: NewPath is a folder (the entries in it move along).
    bool Flag = false;
    std::string Path;
    std::string NewPath;
};

struct SyncBatch {
    int32_t Slot = -1;
    uint32_t Generation = 0;           // the start of the slot's watcher that found it
    const TabSyncSettings* Settings = nullptr;  // the watcher's copy, read by registerFoundFile
    std::vector<SyncStep> Steps;
};

// What the worker may ask of the file system while planning.
struct SyncFileSystem {
    bool (*isDirectory)(const char* path, void* context) = nullptr;
    // Walks a new folder with the settings' extensions, filter and depth, handing each file
    // to registerFoundFile with the batch as its context.
    void (*walkNewFolder)(const char* folder, SyncBatch& batch, void* context) = nullptr;
    void* context = nullptr;
};

// Turns one paired change into steps of the batch: the depth, the 513-byte limit of the
// joined paths, a new folder walked, a new file tested against extensions and filter.
// Modified records and unpaired old names give nothing.
void planChange(const SyncChange& change, const char* base, const TabSyncSettings& settings,
                const SyncFileSystem& files, SyncBatch& batch);
