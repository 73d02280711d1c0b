#pragma once
// The argument text made of files dropped onto an entry: each path quoted and followed by
// a blank, so the started program receives them as separate arguments.

#include <cstddef>

// Appends "\"path\" " to the text in `out` (capacity `cap` with the terminator). Refuses
// (false, text unchanged) when the path with its quotes and blank does not fit.
bool appendQuotedPath(char* out, size_t cap, const char* path);

// Joins paths into `out` from the first on and stops at the first that does not fit.
// Returns the number of paths joined (count when all fitted).
size_t joinQuotedPaths(char* out, size_t cap, const char* const* paths, size_t count);
