#pragma once
// Which entries share one set of icon pictures in memory: plain files of one type do,
// folders and files of the types in OwnIconExtensions keep pictures of their own.

#include <cstddef>

constexpr size_t IconKeyCapacity = 16;  // 15 characters and the terminator

extern const char* const OwnIconExtensions[6];

// "Directory" for a folder; otherwise the lower-cased text after the last '.' of the name
// (at most 15 bytes), "Unknown" without a '.' (or one only at the start); a name that ends
// with '.' gives the empty key.
void iconKeyOf(char (&key)[IconKeyCapacity], const char* name, bool folder);

// True for folders and for names whose extension is one of OwnIconExtensions.
bool keepsOwnIcon(const char* name, bool folder);
