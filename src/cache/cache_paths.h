#pragma once
// Names of cache directories: base + "\" + the folder of a file. The entry inside is named
// after the file's own name.
//   cacheDirectoryPath(out, "Cache\\Tab1", "C:\\Tools\\app.exe") -> "Cache\\Tab1\\C:\\Tools"

#include <cstddef>

// Length of the result in `out` (513 bytes), or 0 when base, separator and folder do not
// fit in 512 bytes (the output is then unusable). The folder is the path up to its last
// single-byte '\' that is not its first byte; a path without one is taken whole.
size_t cacheDirectoryPath(char* out, const char* base, const char* filePath);

// cacheDirectoryPath with the base "Cache\" + tab name.
bool tabCacheDirectory(char* out, const char* tabName, const char* filePath);

// The text after the last single-byte '\' of a path (the whole path when it has none).
const char* fileNameOfPath(const char* path);
