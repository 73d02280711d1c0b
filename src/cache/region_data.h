#pragma once
// Shape of the region blobs of the region cache: an RGNDATA block as GetRegionData gives it
// (a 32-byte header: size 32, type 1 = rectangles, rectangle count, size of the rectangle
// part, bounding box; then count rectangles of four 32-bit values).

#include <cstddef>
#include <cstdint>

constexpr size_t RegionHeaderSize = 32;
constexpr size_t RegionRectangleSize = 16;

// True when the block has that header and holds all the rectangles it announces.
bool isValidRegionData(const uint8_t* data, size_t size);
