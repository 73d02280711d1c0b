/*
 * Loads or creates GDI bitmaps, keeps each selected in its own memory DC, and derives window
 * regions from their pixels. A load goes from file bytes through parseBitmapFile into a DIB
 * section, and only then into the DC. Region building turns the pixels that differ from a key
 * colour into runs, the runs into region data, and that data into an HRGN. The holder must be
 * emptied before it is filled again, because the filling steps overwrite handles without freeing
 * them. Failures come back as 0 or null.
 */
#include "cache/bitmap_holder.h"

#include "cache/bitmap_file.h"
#include "cache/region_data.h"
#include "cache/region_scan.h"
#include "win/scoped_win.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

namespace {
// Reads the whole file with the Windows file functions; empty on failure.
bool readFileBytes(const char* path, std::vector<uint8_t>& bytes)
{
    ScopedKernelHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        return false;
    }
    DWORD high = 0;
    DWORD size = GetFileSize(file.get(), &high);
    // A file of 4 GiB or more has a non-zero high part and is refused, as its size does not fit
    // the single DWORD that ReadFile takes.
    bool ok = size != INVALID_FILE_SIZE && high == 0;
    if (ok) {
        try {
            bytes.resize(size);
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    DWORD read = 0;
    // An empty file counts as read; parseBitmapFile then refuses it for its size.
    return ok && (size == 0 || (ReadFile(file.get(), bytes.data(), size, &read, nullptr) && read == size));
}

// The caller owns the returned region. Running out of memory while collecting runs ends in null
// like any other failure, so callers have one case to handle.
HRGN regionOfPixels(const PixelRows& pixels, uint32_t transparent)
{
    std::vector<uint8_t> data;
    try {
        std::vector<RegionRun> runs;
        if (!collectOpaqueRuns(pixels, transparent, runs)) {
            return nullptr;
        }
        data = regionDataOf(runs);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return regionFromData(data.data(), data.size());
}
}

// The positive height makes the picture bottom-up. Fields left at zero are valid for BI_RGB.
BITMAPINFO dibInfo(int width, int height, int bitsPerPixel)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bitsPerPixel);
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// The derived part is already destroyed here, so only this class's release can run; CBitmapRgnDC
// frees its region in its own destructor.
CBitmapDC::~CBitmapDC()
{
    CBitmapDC::release();
}

// Copes with a half-built holder, since each handle is tested first, and resets every field so
// that a second call does nothing. A region held by CBitmapRgnDC is not touched.
void CBitmapDC::releaseBitmap()
{
    // GDI does not delete a bitmap that is still selected into a DC, so the original object goes
    // back in first.
    if (MemoryDC != nullptr && PreviousObject != nullptr) {
        SelectObject(MemoryDC, PreviousObject);
    }
    if (Bitmap != nullptr) {
        DeleteObject(Bitmap);
    }
    if (MemoryDC != nullptr) {
        DeleteDC(MemoryDC);
    }
    FileHeader = {};
    BitmapInfo.clear();
    Bitmap = nullptr;
    PreviousObject = nullptr;
    BitmapDesc = {};
    Bits = nullptr;
    TopDown = false;
    MemoryDC = nullptr;
    SourcePath[0] = '\0';
}

void CBitmapDC::release()
{
    releaseBitmap();
}

// Needs Bitmap set and MemoryDC empty. On false the DC may already exist, so callers clean up with
// releaseBitmap.
bool CBitmapDC::selectIntoMemoryDC(HDC reference)
{
    MemoryDC = CreateCompatibleDC(reference);
    if (MemoryDC == nullptr) {
        return false;
    }
    PreviousObject = SelectObject(MemoryDC, Bitmap);
    return PreviousObject != nullptr;
}

// Expects an empty holder and creates no DC; loadBitmap does both jobs around it. Handles are
// stored only once the section exists, so a failure leaves nothing to free.
int CBitmapDC::loadBitmapFile(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    std::vector<uint8_t> file;
    BitmapFileLayout layout;
    if (!readFileBytes(path, file) || !parseBitmapFile(file.data(), file.size(), layout)) {
        FileHeader = {};
        return 0;
    }
    std::memcpy(&FileHeader, file.data(), BitmapFileHeaderSize);
    std::vector<uint8_t> info;
    try {
        // The copy spans everything between the file header and the pixels, so the colour table
        // comes along, and it starts at an aligned address, which offset 14 of the file buffer
        // would not.
        info.assign(file.data() + BitmapFileHeaderSize, file.data() + BitmapFileHeaderSize + layout.infoSize);
    } catch (const std::bad_alloc&) {
        FileHeader = {};
        return 0;
    }
    void* bits = nullptr;
    ScopedBitmap section(
        CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section || bits == nullptr) {
        FileHeader = {};
        return 0;
    }
    // A short file fills only part of the section: 100 x 10 pixels at 24 bits need 3000 bytes, and
    // if the file has 2000, just those are copied.
    std::memcpy(bits, file.data() + layout.bitsOffset, static_cast<size_t>(layout.copyBytes()));
    BitmapInfo = std::move(info);
    Bitmap = section.release();
    Bits = static_cast<uint8_t*>(bits);
    // makeRegion takes the row order from this flag, not from BitmapDesc.
    TopDown = layout.height < 0;
    GetObjectA(Bitmap, sizeof BitmapDesc, &BitmapDesc);
    // A path too long for the buffer is not recorded, but the load still succeeds.
    if (std::strlen(path) < sizeof SourcePath) {
        std::strcpy(SourcePath, path);
    }
    return 1;
}

CBitmapRgnDC::~CBitmapRgnDC()
{
    CBitmapRgnDC::release();
}

// Unlike CBitmapDC::release, this drops the region alone and keeps the bitmap; releaseAll drops
// both.
void CBitmapRgnDC::release()
{
    if (Region != nullptr) {
        DeleteObject(Region);
        Region = nullptr;
    }
}

void CBitmapRgnDC::releaseAll()
{
    release();
    releaseBitmap();
    RegionKey[0] = '\0';
}

// Takes ownership of the region. It must not be the one already held, because that one is deleted
// first.
void CBitmapRgnDC::adoptRegion(HRGN region)
{
    release();
    Region = region;
}

// The earlier bitmap and region are gone even when the new load fails.
int CBitmapRgnDC::loadBitmap(HDC reference, const char* path)
{
    releaseAll();
    if (loadBitmapFile(path) == 0) {
        return 0;
    }
    if (!selectIntoMemoryDC(reference)) {
        releaseBitmap();
        return 0;
    }
    return 1;
}

// With `dib` set, the compatible bitmap serves only to learn the device's colour depth and is then
// replaced by a section of that depth. Without it Bits stays null, so makeRegion returns 0 for
// such a bitmap.
int CBitmapRgnDC::createBlank(HDC reference, int width, int height, bool dib)
{
    releaseAll();
    if (width <= 0 || height <= 0) {
        return 0;
    }
    Bitmap = CreateCompatibleBitmap(reference, width, height);
    if (Bitmap == nullptr) {
        return 0;
    }
    GetObjectA(Bitmap, sizeof BitmapDesc, &BitmapDesc);
    if (dib) {
        BITMAPINFO info = dibInfo(width, height, BitmapDesc.bmBitsPixel);
        void* bits = nullptr;
        HBITMAP section = CreateDIBSection(reference, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (section == nullptr) {
            releaseBitmap();
            return 0;
        }
        // The first bitmap can be deleted directly because it has not been selected into a DC yet.
        DeleteObject(Bitmap);
        Bitmap = section;
        Bits = static_cast<uint8_t*>(bits);
        GetObjectA(Bitmap, sizeof BitmapDesc, &BitmapDesc);
    }
    if (!selectIntoMemoryDC(reference)) {
        releaseBitmap();
        return 0;
    }
    return 1;
}

int CBitmapRgnDC::makeRegion(int32_t transparent)
{
    const int bitsPerPixel = BitmapDesc.bmBitsPixel;
    // Below 8 bits a pixel is less than a byte, and bitsPerPixel / 8 would give 0 bytes per pixel.
    if (Bits == nullptr || BitmapDesc.bmWidth <= 0 || BitmapDesc.bmHeight == 0 || bitsPerPixel < 8 ||
        bitsPerPixel > 32) {
        return 0;
    }
    PixelRows pixels;
    pixels.bits = Bits;
    pixels.width = BitmapDesc.bmWidth;
    pixels.height = BitmapDesc.bmHeight < 0 ? -BitmapDesc.bmHeight : BitmapDesc.bmHeight;
    pixels.bytesPerPixel = bitsPerPixel / 8;
    pixels.topDown = TopDown;
    // -1 asks for the colour of the first pixel as the transparent one.
    uint32_t key = transparent == -1 ? firstPixelColour(pixels) : static_cast<uint32_t>(transparent);
    HRGN region = regionOfPixels(pixels, key);
    if (region == nullptr) {
        return 0;
    }
    // The old region is replaced only now, so a failed attempt keeps it.
    adoptRegion(region);
    return 1;
}

HRGN CBitmapRgnDC::copyRegion() const
{
    if (Region == nullptr) {
        return nullptr;
    }
    // CombineRgn needs an existing destination region, so an empty one is made to receive the
    // copy. The caller owns the result.
    ScopedGdiObject<HRGN> copy(CreateRectRgn(0, 0, 0, 0));
    if (!copy || CombineRgn(copy.get(), Region, nullptr, RGN_COPY) == ERROR) {
        return nullptr;
    }
    return copy.release();
}

HRGN regionFromData(const uint8_t* data, size_t size)
{
    if (!isValidRegionData(data, size)) {
        return nullptr;
    }
    return ExtCreateRegion(nullptr, static_cast<DWORD>(size), reinterpret_cast<const RGNDATA*>(data));
}

HRGN regionFromBitmap(HBITMAP bitmap)
{
    BITMAP desc = {};
    if (bitmap == nullptr || GetObjectA(bitmap, sizeof desc, &desc) == 0 || desc.bmBitsPixel < 8 ||
        desc.bmBitsPixel > 32 || desc.bmWidth <= 0 || desc.bmHeight == 0) {
        return nullptr;
    }
    PixelRows pixels;
    pixels.width = desc.bmWidth;
    pixels.height = desc.bmHeight < 0 ? -desc.bmHeight : desc.bmHeight;
    pixels.bytesPerPixel = desc.bmBitsPixel / 8;
    // A DIB section is read in place (it may be selected into a memory DC, which rules out
    // GetDIBits); any other bitmap is copied out as a bottom-up DIB of the same depth.
    DIBSECTION section = {};
    // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
    // smaller size of BITMAP.
    if (GetObjectA(bitmap, sizeof section, &section) == sizeof section && section.dsBm.bmBits != nullptr) {
        // GDI may still hold batched drawing calls; they must finish before the pixels are read
        // directly.
        GdiFlush();
        pixels.bits = static_cast<const uint8_t*>(section.dsBm.bmBits);
        pixels.topDown = section.dsBmih.biHeight < 0;
        return regionOfPixels(pixels, firstPixelColour(pixels));
    }
    std::vector<uint8_t> bits;
    try {
        bits.resize(pixelRowBytes(pixels.width, pixels.bytesPerPixel) * static_cast<size_t>(pixels.height));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    // For 8-bit pixels GetDIBits also writes 256 colours behind the header, while BITMAPINFO alone
    // has room for one.
    struct {
        BITMAPINFO info;
        RGBQUAD colours[256];
    } header = {};
    header.info = dibInfo(pixels.width, pixels.height, desc.bmBitsPixel);
    ScopedMemoryDc dc(CreateCompatibleDC(nullptr));
    int lines = dc ? GetDIBits(dc.get(), bitmap, 0, static_cast<UINT>(pixels.height), bits.data(), &header.info,
                               DIB_RGB_COLORS)
                   : 0;
    // Covers both a DC that could not be created and a failed GetDIBits.
    if (lines == 0) {
        return nullptr;
    }
    pixels.bits = bits.data();
    return regionOfPixels(pixels, firstPixelColour(pixels));
}
