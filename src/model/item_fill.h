#pragma once
// Filling the derived texts of an entry from its path.

#include <cstdint>

#include "model/item_record.h"

// Shrinks a run of trailing '\' separators to one (a second byte of a two-byte character
// is not a separator).
void reduceTrailingSeparators(char* path);
// Name from FilePath: the text after the last separator; for a path that ends with the
// separator, the path without it. Cut to 256 bytes.
void deriveItemName(ItemFields& record);
// Steps of fillItemRecord that need no system: FilePath, Arg, WorkPath (each cut to 512
// bytes), the trailing separators, Name and Count. Relative is left as it is.
void fillItemTexts(ItemFields& record, const char* path, const char* arguments,
                   const char* workFolder, uint32_t count);
// Length of the folder part of a path: the bytes before its last '\' separator, or -1
// when it has none.
long itemFolderLength(const char* path);
