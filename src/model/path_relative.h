#pragma once
// Relative paths beside the absolute ones, so an installation on a removable drive keeps
// working when its drive letter changes.

// Makes `path` relative to the program's executable (taken as a file) into `out`, which
// holds 513 bytes. With `crossDrive` the path's drive letter is first replaced by the
// program's own, so a path on another drive is made as if it were on the program's drive.
// Returns non-zero on success; on failure (another drive without `crossDrive`, an over-long
// path) `out` is left as it was.
int makeRelativePath(const char* path, char* out, int crossDrive);

// Resolves a path relative to the program's folder (`ExecutableFolder`) into an absolute
// path in `out` (513 bytes); for a file its last component also goes to `fileName` (513
// bytes, "" for a folder). The process's current directory is neither used nor changed.
// Returns 1 when the path exists, else 0.
int resolveRelativePath(const char* relative, char* out, char* fileName);
