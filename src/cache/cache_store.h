#pragma once
// The five process-wide cache archives (index order of CacheArchiveIndex) and the entry
// operations the rest of the program uses on them.
//
// Thread safety: every function here takes the cache lock for its whole run, so the main
// thread and the synchronisation workers never change an archive at the same time. Code
// that works on CDirectory / CFile pointers itself, or reads pictures out of an archive in
// several steps, holds a CacheLock around all of it (the lock is recursive).

#include "base/program_paths.h"
#include "cache/archive.h"
#include "cache/archive_image.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern CArchive CacheArchives[CacheArchiveCount];
// Non-zero: the archive differs from its file and is written at the next save.
extern uint32_t CacheDirty[CacheArchiveCount];

void lockCaches();
void unlockCaches();

class CacheLock {
public:
    CacheLock() { lockCaches(); }
    ~CacheLock() { unlockCaches(); }
    CacheLock(const CacheLock&) = delete;
    CacheLock& operator=(const CacheLock&) = delete;
};

// The archive of an index, or none for an index of 5 or more.
CArchive* cacheArchive(int archive);

// All of these fail (false / 0) for a missing text, an index of 5 or more, an entry name
// of 0 or more than 511 bytes or a directory path of 512 bytes or more, and then change
// nothing. Every change that succeeds sets CacheDirty of its archive.
bool storeEntry(const char* directory, const char* name, const void* bytes, uint32_t size, int archive);
// Size of the entry, or 0 when it is missing or larger than `capacity`; copies the data
// when `destination` is given (a call without one asks for the size).
uint32_t readEntry(const char* directory, const char* name, void* destination, uint32_t capacity,
                   int archive);
// The entry's data without a copy when it holds exactly `size` bytes, else empty. The
// bytes stay as they are while the caller holds them, whatever happens to the entry.
std::shared_ptr<const uint8_t[]> shareEntryData(const char* directory, const char* name, uint32_t size,
                                                int archive);
bool replaceEntry(const char* directory, const char* name, const void* bytes, uint32_t size, int archive);
int renameEntry(const char* directory, const char* name, const char* newName, int archive);
bool copyEntry(int archive, const char* destinationDirectory, const char* sourceDirectory, const char* name);
bool moveEntry(int archive, const char* destinationDirectory, const char* sourceDirectory, const char* name);
// Removes the first entry of that name from the directory of that path.
bool dropEntry(const char* directory, const char* name, int archive);
bool hasEntry(const char* directory, const char* name, int archive);
// Removes a directory with its subtree / gives it a new name (1 to 255 bytes).
bool removeCacheDirectory(int archive, const char* directory);
bool renameCacheDirectory(int archive, const char* directory, const char* newName);
void clearArchive(int archive);

// A tab's folder "Cache\<tab>": renamed in archives 0, 1, 3 and 4 when the tab is renamed,
// removed from archives 0 and 1 when the tab is deleted (custom icons stay).
void renameTabCacheFolders(const char* oldTabName, const char* newTabName);
void dropTabCacheFolders(const char* tabName);

// Whole files. loadArchive adds the file's content to the archive; true (and the archive
// clean) only when every record was read. readArchiveFile tells the details.
bool saveArchive(const char* path, int archive);
bool loadArchive(const char* path, int archive);
ArchiveReadReport readArchiveFile(const char* path, int archive);
bool verifyArchiveFile(const char* path);

// The start-up load of one cache file: the file is read once and checksummed in one pass;
// a verified file is then loaded from that same buffer (the entries share it). A file that
// cannot be read or whose checksum differs is not loaded, but its bytes are kept, so that
// loadUnverifiedCacheFile can load them when the user asks for it without reading again.
struct CacheFileLoad {
    bool read = false;      // the whole file was read
    bool verified = false;  // and its stored checksum matches its content
    ArchiveReadReport report;  // of the load of a verified file
    std::shared_ptr<uint8_t[]> image;  // the bytes of a file that was read but not verified
    size_t size = 0;
};
CacheFileLoad loadCacheFile(const char* path, int archive);
ArchiveReadReport loadUnverifiedCacheFile(CacheFileLoad& file, int archive);

// What each archive accepts at load: icon pictures in their exact sizes, valid region data.
bool acceptsCacheEntry(int archive, const uint8_t* data, uint32_t size);
