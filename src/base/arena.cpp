#include "base/arena.h"

#include <cstdint>
#include <cstdlib>

struct ArenaChunk {
    ArenaChunk* older;
};

namespace {

constexpr size_t Alignment = 8;
constexpr size_t LargestChunk = 64 * 1024;  // small enough for the heap to reuse after a free
constexpr size_t HeaderSize = (sizeof(ArenaChunk) + Alignment - 1) & ~(Alignment - 1);

}  // namespace

void* Arena::obtain(size_t bytes)
{
    size_t rounded = (bytes + Alignment - 1) & ~(Alignment - 1);
    if (rounded < bytes)
        return nullptr;
    if (rounded > left) {
        size_t size = nextChunkSize;
        if (size < LargestChunk)
            nextChunkSize = size * 2;
        if (size - HeaderSize < rounded)
            size = HeaderSize + rounded;
        if (size < rounded)
            return nullptr;
        void* block = std::malloc(size);
        if (!block)
            return nullptr;
        ArenaChunk* chunk = static_cast<ArenaChunk*>(block);
        chunk->older = chunks;
        chunks = chunk;
        next = static_cast<char*>(block) + HeaderSize;
        left = size - HeaderSize;
    }
    void* result = next;
    next += rounded;
    left -= rounded;
    return result;
}

void* Arena::obtainSeparate(size_t bytes)
{
    if (bytes > SIZE_MAX - HeaderSize)
        return nullptr;
    void* block = std::malloc(HeaderSize + bytes);
    if (!block)
        return nullptr;
    // Linked in for release only; the bump space (next, left) stays where it was.
    ArenaChunk* chunk = static_cast<ArenaChunk*>(block);
    chunk->older = chunks;
    chunks = chunk;
    return static_cast<char*>(block) + HeaderSize;
}

void Arena::release()
{
    while (chunks) {
        ArenaChunk* older = chunks->older;
        std::free(chunks);
        chunks = older;
    }
    next = nullptr;
    left = 0;
    nextChunkSize = 4096;
}
