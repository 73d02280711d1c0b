/*
 * Turns shell icons into raw colour and mask pixel buffers, stores such pairs in the cache, and
 * builds drawing objects back from them. The storing path runs from shellIconOf through
 * iconPictures to putPictures, which writes both halves under one CacheLock. iconObjectsOf goes
 * the other way. Both directions describe their pixels through pictureInfo, so what is read from
 * an icon has the same layout as what is later copied into a DIB section. Handles sit in scoped
 * holders, so an early return frees them.
 */
#include "cache/icon_pictures.h"

#include "base/le_bytes.h"
#include "base/path_expand.h"
#include "base/text.h"
#include "cache/bitmap_holder.h"
#include "cache/cache_store.h"

#include <shellapi.h>

#include <cstring>
#include <new>
#include <string>

namespace {
BITMAPINFO pictureInfo(int size, int bitsPerPixel)
{
    return dibInfo(size, size, bitsPerPixel);
}

// `out` must already have its full size for this depth: GetDIBits gets only a pointer and writes
// `size` rows through it. For 16x16 at 32 bits that is 1,024 bytes.
bool readBits(HDC dc, HBITMAP bitmap, int size, int bitsPerPixel, std::vector<uint8_t>& out)
{
    if (bitmap == nullptr) {
        return false;
    }
    // GetDIBits may write a colour table after the header: room for 256 entries.
    struct {
        BITMAPINFO info;
        RGBQUAD more[256];
    } header = {};
    header.info = pictureInfo(size, bitsPerPixel);
    return GetDIBits(dc, bitmap, 0, static_cast<UINT>(size), out.data(), &header.info, DIB_RGB_COLORS) != 0;
}

bool putPictures(const char* directory, int archive, const char* name, const std::vector<uint8_t>& colour,
                 const std::vector<uint8_t>& mask, bool replace)
{
    std::string maskName = std::string(name) + "_Mask";
    // Held across both writes, so that the pair changes under a single lock.
    CacheLock lock;
    auto put = replace ? replaceEntry : storeEntry;
    // Both puts run before either result is looked at, so a failed colour picture does not keep
    // the mask from being written.
    bool colourDone = put(directory, name, colour.data(), static_cast<uint32_t>(colour.size()), archive);
    bool maskDone = put(directory, maskName.c_str(), mask.data(), static_cast<uint32_t>(mask.size()), archive);
    return replace ? maskDone : (colourDone && maskDone);
}

bool fetchAndPut(const char* directory, int archive, const char* filePath, const char* name, int size,
                 bool small, bool replace)
{
    if (directory == nullptr || filePath == nullptr || name == nullptr) {
        return false;
    }
    std::vector<uint8_t> colour;
    std::vector<uint8_t> mask;
    // The pictures are complete before putPictures takes the lock, so the slow shell query runs
    // outside it and a failed fetch leaves the cache untouched.
    return shellIconPictures(filePath, size, small, colour, mask) &&
           putPictures(directory, archive, name, colour, mask, replace);
}
}

std::atomic<uint32_t> ShellIconRequests{0};

HICON shellIconOf(const char* path, bool small)
{
    char expanded[PathCapacity];
    // Zero means the expansion succeeded; any other result ends here, before the request is
    // counted.
    if (path == nullptr || expandEnvironmentPath(expanded, sizeof expanded, path, std::strlen(path)) != 0) {
        return nullptr;
    }
    SHFILEINFOA info = {};
    UINT flags = SHGFI_ICON | (small ? SHGFI_SMALLICON : SHGFI_LARGEICON);
    // Counted before the call, so requests the shell fails are included. Relaxed order is enough
    // because the counter guards no other data.
    ShellIconRequests.fetch_add(1, std::memory_order_relaxed);
    if (SHGetFileInfoA(expanded, 0, &info, sizeof info, flags) == 0) {
        return nullptr;
    }
    return info.hIcon;
}

bool iconPictures(HICON icon, int size, std::vector<uint8_t>& colour, std::vector<uint8_t>& mask)
{
    ICONINFO parts = {};
    if (icon == nullptr || !GetIconInfo(icon, &parts)) {
        return false;
    }
    // GetIconInfo hands out copies of the icon's bitmaps.
    ScopedBitmap colourBitmap(parts.hbmColor);
    ScopedBitmap maskBitmap(parts.hbmMask);
    try {
        // A monochrome icon has no colour bitmap: its colour picture stays cleared.
        colour.assign(colourPictureBytes(size), 0);
        mask.assign(maskPictureBytes(size), 0);
    } catch (const std::bad_alloc&) {
        // The two holders above already own the bitmaps, so they are deleted on this path too.
        return false;
    }
    ScopedWindowDc screen(nullptr);
    // GetDIBits needs a device context, but the bitmap must not be selected into one while it is
    // read, so nothing is selected here.
    ScopedMemoryDc dc(CreateCompatibleDC(screen.get()));
    if (colourBitmap) {
        readBits(dc.get(), colourBitmap.get(), size, 32, colour);
    }
    // The mask alone decides the result, since an icon without a colour bitmap is still accepted.
    return readBits(dc.get(), maskBitmap.get(), size, 16, mask);
}

bool shellIconPictures(const char* filePath, int size, bool small, std::vector<uint8_t>& colour,
                       std::vector<uint8_t>& mask)
{
    // Owns the icon until both pictures are read, then destroys it whatever the outcome.
    ScopedIcon icon(shellIconOf(filePath, small));
    return icon && iconPictures(icon.get(), size, colour, mask);
}

bool storeIconPictures(const char* directory, int archive, const char* name, const std::vector<uint8_t>& colour,
                       const std::vector<uint8_t>& mask)
{
    // The name is tested here because putPictures builds a std::string from it, which a null
    // pointer would break.
    return directory != nullptr && name != nullptr && putPictures(directory, archive, name, colour, mask, false);
}

bool storeShellIcon(const char* directory, int archive, const char* filePath, const char* name, int size,
                    bool small)
{
    return fetchAndPut(directory, archive, filePath, name, size, small, false);
}

bool replaceShellIcon(const char* directory, int archive, const char* filePath, const char* name, int size,
                      bool small)
{
    return fetchAndPut(directory, archive, filePath, name, size, small, true);
}

IconObjects iconObjectsOf(const uint8_t* colour, const uint8_t* mask, int size)
{
    IconObjects objects;
    if (colour == nullptr || mask == nullptr) {
        return objects;
    }
    BITMAPINFO colourInfo = pictureInfo(size, 32);
    BITMAPINFO maskInfo = pictureInfo(size, 16);
    void* colourBits = nullptr;
    void* maskBits = nullptr;
    // Each section owns its pixel memory; colourBits and maskBits stay valid only as long as their
    // bitmaps.
    objects.colour.reset(CreateDIBSection(nullptr, &colourInfo, DIB_RGB_COLORS, &colourBits, nullptr, 0));
    objects.mask.reset(CreateDIBSection(nullptr, &maskInfo, DIB_RGB_COLORS, &maskBits, nullptr, 0));
    if (!objects.colour || !objects.mask) {
        // A fresh empty set is returned, and the local one deletes whichever bitmap was created.
        return IconObjects();
    }
    // The caller's buffers must hold whole pictures of this size, as no lengths are passed in.
    std::memcpy(colourBits, colour, colourPictureBytes(size));
    std::memcpy(maskBits, mask, maskPictureBytes(size));
    ICONINFO parts = {};
    parts.fIcon = TRUE;
    parts.hbmMask = objects.mask.get();
    parts.hbmColor = objects.colour.get();
    // CreateIconIndirect copies both bitmaps, so the icon and the two sections are independent
    // objects and each holder deletes its own.
    objects.icon.reset(CreateIconIndirect(&parts));
    if (!objects.icon) {
        return IconObjects();
    }
    return objects;
}

std::vector<uint8_t> iconBitmapFile(const uint8_t* pixels, bool mask)
{
    const size_t pixelBytes = mask ? maskPictureBytes(LargeIconSize) : colourPictureBytes(LargeIconSize);
    // Header fields not written below stay zero, which for the compression field means plain
    // uncompressed pixels.
    std::vector<uint8_t> file(54 + pixelBytes, 0);
    uint8_t* p = file.data();
    // Stored low byte first, this gives the letters "BM".
    writeU16(p, 0x4D42);
    writeU32(p + 2, static_cast<uint32_t>(file.size()));
    writeU32(p + 10, 54);
    writeU32(p + 14, 40);
    writeU32(p + 18, LargeIconSize);
    // A positive height declares the rows bottom-up, matching the stored pictures.
    writeU32(p + 22, LargeIconSize);
    writeU16(p + 26, 1);
    writeU16(p + 28, mask ? 16 : 32);
    // Without pixels the file is still complete, with an all-zero picture.
    if (pixels != nullptr) {
        std::memcpy(p + 54, pixels, pixelBytes);
    }
    return file;
}
