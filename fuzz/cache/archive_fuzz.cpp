// Feeds arbitrary bytes to the cache-file reader, then checks that whatever it accepted
// writes back an image that reads again completely and identically.
#include "cache/archive_image.h"
#include "cache/region_data.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
bool acceptRegion(const char*, const uint8_t* data, uint32_t size)
{
    return isValidRegionData(data, size);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CArchive archive;
    archive.signature = ArchiveSignature;
    // Exact-size copy so that any read past the end is caught.
    std::vector<uint8_t> input(data, data + size);
    readArchiveImage(archive, input.data(), input.size(), (size & 1) != 0 ? acceptRegion : nullptr);
    archiveChecksumMatches(input.data(), input.size());

    std::vector<uint8_t> image;
    if (!buildArchiveImage(archive, image)) {
        return 0;
    }
    if (!archiveChecksumMatches(image.data(), image.size())) {
        std::abort();
    }
    CArchive again;
    again.signature = ArchiveSignature;
    if (readArchiveImage(again, image.data(), image.size()).result != ArchiveReadResult::Complete) {
        std::abort();
    }
    std::vector<uint8_t> second;
    if (!buildArchiveImage(again, second) || second != image) {
        std::abort();
    }
    return 0;
}
