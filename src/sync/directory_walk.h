#pragma once
// The directory walk over the system's listing (FindFirstFileA).

#include <atomic>
#include <cstdint>

#include "sync/tree_walk.h"

// As walkDirectory, ending early once *stop is set (the worker's walk of a new folder).
int walkDirectoryUntil(const char* dir, const char* extensions, const char* filter, int32_t depth,
                       WalkCallback callback, void* context, const std::atomic<bool>* stop);
