#pragma once
// ".bmp" files for the tests that load pictures.

#include <cstdint>
#include <functional>
#include <vector>

// 0x00RRGGBB of the pixel at column x of picture row y (row 0 at the top).
using BitmapPixel = std::function<uint32_t(int x, int y)>;

// A 24-bit bottom-up ".bmp" file.
std::vector<uint8_t> bitmapFile24(int width, int height, const BitmapPixel& pixel);
