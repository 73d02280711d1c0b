#pragma once
// Crash-safe replacement of a whole file, and reading one in one piece.
//
// writeFileReplacing writes the bytes to "<path>.tmp" beside the target, checks every
// write, flushes the data to the disk, and only then puts the temporary file in the
// target's place in one step. When anything fails the temporary file is removed, the
// target keeps its previous content, and false is returned (so a dirty flag stays set).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

bool writeFileReplacing(const char* path, const void* bytes, size_t size);
// The same for content whose first `headSize` bytes are only known later (a checksum of the
// rest that is computed meanwhile): everything is written, then `finishHead` completes
// bytes[0, headSize) and those bytes are written again, before the flush and the replacement.
bool writeFileReplacing(const char* path, uint8_t* bytes, size_t size, size_t headSize,
                        const std::function<void(uint8_t* bytes)>& finishHead);

// The errno of the step that made the last writeFileReplacing fail (EACCES when the
// replacement itself was refused).
int lastReplaceErrno();

// Reads the whole file; false when it cannot be opened or read, or is larger than `limit`.
bool readWholeFile(const char* path, std::vector<uint8_t>& bytes, size_t limit = 0xFFFFFFFFu);
// The same into a buffer that entries can share (see CFile::shareData); it is not
// zero-filled first, as every byte is read over.
bool readWholeFile(const char* path, std::shared_ptr<uint8_t[]>& bytes, size_t& size,
                   size_t limit = 0xFFFFFFFFu);

// The platform's single-step replacement (MoveFileExA / rename); true on success.
bool replaceFileWith(const char* temporaryPath, const char* targetPath);
