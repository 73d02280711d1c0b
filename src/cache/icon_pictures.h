#pragma once
// Icon pictures: the shell's icon of a file turned into two fixed-size device-independent
// pictures (colour at 32 bits per pixel, mask at 16), stored in the icon archives, and
// turned back into drawing objects.
//   large: 32x32, colour 4,096 bytes, mask 2,048 bytes
//   small: 16x16, colour 1,024 bytes, mask   512 bytes
// Rows bottom-up without gaps; mask pixels 0x0000 where the icon is opaque, 0x7FFF where not.

#include <windows.h>

#include "cache/picture_sizes.h"
#include "win/scoped_win.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// The shell's icon for a path (environment references expanded first); null when the shell
// gives none. SHGetFileInfoA's result decides: for a missing file it answers 0 and may still
// leave a handle behind. The caller destroys the icon.
HICON shellIconOf(const char* path, bool small);

// How many icons have been asked of the shell since start: a start whose entries all have
// their pictures in the caches asks none.
extern std::atomic<uint32_t> ShellIconRequests;

// The colour and mask pictures of an icon at size x size; false when they cannot be had.
bool iconPictures(HICON icon, int size, std::vector<uint8_t>& colour, std::vector<uint8_t>& mask);

// The shell's icon of a file at size x size as its two pictures; false when the shell gives
// no icon or the pictures cannot be had. Touches no archive (a worker thread may call it).
bool shellIconPictures(const char* filePath, int size, bool small, std::vector<uint8_t>& colour,
                       std::vector<uint8_t>& mask);
// Stores a picture pair as `name` and `name` + "_Mask" in the archive's directory; true when
// both were stored.
bool storeIconPictures(const char* directory, int archive, const char* name, const std::vector<uint8_t>& colour,
                       const std::vector<uint8_t>& mask);

// Fetches the file's icon and stores (or, with `replace`, replaces) its pictures as `name`
// and `name` + "_Mask" in the archive's directory. Storing: true when the shell gave an icon
// and both pictures were stored; replacing: the result of the mask's replacement.
bool storeShellIcon(const char* directory, int archive, const char* filePath, const char* name,
                    int size, bool small);
bool replaceShellIcon(const char* directory, int archive, const char* filePath, const char* name,
                      int size, bool small);

// Drawing objects of a picture pair: two DIB sections and an icon made from them; all three
// empty on failure. They are deleted with the holder.
struct IconObjects {
    ScopedBitmap colour;
    ScopedBitmap mask;
    ScopedIcon icon;
};
IconObjects iconObjectsOf(const uint8_t* colour, const uint8_t* mask, int size);

// A 32x32 picture as a ".bmp" file: 14-byte file header, 40-byte information header (32 bits
// per pixel for the colour, 16 for the mask), then the pixels: 4,150 or 2,102 bytes.
std::vector<uint8_t> iconBitmapFile(const uint8_t* pixels, bool mask);
