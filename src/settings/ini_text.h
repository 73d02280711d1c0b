#pragma once
// Byte-level rules shared by the reader and the writer of the settings file.

#include <bit>
#include <cstdint>
#include <cstring>

#include "base/le_bytes.h"

static_assert(std::endian::native == std::endian::little, "the byte scans and value reads assume little-endian");

// A byte that starts a two-byte character in the file (0x81..0xA0, 0xE0..0xFF). The reader
// and the writer use the same rule, so what one pairs the other pairs too.
inline bool startsIniPair(unsigned char c) { return (c >= 0x81 && c <= 0xA0) || c >= 0xE0; }

// Index of the first byte equal to a or b in bytes[0, n), or n. Eight bytes are tested at
// a time (the C library's memchr is a plain byte loop on some systems).
inline size_t findEitherByte(const char* bytes, size_t n, unsigned char a, unsigned char b)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    const uint64_t patternA = ones * a;
    const uint64_t patternB = ones * b;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        uint64_t x = word ^ patternA;
        uint64_t y = word ^ patternB;
        // The lowest flagged byte is always a true match (little-endian order).
        uint64_t hits = (((x - ones) & ~x) | ((y - ones) & ~y)) & highs;
        if (hits)
            return i + static_cast<size_t>(__builtin_ctzll(hits)) / 8;
    }
    for (; i < n; ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == a || c == b)
            return i;
    }
    return n;
}

// Index of the first byte that ends a key name (' ', '=', '\t' or '\n') in bytes[0, n), or n;
// eight bytes at a time like findEitherByte.
inline size_t findNameEnd(const char* bytes, size_t n)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    auto zeroBytes = [](uint64_t x) { return (x - ones) & ~x; };
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        uint64_t hits = (zeroBytes(word ^ (ones * ' ')) | zeroBytes(word ^ (ones * '=')) |
                         zeroBytes(word ^ (ones * '\t')) | zeroBytes(word ^ (ones * '\n'))) &
                        highs;
        if (hits)
            return i + static_cast<size_t>(__builtin_ctzll(hits)) / 8;
    }
    for (; i < n; ++i) {
        char c = bytes[i];
        if (c == ' ' || c == '=' || c == '\t' || c == '\n')
            return i;
    }
    return n;
}

// Index of the first line feed or zero byte in text[from, length), or length.
inline int32_t findLineEnd(const char* text, int32_t from, int32_t length)
{
    return from + static_cast<int32_t>(findEitherByte(text + from, static_cast<size_t>(length - from), '\n', '\0'));
}

// True when a[0, n) and b[0, n) hold the same bytes; compared eight bytes at a time.
inline bool sameBytes(const char* a, const char* b, size_t n)
{
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return false;
    }
    for (; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Index of the first byte in bytes[0, n) that may need escaping when written (below 0x0E,
// '"' or '\\'), or n. Bytes below 0x0E that need nothing are also reported; the caller
// copies them as they are.
inline size_t findEscapeCandidate(const unsigned char* bytes, size_t n)
{
    constexpr uint64_t ones = 0x0101010101010101ull;
    constexpr uint64_t highs = 0x8080808080808080ull;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        uint64_t quote = word ^ (ones * '"');
        uint64_t slash = word ^ (ones * '\\');
        uint64_t hits = (((word - ones * 0x0E) & ~word) | ((quote - ones) & ~quote) | ((slash - ones) & ~slash)) & highs;
        if (hits)
            return i + static_cast<size_t>(__builtin_ctzll(hits)) / 8;
    }
    for (; i < n; ++i) {
        if (bytes[i] < 0x0E || bytes[i] == '"' || bytes[i] == '\\')
            return i;
    }
    return n;
}
