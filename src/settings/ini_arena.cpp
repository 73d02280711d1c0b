/*
 * Hands out memory that is given back all at once. obtain cuts aligned pieces from the current
 * chunk, obtainSeparate makes one allocation per request, and both link their blocks into the same
 * list, which release frees, ending every pointer handed out.
 */
#include "settings/ini_arena.h"

#include <cstdint>
#include <cstdlib>

struct IniArenaChunk {
    IniArenaChunk* older;
};

namespace {

constexpr size_t Alignment = 8;
constexpr size_t LargestChunk = 64 * 1024;  // small enough for the heap to reuse after a free
constexpr size_t HeaderSize = (sizeof(IniArenaChunk) + Alignment - 1) & ~(Alignment - 1);

}  // namespace

void* IniArena::obtain(size_t bytes)
{
    size_t rounded = (bytes + Alignment - 1) & ~(Alignment - 1);
    // A size near the top of size_t wraps to a small number here; 5 simply becomes 8.
    if (rounded < bytes)
        return nullptr;
    if (rounded > left) {
        size_t size = nextChunkSize;
        if (size < LargestChunk)
            nextChunkSize = size * 2;
        // A 4096-byte chunk with an 8-byte header holds 4088; more gets a chunk of its own size.
        if (size - HeaderSize < rounded)
            size = HeaderSize + rounded;
        if (size < rounded)
            return nullptr;
        void* block = std::malloc(size);
        if (!block)
            return nullptr;
        IniArenaChunk* chunk = static_cast<IniArenaChunk*>(block);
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

void* IniArena::obtainSeparate(size_t bytes)
{
    if (bytes > SIZE_MAX - HeaderSize)
        return nullptr;
    void* block = std::malloc(HeaderSize + bytes);
    if (!block)
        return nullptr;
    // Linked in for release only; the bump space (next, left) stays where it was.
    IniArenaChunk* chunk = static_cast<IniArenaChunk*>(block);
    chunk->older = chunks;
    chunks = chunk;
    return static_cast<char*>(block) + HeaderSize;
}

void IniArena::release()
{
    while (chunks) {
        // The link lies inside the block, so it is read before the free.
        IniArenaChunk* older = chunks->older;
        std::free(chunks);
        chunks = older;
    }
    next = nullptr;
    left = 0;
    nextChunkSize = 4096;
}
