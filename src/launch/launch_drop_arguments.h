#pragma once
// The parameter text made of files dropped onto an entry with Shift held: every path
// quoted and followed by a blank. Platform-free.

#include <cstddef>

// The text holds at most this many bytes (and its terminator).
constexpr size_t DroppedArgumentsLimit = 1024;

// Appends "\"path\" " to the text in out (capacity cap, terminator included). A run of
// backslashes at the end of the path is doubled, so that the closing quote stays a
// quote under the standard command-line rules ("D:\" becomes "\"D:\\\" "). Refuses
// (false, text unchanged) when it does not fit.
bool appendDroppedPath(char* out, size_t cap, const char* path);

// Bytes that appendDroppedPath adds for a path.
size_t droppedPathLength(const char* path);
