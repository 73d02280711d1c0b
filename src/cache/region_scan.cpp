/*
 * Finds the horizontal runs of non-transparent pixels in a picture and packs them into a region
 * block. scanRuns is the one loop behind both collecting and counting, so the two agree on what a
 * run is. Callers pass the collected runs on to regionDataOf. Rows that fail usable are never
 * scanned.
 */
#include "cache/region_scan.h"

#include "base/le_bytes.h"
#include "cache/region_data.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// The upper limit of 4 also keeps comparisons inside scanRuns' four-byte key.
bool usable(const PixelRows& p)
{
    return p.bits != nullptr && p.width > 0 && p.height > 0 && p.bytesPerPixel >= 1 &&
           p.bytesPerPixel <= 4;
}

const uint8_t* rowOf(const PixelRows& p, int32_t y)
{
    size_t stride = pixelRowBytes(p.width, p.bytesPerPixel);
    // For a bottom-up picture of height 3, picture row 0 is memory row 2.
    size_t memoryRow = p.topDown ? static_cast<size_t>(y) : static_cast<size_t>(p.height - 1 - y);
    return p.bits + memoryRow * stride;
}

// Calls found(y, x, x') for every opaque run.
template <class Found>
void scanRuns(const PixelRows& p, uint32_t transparent, Found&& found)
{
    uint8_t key[4];
    // The key is laid out low byte first, so comparing the first bpp bytes ignores the higher
    // bytes of `transparent`.
    writeU32(key, transparent);
    const int32_t bpp = p.bytesPerPixel;
    for (int32_t y = 0; y < p.height; ++y) {
        const uint8_t* row = rowOf(p, y);
        int32_t x = 0;
        while (x < p.width) {
            if (std::memcmp(row + static_cast<size_t>(x) * bpp, key, bpp) == 0) {
                ++x;
                continue;
            }
            // Pixel x is already known to be opaque. `end` stops one past the run, at a
            // transparent pixel or the row's end.
            int32_t end = x + 1;
            while (end < p.width && std::memcmp(row + static_cast<size_t>(end) * bpp, key, bpp) != 0) {
                ++end;
            }
            found(y, x, end);
            x = end;
        }
    }
}
}

uint32_t firstPixelColour(const PixelRows& pixels)
{
    if (!usable(pixels)) {
        return 0;
    }
    uint8_t bytes[4] = {};
    // Bytes the pixel does not have stay zero, so a narrow pixel still gives a defined value.
    std::memcpy(bytes, pixels.bits, static_cast<size_t>(pixels.bytesPerPixel));
    return readU32(bytes);
}

bool collectOpaqueRuns(const PixelRows& pixels, uint32_t transparent, std::vector<RegionRun>& runs)
{
    if (!usable(pixels)) {
        return false;
    }
    scanRuns(pixels, transparent, [&](int32_t y, int32_t x, int32_t end) {
        // Right and bottom are exclusive: opaque pixels 1 to 3 of row 0 become {1, 0, 4, 1}.
        runs.push_back({x, y, end, y + 1});
    });
    return true;
}

size_t countOpaqueRuns(const PixelRows& pixels, uint32_t transparent)
{
    size_t count = 0;
    if (usable(pixels)) {
        scanRuns(pixels, transparent, [&](int32_t, int32_t, int32_t) { ++count; });
    }
    return count;
}

std::vector<uint8_t> regionDataOf(const std::vector<RegionRun>& runs)
{
    std::vector<uint8_t> data(RegionHeaderSize + runs.size() * RegionRectangleSize);
    // Starts inside out, so the first run sets all four edges.
    RegionRun bounds{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    uint8_t* at = data.data() + RegionHeaderSize;
    for (const RegionRun& r : runs) {
        for (int32_t v : {r.left, r.top, r.right, r.bottom}) {
            writeU32(at, static_cast<uint32_t>(v));
            at += 4;
        }
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    if (runs.empty()) {
        // Without runs the inside-out start values would otherwise reach the header.
        bounds = {0, 0, 0, 0};
    }
    writeU32(data.data(), RegionHeaderSize);
    writeU32(data.data() + 4, 1);
    writeU32(data.data() + 8, static_cast<uint32_t>(runs.size()));
    writeU32(data.data() + 12, static_cast<uint32_t>(runs.size() * RegionRectangleSize));
    writeU32(data.data() + 16, static_cast<uint32_t>(bounds.left));
    writeU32(data.data() + 20, static_cast<uint32_t>(bounds.top));
    writeU32(data.data() + 24, static_cast<uint32_t>(bounds.right));
    writeU32(data.data() + 28, static_cast<uint32_t>(bounds.bottom));
    return data;
}
