#pragma once
// Holders that carry a loaded bitmap (and, for CBitmapRgnDC, a window region) through the
// program: a tab's background, back buffers, the layer view's icon image.

#include <windows.h>

#include <cstdint>
#include <vector>

#include "base/text.h"

class CBitmapDC {
public:
    CBitmapDC() = default;
    virtual ~CBitmapDC();
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;

    // Deselects and deletes the bitmap, frees the information, deletes the memory DC and
    // clears every field including SourcePath.
    virtual void release();

    // Reads a ".bmp" file into a DIB section; 1 on success, 0 otherwise. The headers, the
    // colour table and the pixel offset are checked against the file, and at most what the
    // section holds is copied into it.
    int loadBitmapFile(const char* path);

    bool hasBitmap() const { return Bitmap != nullptr; }

    BITMAPFILEHEADER FileHeader = {};
    std::vector<uint8_t> BitmapInfo;   // header and colour table as in the file
    HBITMAP Bitmap = nullptr;
    HGDIOBJ PreviousObject = nullptr;  // what MemoryDC held before Bitmap was selected
    BITMAP BitmapDesc = {};
    uint8_t* Bits = nullptr;           // bottom-up rows padded to 4 bytes (DIB sections)
    bool TopDown = false;              // rows of a loaded file stored top-down
    HDC MemoryDC = nullptr;
    char SourcePath[PathCapacity] = {};

protected:
    // Frees bitmap, information and memory DC (what release does, without the fields of
    // derived holders).
    void releaseBitmap();
    // A new memory DC compatible with `reference` with Bitmap selected; false on failure.
    bool selectIntoMemoryDC(HDC reference);
};

class CBitmapRgnDC : public CBitmapDC {
public:
    CBitmapRgnDC() = default;
    ~CBitmapRgnDC() override;

    // Deletes the region; the bitmap stays loaded.
    void release() override;
    // Frees everything: region, bitmap, memory DC, fields (RegionKey included).
    void releaseAll();

    // Loads a ".bmp" file and selects it into a memory DC compatible with `reference`.
    int loadBitmap(HDC reference, const char* path);
    // A back buffer of that size; with `dib` a DIB section so that Bits is available.
    int createBlank(HDC reference, int width, int height, bool dib);
    // Region of every pixel that differs from `transparent` (-1: the colour of the first
    // pixel in memory). 1 when made; 0 without bits, for an empty picture or a depth
    // outside 8 to 32 bits. Replaces Region.
    int makeRegion(int32_t transparent);
    // A copy of Region for the caller to delete, or null.
    HRGN copyRegion() const;
    // Takes ownership of a region made elsewhere (a cache hit), deleting the previous one.
    void adoptRegion(HRGN region);

    HRGN Region = nullptr;
    // The expanded bitmap path a tab loaded this picture for: the region cache's key, also
    // when the picture came from the relative path. Empty when it has none.
    char RegionKey[PathCapacity] = {};
};

// The information header of an uncompressed bottom-up DIB of that size and depth.
BITMAPINFO dibInfo(int width, int height, int bitsPerPixel);

// A region of the bitmap's shape (transparent: its first pixel in memory), read from a
// bottom-up copy of the same size and depth; null for depths outside 8 to 32 bits.
HRGN regionFromBitmap(HBITMAP bitmap);

// A region from an RGNDATA block (cache hit); null when the block is not valid.
HRGN regionFromData(const uint8_t* data, size_t size);
