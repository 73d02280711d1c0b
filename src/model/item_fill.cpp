#include "model/item_fill.h"

#include <cstring>

#include "base/text.h"

namespace {

// Copies at most cap - 1 bytes of src, never ending inside a two-byte character.
void copyCut(char* dst, size_t cap, const char* src)
{
    size_t i = 0;
    while (src[i] != '\0') {
        size_t n = charLength(src + i);
        if (i + n > cap - 1) {
            break;
        }
        i += n;
    }
    std::memcpy(dst, src, i);
    dst[i] = '\0';
}

}  // namespace

void reduceTrailingSeparators(char* path)
{
    size_t length = std::strlen(path);
    while (length >= 2 && endsWithBackslash(path)) {
        path[length - 1] = '\0';
        if (!endsWithBackslash(path)) {
            path[length - 1] = '\\';
            return;
        }
        --length;
    }
}

void deriveItemName(ItemFields& record)
{
    long separator = findLastChar(record.FilePath, '\\');
    const char* after = record.FilePath + (separator + 1);
    if (separator >= 0 && *after == '\0') {
        char folder[ItemPathCapacity];
        std::memcpy(folder, record.FilePath, static_cast<size_t>(separator));
        folder[separator] = '\0';
        copyCut(record.Name, ItemNameCapacity, folder);
        return;
    }
    copyCut(record.Name, ItemNameCapacity, after);
}

void fillItemTexts(ItemFields& record, const char* path, const char* arguments,
                   const char* workFolder, uint32_t count)
{
    copyCut(record.FilePath, ItemPathCapacity, path != nullptr ? path : "");
    copyCut(record.Arg, ItemPathCapacity, arguments != nullptr ? arguments : "");
    copyCut(record.WorkPath, ItemPathCapacity, workFolder != nullptr ? workFolder : "");
    reduceTrailingSeparators(record.FilePath);
    deriveItemName(record);
    record.Count = count;
}

long itemFolderLength(const char* path)
{
    return findLastChar(path, '\\');
}
