#pragma once
// The window shape of a picture: every pixel that differs from the transparent colour
// belongs to it. The scan yields horizontal runs one pixel high, row by row from the top,
// and packs them as an RGNDATA block (the form GetRegionData gives and ExtCreateRegion
// takes), so a whole region is made in one call instead of one combine per run.

#include <cstddef>
#include <cstdint>
#include <vector>

struct PixelRows {
    const uint8_t* bits = nullptr;  // first row in memory
    int32_t width = 0;
    int32_t height = 0;             // rows of the picture
    int32_t bytesPerPixel = 0;      // 1 to 4
    bool topDown = false;           // false: the first row in memory is the bottom row
};

struct RegionRun {
    int32_t left, top, right, bottom;
};

// Row length in memory: width * bytes per pixel rounded up to 4.
inline size_t pixelRowBytes(int32_t width, int32_t bytesPerPixel)
{
    return (static_cast<size_t>(width) * static_cast<size_t>(bytesPerPixel) + 3) & ~size_t{3};
}

// The colour of the first pixel in memory (bottom-left of a bottom-up picture).
uint32_t firstPixelColour(const PixelRows& pixels);

// Appends the runs of pixels that differ from `transparent` (its low bytes, as many as one
// pixel has, compared byte for byte). False when the rows are not usable.
bool collectOpaqueRuns(const PixelRows& pixels, uint32_t transparent, std::vector<RegionRun>& runs);

// Only the scan, without keeping runs: the number of opaque runs (for comparisons).
size_t countOpaqueRuns(const PixelRows& pixels, uint32_t transparent);

// RGNDATA block for the runs: 32-byte header (size 32, type 1, count, bytes, bounds), then
// the rectangles. An empty list gives an empty region.
std::vector<uint8_t> regionDataOf(const std::vector<RegionRun>& runs);
