#pragma once
// The checksum of cache files and the content hash that lets equal blobs share one copy.
// Both step through ChecksumTable; its values are part of the file format: a file written
// by one version is verified by the next, so the table must never change.

#include <cstddef>
#include <cstdint>

extern const uint32_t ChecksumTable[256];

// sum = T[(sum + b) mod 256] ^ (sum >> 8) over every byte, starting from `start`.
uint32_t checksumBytes(const uint8_t* bytes, size_t size, uint32_t start = 0);

// Even-indexed bytes feed the low half, odd-indexed bytes the high half.
uint64_t contentHash(const uint8_t* bytes, size_t size);
