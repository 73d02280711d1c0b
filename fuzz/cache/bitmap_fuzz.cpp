// Feeds arbitrary bytes to the ".bmp" checks: whatever they accept must keep the pixel copy
// inside both the file and the section, and the colour table inside the copied information.
#include "cache/bitmap_file.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    BitmapFileLayout layout;
    if (!parseBitmapFile(file.data(), file.size(), layout)) {
        return 0;
    }
    if (uint64_t{layout.bitsOffset} + layout.copyBytes() > file.size() || layout.copyBytes() > layout.imageBytes ||
        BitmapFileHeaderSize + uint64_t{layout.infoSize} != layout.bitsOffset || layout.infoSize < 40) {
        std::abort();
    }
    return 0;
}
