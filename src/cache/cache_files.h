#pragma once
// The five cache files in the "Cache" folder: read at start, the changed ones written at
// every save. Both do nothing while "UseCache" is off.

// Start-up load in archive order. A missing file leaves its archive empty and clean. A file
// whose checksum differs (or that is shorter than its header) asks message 787: Yes loads
// whatever records are intact and marks the archive for rewriting, No leaves it empty. A
// verified file that still cannot be read gives message 788; the archive is emptied and
// marked so the next save replaces the file.
void loadCacheArchives();

// Writes every archive whose CacheDirty flag is set, creating the "Cache" folder first when
// it is missing. A failed write keeps the flag, so the next save tries again.
void saveCacheArchives();
