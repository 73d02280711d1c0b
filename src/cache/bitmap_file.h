#pragma once
// Checks of a ".bmp" file image before any of it is handed to GDI: the headers, the colour
// table and the pixel offset must lie inside the file, so a short or crafted file can
// neither make the DIB section read past the copied information nor overflow its bits.

#include <cstddef>
#include <cstdint>

constexpr size_t BitmapFileHeaderSize = 14;

struct BitmapFileLayout {
    uint32_t bitsOffset = 0;    // where the pixel bits begin in the file
    uint32_t infoSize = 0;      // bytes from offset 14 up to bitsOffset (header + colours)
    int32_t width = 0;
    int32_t height = 0;         // negative: rows stored top-down
    uint16_t bitCount = 0;
    uint64_t rowBytes = 0;      // one row in memory, padded to 4 bytes
    uint64_t imageBytes = 0;    // what the DIB section holds: rowBytes * |height|
    uint64_t bitsInFile = 0;    // bytes the file has from bitsOffset on
    // Bytes to copy into the section: what the file has, at most what the section holds.
    uint64_t copyBytes() const { return bitsInFile < imageBytes ? bitsInFile : imageBytes; }
};

// False for anything but an uncompressed (or bit-field) "BM" bitmap of 1 to 32 bits per
// pixel whose information block fits before its pixel bits.
bool parseBitmapFile(const uint8_t* file, size_t size, BitmapFileLayout& layout);
