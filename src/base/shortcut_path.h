#pragma once
// Path tests shared by registration and launching: is it a shortcut, and which folder
// does it lie in.

#include <cstddef>

// 1 when the path contains a "." followed by "lnk" in any case (scanned from the end, so
// "x.LNK" and also "x.lnk.txt" count). An absent path gives 0.
int isShortcutPath(const char* path);

// The folder of a path: the text before its last "\" (double-byte aware). Trailing
// separators belong to the path itself, so "C:\Tools\" lies in "C:" like "C:\Tools". A file
// in a drive's root gives the bare drive ("C:"); a path without "\" or with its only "\"
// first gives "". False (and "") when the path is absent or over 512 bytes, or the folder
// does not fit `cap`.
bool folderOfPath(char* folder, size_t cap, const char* path);
