#pragma once
// Bump storage for the names and values of the keys of one section (and, block by block,
// for the texts a document parsed). Savers and the parser set every key once, so nothing
// is given back singly; everything goes when the section or the document is cleared.

#include <cstddef>

struct ArenaChunk;

struct Arena {
    ArenaChunk* chunks = nullptr;
    char* next = nullptr;
    size_t left = 0;
    size_t nextChunkSize = 4096;

    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { release(); }

    void* obtain(size_t bytes);  // 8-byte aligned; null when memory ran out
    // A block of exactly that size on its own, so that the memory checkers of the test
    // builds see any read past its end (used for texts that are parsed).
    void* obtainSeparate(size_t bytes);
    void release();
};
