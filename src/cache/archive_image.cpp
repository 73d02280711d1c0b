#include "cache/archive_image.h"

#include "base/flat_index.h"
#include "base/le_bytes.h"
#include "cache/checksum.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <future>
#include <new>
#include <string>
#include <functional>
#include <string_view>
#include <thread>

namespace {
struct DirectoryRecord {
    const CDirectory* directory;
    std::string path;
};

// A blob already in the image: its content hash, size and the offset of its copy.
struct StoredCopy {
    uint64_t hash;
    uint32_t size;
    uint32_t offset;
};

// Heap addresses end in zero bits and FlatIndex picks slots by the low bits, so the
// address is mixed first (the finishing step of MurmurHash3).
size_t addressHash(const void* address)
{
    uint64_t x = reinterpret_cast<uintptr_t>(address);
    x ^= x >> 33;
    x *= 0xFF51AFD7ED558CCDull;
    x ^= x >> 33;
    return static_cast<size_t>(x);
}

size_t copyIndexHash(uint64_t hash, uint32_t size)
{
    return static_cast<size_t>(hash ^ (static_cast<uint64_t>(size) << 17));
}

std::string fullPath(const CDirectory& directory)
{
    std::string path = directory.name();
    for (const CDirectory* d = directory.parent(); d != nullptr; d = d->parent()) {
        path.insert(0, 1, '\\');
        path.insert(0, d->name());
    }
    return path;
}

// First pass: where every record goes. Each entry's offset field is decided here (its own
// copy or an earlier equal one), which gives the exact file length before anything is
// written; the reader's rule tells the writer which entries carry their data: the offset
// points just past the field itself.
bool layOut(const CArchive& archive, std::vector<DirectoryRecord>& records,
            std::vector<uint32_t>& offsets, uint64_t& length)
{
    uint64_t entryTotal = 0;
    bool tooLong = false;
    archive.forEachInRecordOrder([&](const CDirectory& d) {
        records.push_back({&d, fullPath(d)});
        tooLong = tooLong || records.back().path.size() > 0xFFFF;
        entryTotal += d.entries().size();
    });
    if (tooLong || entryTotal > 0xFFFFFFFFu) {
        return false;
    }
    offsets.reserve(static_cast<size_t>(entryTotal));
    FlatIndex<StoredCopy> stored;
    stored.reset(static_cast<size_t>(entryTotal));
    // Entries loaded from one file point into its bytes, and equal blobs of the file into
    // the same bytes: those need no second hash (the first save after a load would
    // otherwise hash every entry's data).
    FlatIndex<const CFile*> hashedSlices;
    hashedSlices.reset(static_cast<size_t>(entryTotal));
    uint64_t at = ArchiveHeaderSize;
    for (const auto& record : records) {
        at += 2 + record.path.size() + 4;
        for (const auto& entry : record.directory->entries()) {
            at += 2 + entry->nameLength() + 4;
            uint64_t afterField = at + 4;
            if (afterField > 0xFFFFFFFFu) {
                return false;
            }
            const uint32_t size = entry->size();
            const size_t sliceKey = addressHash(entry->data());
            const CFile* const* twin = hashedSlices.find(sliceKey, [&](const CFile* other) {
                return other->data() == entry->data() && other->size() == size;
            });
            if (twin == nullptr) {
                hashedSlices.add(sliceKey, entry.get());
            }
            const uint64_t hash = twin != nullptr ? (*twin)->dataHash() : entry->dataHash();
            const size_t slot = copyIndexHash(hash, size);
            const StoredCopy* earlier = stored.find(slot, [&](const StoredCopy& copy) {
                return copy.hash == hash && copy.size == size;
            });
            if (earlier != nullptr) {
                offsets.push_back(earlier->offset);
                at = afterField;
                continue;
            }
            stored.add(slot, StoredCopy{hash, size, static_cast<uint32_t>(afterField)});
            offsets.push_back(static_cast<uint32_t>(afterField));
            at = afterField + 8 + size;
        }
    }
    length = at;
    return length <= 0xFFFFFFFFu;
}

// How far a build has written its image: bytes [0, written) are final. A worker that
// checksums the image follows it (shared, so it stays valid as long as the worker runs).
using BuildProgress = std::shared_ptr<std::atomic<size_t>>;

// Checksums bytes 8..size as the builder finishes them, waiting whenever it catches up.
uint32_t followAndChecksum(const uint8_t* image, size_t size, const BuildProgress& progress)
{
    uint32_t sum = 0;
    size_t done = 8;
    while (done < size) {
        const size_t ready = progress->load(std::memory_order_acquire);
        if (ready == done) {
            std::this_thread::yield();
            continue;
        }
        sum = checksumBytes(image + done, ready - done, sum);
        done = ready;
    }
    return sum;
}

// Tells the follower that everything is written however the build ends, so it never
// waits for bytes that will not come.
struct FinishProgress {
    const BuildProgress& progress;
    size_t length;
    ~FinishProgress()
    {
        if (progress) {
            progress->store(length, std::memory_order_release);
        }
    }
};

bool buildImage(const CArchive& archive, ArchiveImage& image, bool sealed, std::future<uint32_t>* follower)
{
    std::vector<DirectoryRecord> records;
    std::vector<uint32_t> offsets;
    uint64_t length = 0;
    if (!layOut(archive, records, offsets, length)) {
        return false;
    }

    // Exactly the file's length and not zero-filled: every byte is written below.
    image.bytes.reset(new uint8_t[static_cast<size_t>(length)]);
    image.size = static_cast<size_t>(length);
    uint8_t* out = image.bytes.get();
    // The header is known from the layout; the follower starts behind it.
    writeU32(out + 0, ArchiveSignature);
    writeU32(out + 4, 0);
    writeU32(out + 8, static_cast<uint32_t>(length));
    writeU32(out + 12, static_cast<uint32_t>(records.size()));
    writeU32(out + 16, static_cast<uint32_t>(offsets.size()));
    size_t at = ArchiveHeaderSize;

    BuildProgress progress;
    if (follower != nullptr) {
        try {
            progress = std::make_shared<std::atomic<size_t>>(at);
            *follower = std::async(std::launch::async, followAndChecksum, out, image.size, progress);
        } catch (const std::exception&) {
            // No worker: the caller computes the checksum itself.
            progress.reset();
        }
    }
    FinishProgress finish{progress, image.size};

    size_t next = 0;
    for (const auto& record : records) {
        writeU16(out + at, static_cast<uint16_t>(record.path.size()));
        at += 2;
        std::memcpy(out + at, record.path.data(), record.path.size());
        at += record.path.size();
        writeU32(out + at, static_cast<uint32_t>(record.directory->entries().size()));
        at += 4;
        for (const auto& entry : record.directory->entries()) {
            writeU16(out + at, entry->nameLength());
            at += 2;
            std::memcpy(out + at, entry->name(), entry->nameLength());
            at += entry->nameLength();
            writeU32(out + at, entry->size());
            at += 4;
            const uint32_t offset = offsets[next++];
            writeU32(out + at, offset);
            at += 4;
            if (offset == at) {
                writeU64(out + at, entry->dataHash());
                at += 8;
                if (entry->size() > 0) {
                    std::memcpy(out + at, entry->data(), entry->size());
                }
                at += entry->size();
            }
            if (progress) {
                progress->store(at, std::memory_order_release);
            }
        }
    }
    if (sealed) {
        writeU32(out + 4, archiveImageChecksum(out, image.size));
    }
    return true;
}

// Where the entries of one directory record go: the directory, its entries by name (so
// each record needs no linear search of the directory) and the buffer they may share.
struct EntryTarget {
    CDirectory* directory = nullptr;
    FlatIndex<CFile*> byName;
    const std::shared_ptr<const uint8_t[]>* owner = nullptr;
};

size_t nameHash(const char* name, size_t length)
{
    return std::hash<std::string_view>()(std::string_view(name, length));
}

CFile* findByName(EntryTarget& target, const char* name, size_t hash)
{
    CFile** found = target.byName.find(hash, [&](CFile* entry) { return std::strcmp(entry->name(), name) == 0; });
    return found != nullptr ? *found : nullptr;
}

// Indexes the directory's entries; the first of a name wins, as findEntry would find it.
void indexEntries(EntryTarget& target, size_t expected)
{
    target.byName.reset(target.directory->entries().size() + expected);
    for (const auto& entry : target.directory->entries()) {
        const size_t hash = nameHash(entry->name(), std::strlen(entry->name()));
        if (findByName(target, entry->name(), hash) == nullptr) {
            target.byName.add(hash, entry.get());
        }
    }
}

// One entry record; false when the record runs past the buffer (reading must stop).
bool readEntry(ByteReader& in, EntryTarget& target, ArchiveEntryCheck check,
               ArchiveReadReport& report)
{
    uint16_t nameLength = 0;
    if (!in.u16(nameLength) || !in.has(nameLength)) {
        return false;
    }
    const char* name = reinterpret_cast<const char*>(in.data + in.at);
    in.skip(nameLength);
    uint32_t size = 0;
    uint32_t offset = 0;
    if (!in.u32(size) || !in.u32(offset)) {
        return false;
    }
    const size_t fieldAfterOffset = in.at;
    if (offset == fieldAfterOffset) {
        if (!in.skip(8) || !in.skip(size)) {
            return false;
        }
    }
    // A shared copy must lie wholly inside the file; the record itself stays readable
    // when it does not, so only this entry is skipped.
    bool dataInside = offset <= in.size && in.size - offset >= 8 && in.size - offset - 8 >= size;
    const uint8_t* data = dataInside ? in.data + offset + 8 : nullptr;
    bool nameUsable = nameLength > 0 && nameLength < ArchiveTextLimit &&
                      std::memchr(name, '\0', nameLength) == nullptr;
    if (target.directory == nullptr || !dataInside || !nameUsable) {
        ++report.entriesSkipped;
        return true;
    }
    char key[ArchiveTextLimit];
    std::memcpy(key, name, nameLength);
    key[nameLength] = '\0';
    if (check != nullptr && !check(key, data, size)) {
        ++report.entriesSkipped;
        return true;
    }
    const size_t hash = nameHash(key, nameLength);
    CFile* entry = findByName(target, key, hash);
    if (entry == nullptr) {
        entry = target.directory->appendEntry(key, nameLength);
        if (entry != nullptr) {
            target.byName.add(hash, entry);
        }
    }
    if (entry == nullptr) {
        ++report.entriesSkipped;
        return true;
    }
    if (target.owner != nullptr) {
        entry->shareData(*target.owner, data, size);
    } else if (!entry->setData(data, size)) {
        ++report.entriesSkipped;
        return true;
    }
    ++report.entriesRead;
    return true;
}

// The smallest entry record: name length, one name byte, size and offset.
constexpr size_t SmallestEntryRecord = 2 + 1 + 4 + 4;

ArchiveReadReport readImage(CArchive& archive, const uint8_t* image, size_t size,
                            ArchiveEntryCheck check, const std::shared_ptr<const uint8_t[]>* owner)
{
    ArchiveReadReport report;
    if (size < ArchiveHeaderSize || readU32(image) != archive.signature) {
        return report;
    }
    report.result = ArchiveReadResult::Complete;
    uint32_t directoryCount = readU32(image + 12);
    ByteReader in{image, size, ArchiveHeaderSize};
    EntryTarget target;
    target.owner = owner;
    for (uint32_t d = 0; d < directoryCount; ++d) {
        uint16_t pathLength = 0;
        if (!in.u16(pathLength) || !in.has(pathLength)) {
            report.result = ArchiveReadResult::Stopped;
            return report;
        }
        std::string path(reinterpret_cast<const char*>(image + in.at), pathLength);
        in.skip(pathLength);
        uint32_t entryCount = 0;
        if (!in.u32(entryCount)) {
            report.result = ArchiveReadResult::Stopped;
            return report;
        }
        // A path that cannot name a directory (too long, or holding a NUL) loses only its
        // own entries; they are still read past so the following records stay in reach.
        target.directory = nullptr;
        if (path.size() < ArchiveTextLimit && path.find('\0') == std::string::npos) {
            target.directory = archive.findOrCreateDirectory(path.c_str());
        }
        if (target.directory != nullptr) {
            ++report.directoriesRead;
            // The count comes from the file: never reserve more than the rest could hold.
            size_t expected = std::min<size_t>(entryCount, (size - in.at) / SmallestEntryRecord);
            target.directory->reserveEntries(expected);
            indexEntries(target, expected);
        }
        for (uint32_t e = 0; e < entryCount; ++e) {
            if (!readEntry(in, target, check, report)) {
                report.result = ArchiveReadResult::Stopped;
                return report;
            }
        }
    }
    return report;
}
}

namespace {
bool buildGuarded(const CArchive& archive, ArchiveImage& image, bool sealed, std::future<uint32_t>* follower)
{
    try {
        return buildImage(archive, image, sealed, follower);
    } catch (const std::bad_alloc&) {
        // A worker still reading the image must be done before its bytes are freed.
        if (follower != nullptr && follower->valid()) {
            follower->wait();
        }
        image = ArchiveImage{};
        return false;
    }
}
}

bool buildArchiveImage(const CArchive& archive, ArchiveImage& image)
{
    return buildGuarded(archive, image, true, nullptr);
}

bool buildUnsealedArchiveImage(const CArchive& archive, ArchiveImage& image, std::future<uint32_t>* checksum)
{
    return buildGuarded(archive, image, false, checksum);
}

uint32_t archiveImageChecksum(const uint8_t* image, size_t size)
{
    return checksumBytes(image + 8, size - 8);
}

bool buildArchiveImage(const CArchive& archive, std::vector<uint8_t>& image)
{
    ArchiveImage built;
    image.clear();
    if (!buildArchiveImage(archive, built)) {
        return false;
    }
    try {
        image.assign(built.bytes.get(), built.bytes.get() + built.size);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

namespace {
ArchiveReadReport readGuarded(CArchive& archive, const uint8_t* image, size_t size,
                              ArchiveEntryCheck check, const std::shared_ptr<const uint8_t[]>* owner)
{
    try {
        return readImage(archive, image, size, check, owner);
    } catch (const std::bad_alloc&) {
        ArchiveReadReport report;
        report.result = ArchiveReadResult::Stopped;
        return report;
    }
}
}

ArchiveReadReport readArchiveImage(CArchive& archive, const uint8_t* image, size_t size,
                                   ArchiveEntryCheck check)
{
    return readGuarded(archive, image, size, check, nullptr);
}

ArchiveReadReport readArchiveImage(CArchive& archive, const std::shared_ptr<const uint8_t[]>& image,
                                   size_t size, ArchiveEntryCheck check)
{
    if (!image) {
        return {};
    }
    return readGuarded(archive, image.get(), size, check, &image);
}

bool archiveChecksumMatches(const uint8_t* image, size_t size)
{
    return size >= ArchiveHeaderSize && readU32(image + 4) == archiveImageChecksum(image, size);
}
