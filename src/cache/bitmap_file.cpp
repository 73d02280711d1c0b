/*
 * Decides whether the bytes of a .bmp file describe a picture the caller may load, and works out
 * the sizes needed for it. The checks run from the fixed headers through the colour table to the
 * pixel size, each relying on the ones before it. Sums and products of file values are taken in 64
 * bits so they cannot wrap. The layout is filled only after the last check, so a refused file
 * leaves it at its defaults.
 */
#include "cache/bitmap_file.h"

#include "base/le_bytes.h"

namespace {
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t Uncompressed = 0;  // BI_RGB
constexpr uint32_t BitFields = 3;     // BI_BITFIELDS
// Larger pictures than this are refused before GDI is asked for a section.
constexpr uint64_t ImageLimit = 256u * 1024 * 1024;
}

bool parseBitmapFile(const uint8_t* file, size_t size, BitmapFileLayout& layout)
{
    layout = BitmapFileLayout{};
    if (file == nullptr || size < BitmapFileHeaderSize + InfoHeaderSize || readU16(file) != 0x4D42) {
        return false;
    }
    const uint32_t bitsOffset = readU32(file + 10);
    const uint8_t* info = file + BitmapFileHeaderSize;
    const uint32_t headerSize = readU32(info);
    // These bounds keep both later subtractions, size - bitsOffset and bitsOffset - 14, from
    // wrapping below zero.
    if (headerSize < InfoHeaderSize || bitsOffset > size ||
        bitsOffset < BitmapFileHeaderSize + uint64_t{headerSize}) {
        return false;
    }
    const int32_t width = static_cast<int32_t>(readU32(info + 4));
    const int32_t height = static_cast<int32_t>(readU32(info + 8));
    const uint16_t planes = readU16(info + 12);
    const uint16_t bitCount = readU16(info + 14);
    const uint32_t compression = readU32(info + 16);
    const uint32_t coloursUsed = readU32(info + 32);
    // INT32_MIN has no positive 32-bit counterpart, so the row count could not be held in an
    // int32_t.
    if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) {
        return false;
    }
    if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
        bitCount != 32) {
        return false;
    }
    // Colour table (or the three masks of a bit-field bitmap) as GDI will read it.
    uint64_t tableBytes = 0;
    if (compression == BitFields) {
        if (bitCount != 16 && bitCount != 32) {
            return false;
        }
        // With the 40-byte header the three 4-byte masks follow it; a longer header is taken to
        // contain them.
        tableBytes = headerSize == InfoHeaderSize ? 12 : 0;
    } else if (compression != Uncompressed) {
        return false;
    }
    if (bitCount <= 8) {
        // Zero means a full table: 8 bits give 256 colours, hence 1024 bytes.
        uint64_t colours = coloursUsed != 0 ? coloursUsed : (uint64_t{1} << bitCount);
        if (colours > (uint64_t{1} << bitCount)) {
            return false;
        }
        tableBytes = colours * 4;
    } else if (coloursUsed != 0 && compression == Uncompressed) {
        tableBytes = uint64_t{coloursUsed} * 4;
    }
    const uint32_t infoSize = bitsOffset - static_cast<uint32_t>(BitmapFileHeaderSize);
    if (uint64_t{headerSize} + tableBytes > infoSize) {
        return false;
    }
    const uint64_t rows = height < 0 ? uint64_t(-int64_t{height}) : uint64_t(height);
    // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    const uint64_t rowBytes = ((uint64_t(width) * bitCount + 31) / 32) * 4;
    const uint64_t imageBytes = rowBytes * rows;
    if (imageBytes > ImageLimit) {
        return false;
    }
    layout.bitsOffset = bitsOffset;
    layout.infoSize = infoSize;
    layout.width = width;
    layout.height = height;
    layout.bitCount = bitCount;
    layout.rowBytes = rowBytes;
    layout.imageBytes = imageBytes;
    layout.bitsInFile = size - bitsOffset;
    return true;
}
