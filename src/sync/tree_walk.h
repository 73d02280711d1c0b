#pragma once
// The directory walk over any lister (the system's in the program, a hand-made tree in the
// tests): which folders are entered, which files are handed on, and the path limits that
// make a tree linking back to a parent end.

#include <cstddef>
#include <cstdint>

// Called for every matching file a walk finds: the folder (no trailing "\" unless it is a
// root like "C:\"), the file name, whether matchFilter held for the file name alone, and
// the caller's context.
using WalkCallback = void (*)(const char* dir, const char* fileName, bool filterMatched, void* context);

constexpr size_t WalkPatternCapacity = 517;  // 512-byte folder + "\*.*" + terminator
constexpr size_t WalkNameCapacity = 260;

struct WalkEntry {
    char name[WalkNameCapacity];
    bool directory;
};

struct DirectoryLister {
    // Starts listing pattern with its first entry; null when nothing matches.
    void* (*open)(const char* pattern, WalkEntry* first, void* context) = nullptr;
    bool (*next)(void* listing, WalkEntry* entry) = nullptr;
    void (*close)(void* listing) = nullptr;
    // Asked before every entry; true ends the walk with what was counted so far (may be null).
    bool (*stopRequested)(void* context) = nullptr;
    void* context = nullptr;
};

// Builds the listing pattern of dir into pattern (WalkPatternCapacity bytes): dir + "*.*"
// when dir ends with "\", else dir + "\*.*". False when dir is longer than 512 bytes.
bool walkPattern(char* pattern, const char* dir);

// Walks dir: folders are entered while depth is not 1 (depth <= 0: no limit; n >= 2: n - 1
// further levels) and the joined path stays below 513 bytes; files whose name matches
// extensions go to the callback. Returns the number of files handed on.
int walkTree(const DirectoryLister& lister, const char* dir, const char* extensions, const char* filter,
             int32_t depth, WalkCallback callback, void* context);
