#include "support/test_bitmaps.h"

#include "base/le_bytes.h"

std::vector<uint8_t> bitmapFile24(int width, int height, const BitmapPixel& pixel)
{
    size_t row = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    std::vector<uint8_t> file(54 + row * height, 0);
    writeU16(file.data(), 0x4D42);
    writeU32(file.data() + 2, static_cast<uint32_t>(file.size()));
    writeU32(file.data() + 10, 54);
    writeU32(file.data() + 14, 40);
    writeU32(file.data() + 18, static_cast<uint32_t>(width));
    writeU32(file.data() + 22, static_cast<uint32_t>(height));
    writeU16(file.data() + 26, 1);
    writeU16(file.data() + 28, 24);
    for (int y = 0; y < height; ++y) {
        uint8_t* line = file.data() + 54 + row * static_cast<size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            uint32_t c = pixel(x, y);
            line[x * 3] = static_cast<uint8_t>(c);
            line[x * 3 + 1] = static_cast<uint8_t>(c >> 8);
            line[x * 3 + 2] = static_cast<uint8_t>(c >> 16);
        }
    }
    return file;
}
