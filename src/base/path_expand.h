#pragma once
// %NAME% references in stored paths, expanded from the environment when a path is used.

#include <cstddef>

// Value of an environment variable, or nullptr when it is not defined.
using EnvironmentLookup = const char* (*)(const char* name);

// Longest variable name that is looked up; a longer name between two "%" stays text.
constexpr size_t EnvironmentNameLimit = 255;

// Copies at most `length` bytes of `text` (less when it ends sooner) into `out`, replacing
// every %NAME% by the value of NAME. A "%" that meets "\", "/" or the end of the text before
// the next "%" opens no reference; an undefined or over-long name is copied unchanged.
// Returns 0, or -1 when the text is absent or the result does not fit `size` bytes with its
// terminator (the output is then "").
int expandEnvironmentPath(char* out, size_t size, const char* text, size_t length);

// The same with another source of variables (tests, and callers with their own environment).
int expandEnvironmentPathWith(EnvironmentLookup lookup, char* out, size_t size,
                              const char* text, size_t length);
