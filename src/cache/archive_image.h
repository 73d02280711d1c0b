#pragma once
// The cache file format, as one byte image. Little-endian throughout:
//   header: signature, checksum of bytes 8..end, file length, directory count, entry count;
//   per directory (descendants first): u16 path length, path, u32 entry count, entries;
//   per entry: u16 name length, name, u32 size, u32 offset D of the 8-byte content hash
//   before the data; hash and data follow only when D points at this very record.

#include "cache/archive.h"

#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

constexpr size_t ArchiveHeaderSize = 20;

struct ArchiveImage {
    std::unique_ptr<uint8_t[]> bytes;
    size_t size = 0;
};

// Builds the whole file image in one buffer sized in advance; equal blobs (content hash and
// size) are stored once. False when memory runs out or the image would pass 4 GiB.
bool buildArchiveImage(const CArchive& archive, ArchiveImage& image);
// The same with the checksum field (bytes 4..7) left zero. With `checksum` given, a worker
// computes the checksum a little behind the writing (it is one serial chain and takes
// longer than building the image) and the future gives it; when no worker can be started
// the future stays invalid and the caller uses archiveImageChecksum. The worker reads the
// image: it must stay alive until the future is ready.
bool buildUnsealedArchiveImage(const CArchive& archive, ArchiveImage& image,
                               std::future<uint32_t>* checksum = nullptr);
// The checksum a header stores: of bytes 8..end of an image of at least the header's size.
uint32_t archiveImageChecksum(const uint8_t* image, size_t size);
// The same image as a vector (tests and tools).
bool buildArchiveImage(const CArchive& archive, std::vector<uint8_t>& image);

// Decides whether a blob may enter the archive while loading (a picture of the wrong size
// or region data without a valid header is dropped). Null accepts everything.
using ArchiveEntryCheck = bool (*)(const char* name, const uint8_t* data, uint32_t size);

enum class ArchiveReadResult {
    Complete,  // every record read (records that failed a check were skipped)
    Stopped,   // a record ran past the buffer: the records before it were kept
    Refused,   // no header or another signature: nothing was changed
};

struct ArchiveReadReport {
    ArchiveReadResult result = ArchiveReadResult::Refused;
    uint32_t directoriesRead = 0;
    uint32_t entriesRead = 0;
    uint32_t entriesSkipped = 0;
};

// Adds what the image holds to the archive (directories and entries found or created).
// Every length, count and offset is checked against the buffer before it is used.
ArchiveReadReport readArchiveImage(CArchive& archive, const uint8_t* image, size_t size,
                                   ArchiveEntryCheck check = nullptr);
// The same, but the entries keep slices of `image` instead of copies of their data
// (a loaded file is mostly pictures: this saves one allocation and copy per entry).
ArchiveReadReport readArchiveImage(CArchive& archive, const std::shared_ptr<const uint8_t[]>& image,
                                   size_t size, ArchiveEntryCheck check = nullptr);

// True when the image has a header and its stored checksum matches its content.
bool archiveChecksumMatches(const uint8_t* image, size_t size);
