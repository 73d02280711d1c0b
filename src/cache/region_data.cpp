/*
 * Checks that a region block's header is consistent with its length.
 */
#include "cache/region_data.h"

#include "base/le_bytes.h"

bool isValidRegionData(const uint8_t* data, size_t size)
{
    if (data == nullptr || size < RegionHeaderSize) {
        return false;
    }
    const uint32_t headerSize = readU32(data);
    const uint32_t type = readU32(data + 4);
    // Widened to 64 bits: a count of 0x10000000 times 16 would wrap to 0 in 32 bits and pass.
    const uint64_t count = readU32(data + 8);
    return headerSize == RegionHeaderSize && type == 1 &&
           count * RegionRectangleSize <= size - RegionHeaderSize;
}
