#include "cache/cache_store.h"

#include "base/le_bytes.h"
#include "base/safe_file.h"
#include "cache/region_data.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

CArchive CacheArchives[CacheArchiveCount];
uint32_t CacheDirty[CacheArchiveCount];

namespace {
std::recursive_mutex& cacheMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

bool usablePath(const char* path)
{
    return path != nullptr && std::strlen(path) < ArchiveTextLimit;
}

bool usableName(const char* name)
{
    if (name == nullptr) {
        return false;
    }
    size_t n = std::strlen(name);
    return n > 0 && n < ArchiveTextLimit;
}

void markDirty(int archive)
{
    CacheDirty[archive] = 1;
}

bool largePictureSize(uint32_t size) { return size == 32 * 32 * 4 || size == 32 * 32 * 2; }
bool smallPictureSize(uint32_t size) { return size == 16 * 16 * 4 || size == 16 * 16 * 2; }

bool acceptLarge(const char*, const uint8_t*, uint32_t size) { return largePictureSize(size); }
bool acceptSmall(const char*, const uint8_t*, uint32_t size) { return smallPictureSize(size); }
bool acceptRegion(const char*, const uint8_t* data, uint32_t size) { return isValidRegionData(data, size); }

ArchiveEntryCheck entryCheckOf(int archive)
{
    switch (archive) {
    case IconCacheArchive:
    case UserIconCacheArchive:
        return acceptLarge;
    case SmallIconCacheArchive:
    case UserSmallIconCacheArchive:
        return acceptSmall;
    default:
        return acceptRegion;
    }
}

// The entry of that name in the archive's directory, or none.
CFile* lookUpEntry(int archive, const char* directory, const char* name)
{
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || !usableName(name)) {
        return nullptr;
    }
    CDirectory* d = a->findDirectory(directory);
    return d != nullptr ? d->findEntry(name) : nullptr;
}

// Writes the blob into the entry (found or appended) of the directory.
bool putEntry(int archive, const char* directory, const char* name, const void* bytes,
              uint32_t size, bool mustExist)
{
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || !usableName(name) || (bytes == nullptr && size > 0)) {
        return false;
    }
    CDirectory* d = mustExist ? a->findDirectory(directory) : a->findOrCreateDirectory(directory);
    if (d == nullptr) {
        return false;
    }
    CFile* entry = d->findEntry(name);
    if (entry == nullptr) {
        if (mustExist) {
            return false;
        }
        entry = d->appendEntry(name, std::strlen(name));
    }
    if (entry == nullptr || !entry->setData(bytes, size)) {
        return false;
    }
    markDirty(archive);
    return true;
}

bool copyOrMove(int archive, const char* destination, const char* source, const char* name, bool move)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(destination) || !usablePath(source) || !usableName(name)) {
        return false;
    }
    CDirectory* from = a->findDirectory(source);
    CFile* entry = from != nullptr ? from->findEntry(name) : nullptr;
    if (entry == nullptr || a->findDirectory(destination) == from) {
        return false;
    }
    CDirectory* to = a->findOrCreateDirectory(destination);
    if (to == nullptr) {
        return false;
    }
    CFile* copy = to->appendEntry(entry->name(), entry->nameLength());
    if (copy == nullptr) {
        return false;
    }
    if (!copy->setData(entry->data(), entry->size())) {
        to->removeEntry(copy->name());
        return false;
    }
    if (move) {
        from->removeEntry(name);
    }
    markDirty(archive);
    return true;
}
}

void lockCaches()
{
    cacheMutex().lock();
}

void unlockCaches()
{
    cacheMutex().unlock();
}

CArchive* cacheArchive(int archive)
{
    if (archive < 0 || archive >= CacheArchiveCount) {
        return nullptr;
    }
    return &CacheArchives[archive];
}

bool storeEntry(const char* directory, const char* name, const void* bytes, uint32_t size, int archive)
{
    CacheLock lock;
    return putEntry(archive, directory, name, bytes, size, false);
}

bool replaceEntry(const char* directory, const char* name, const void* bytes, uint32_t size, int archive)
{
    CacheLock lock;
    return putEntry(archive, directory, name, bytes, size, true);
}

uint32_t readEntry(const char* directory, const char* name, void* destination, uint32_t capacity,
                   int archive)
{
    CacheLock lock;
    CFile* entry = lookUpEntry(archive, directory, name);
    if (entry == nullptr || (destination != nullptr && capacity < entry->size())) {
        return 0;
    }
    if (destination != nullptr && entry->size() > 0) {
        std::memcpy(destination, entry->data(), entry->size());
    }
    return entry->size();
}

std::shared_ptr<const uint8_t[]> shareEntryData(const char* directory, const char* name, uint32_t size,
                                                int archive)
{
    CacheLock lock;
    CFile* entry = lookUpEntry(archive, directory, name);
    if (entry == nullptr || entry->size() != size) {
        return nullptr;
    }
    return entry->sharedData();
}

bool hasEntry(const char* directory, const char* name, int archive)
{
    CacheLock lock;
    return lookUpEntry(archive, directory, name) != nullptr;
}

int renameEntry(const char* directory, const char* name, const char* newName, int archive)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || !usableName(name) || !usableName(newName)) {
        return 0;
    }
    CDirectory* d = a->findDirectory(directory);
    CFile* entry = d != nullptr ? d->findEntry(name) : nullptr;
    if (entry == nullptr || !d->renameEntry(entry, newName, std::strlen(newName))) {
        return 0;
    }
    markDirty(archive);
    return 1;
}

bool copyEntry(int archive, const char* destinationDirectory, const char* sourceDirectory, const char* name)
{
    return copyOrMove(archive, destinationDirectory, sourceDirectory, name, false);
}

bool moveEntry(int archive, const char* destinationDirectory, const char* sourceDirectory, const char* name)
{
    return copyOrMove(archive, destinationDirectory, sourceDirectory, name, true);
}

bool dropEntry(const char* directory, const char* name, int archive)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || !usableName(name)) {
        return false;
    }
    CDirectory* d = a->findDirectory(directory);
    if (d == nullptr || !d->removeEntry(name)) {
        return false;
    }
    markDirty(archive);
    return true;
}

bool removeCacheDirectory(int archive, const char* directory)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || !a->removeDirectory(directory)) {
        return false;
    }
    markDirty(archive);
    return true;
}

bool renameCacheDirectory(int archive, const char* directory, const char* newName)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !usablePath(directory) || newName == nullptr) {
        return false;
    }
    size_t n = std::strlen(newName);
    CDirectory* d = a->findDirectory(directory);
    if (d == nullptr || n == 0 || n > DirectoryNameLimit) {
        return false;
    }
    d->setName(newName, n);
    markDirty(archive);
    return true;
}

void clearArchive(int archive)
{
    CacheLock lock;
    if (CArchive* a = cacheArchive(archive)) {
        a->clear();
    }
}

namespace {
// "Cache\<tab>"; false for a missing or empty name or one that does not fit.
bool tabFolder(char* out, size_t cap, const char* tabName)
{
    if (tabName == nullptr || tabName[0] == '\0') {
        return false;
    }
    int n = std::snprintf(out, cap, "Cache\\%s", tabName);
    return n > 0 && static_cast<size_t>(n) < cap;
}
}

void renameTabCacheFolders(const char* oldTabName, const char* newTabName)
{
    char folder[ArchiveTextLimit];
    if (!tabFolder(folder, sizeof folder, oldTabName) || newTabName == nullptr) {
        return;
    }
    for (int archive : {IconCacheArchive, SmallIconCacheArchive, UserIconCacheArchive,
                        UserSmallIconCacheArchive}) {
        renameCacheDirectory(archive, folder, newTabName);
    }
}

void dropTabCacheFolders(const char* tabName)
{
    char folder[ArchiveTextLimit];
    if (!tabFolder(folder, sizeof folder, tabName)) {
        return;
    }
    removeCacheDirectory(IconCacheArchive, folder);
    removeCacheDirectory(SmallIconCacheArchive, folder);
}

bool saveArchive(const char* path, int archive)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || path == nullptr) {
        return false;
    }
    a->signature = ArchiveSignature;
    // The checksum is one serial chain over the whole image, longer than building and
    // writing it: a worker computes it behind the building while the image also goes to
    // the temporary file, and the header is written again once it is known. Declared
    // after `image`, so even an early return waits for the worker before its bytes go.
    ArchiveImage image;
    std::future<uint32_t> checksum;
    if (!buildUnsealedArchiveImage(*a, image, &checksum)) {
        return false;
    }
    auto sealHeader = [&](uint8_t* bytes) {
        uint32_t sum = checksum.valid() ? checksum.get() : archiveImageChecksum(bytes, image.size);
        writeU32(bytes + 4, sum);
    };
    if (!writeFileReplacing(path, image.bytes.get(), image.size, ArchiveHeaderSize, sealHeader)) {
        return false;
    }
    CacheDirty[archive] = 0;
    return true;
}

namespace {
// Adds the file's bytes to the archive; the entries share slices of them, and the buffer
// lives while one uses it.
ArchiveReadReport readIntoArchive(std::shared_ptr<uint8_t[]> image, size_t size, int archive)
{
    CacheLock lock;
    CArchive* a = cacheArchive(archive);
    if (a == nullptr || !image) {
        return {};
    }
    a->signature = ArchiveSignature;
    ArchiveReadReport report = readArchiveImage(*a, std::shared_ptr<const uint8_t[]>(std::move(image)), size,
                                                entryCheckOf(archive));
    if (report.result == ArchiveReadResult::Complete) {
        CacheDirty[archive] = 0;
    }
    return report;
}
}

ArchiveReadReport readArchiveFile(const char* path, int archive)
{
    std::shared_ptr<uint8_t[]> image;
    size_t size = 0;
    if (cacheArchive(archive) == nullptr || !readWholeFile(path, image, size)) {
        return {};
    }
    return readIntoArchive(std::move(image), size, archive);
}

bool loadArchive(const char* path, int archive)
{
    return readArchiveFile(path, archive).result == ArchiveReadResult::Complete;
}

bool verifyArchiveFile(const char* path)
{
    std::vector<uint8_t> image;
    return readWholeFile(path, image) && archiveChecksumMatches(image.data(), image.size());
}

CacheFileLoad loadCacheFile(const char* path, int archive)
{
    CacheFileLoad file;
    if (cacheArchive(archive) == nullptr || !readWholeFile(path, file.image, file.size)) {
        file.image.reset();
        return file;
    }
    file.read = true;
    file.verified = archiveChecksumMatches(file.image.get(), file.size);
    if (file.verified) {
        file.report = readIntoArchive(std::move(file.image), file.size, archive);
        file.image.reset();
    }
    return file;
}

ArchiveReadReport loadUnverifiedCacheFile(CacheFileLoad& file, int archive)
{
    if (!file.read || file.verified) {
        return {};
    }
    return readIntoArchive(std::move(file.image), file.size, archive);
}

bool acceptsCacheEntry(int archive, const uint8_t* data, uint32_t size)
{
    return cacheArchive(archive) != nullptr && entryCheckOf(archive)(nullptr, data, size);
}
