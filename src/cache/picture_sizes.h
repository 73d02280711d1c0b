#pragma once
// Sizes of the icon pictures of an entry (device-independent, rows bottom-up, no gaps):
//   large: 32x32, colour 4,096 bytes (32 bits per pixel), mask 2,048 bytes (16 bits)
//   small: 16x16, colour 1,024 bytes,                     mask   512 bytes

#include <cstddef>

constexpr int LargeIconSize = 32;
constexpr int SmallIconSize = 16;

constexpr size_t colourPictureBytes(int size) { return static_cast<size_t>(size) * size * 4; }
constexpr size_t maskPictureBytes(int size) { return static_cast<size_t>(size) * size * 2; }
