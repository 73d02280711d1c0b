#include "model/item_files.h"

#include <windows.h>

#include <cstring>

#include "base/path_expand.h"
#include "base/path_match.h"
#include "base/text.h"
#include "model/item_fill.h"
#include "model/item_persistence.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/strip_tabs.h"

void fillItemRecord(ItemFields& record, const char* path, const char* arguments,
                    const char* workFolder, uint32_t count, bool crossDrive)
{
    fillItemTexts(record, path, arguments, workFolder, count);
    record.Relative[0] = '\0';
    if (makeRelativePath(record.FilePath, record.Relative, crossDrive ? 1 : 0) == 0) {
        record.Relative[0] = '\0';
    }
}

int32_t moveFolderItems(const char* newFolder, const char* oldFolder, int32_t tab)
{
    int32_t matched = 0;
    for (int32_t position = 0; position < itemCount(tab); ++position) {
        ItemRecord* item = itemAt(tab, position);
        long separator = item != nullptr ? itemFolderLength(item->FilePath) : -1;
        if (separator < 0) {
            continue;
        }
        char folder[PathCapacity];
        std::memcpy(folder, item->FilePath, static_cast<size_t>(separator));
        folder[separator] = '\0';
        if (comparePathNoCase(folder, oldFolder) != 0) {
            continue;
        }
        ++matched;
        char moved[PathCapacity];
        if (!joinPath(moved, PathCapacity, newFolder, item->FilePath + separator + 1)) {
            continue;
        }
        ItemFields record = *item;
        fillItemRecord(record, moved, item->Arg, item->WorkPath, item->Count, false);
        updateItem(record, tab, position);
    }
    return matched;
}

int32_t itemFileAttributes(const char* filePath)
{
    char expanded[PathCapacity];
    const char* path = filePath;
    if (expandEnvironmentPath(expanded, sizeof expanded, filePath, std::strlen(filePath)) == 0) {
        path = expanded;
    }
    return static_cast<int32_t>(GetFileAttributesA(path));
}

void saveItems()
{
    saveItemsTo(stripTabs());
}

int32_t loadItems(bool useCaches, bool testFiles, bool dropMissing)
{
    ItemLoadOptions options;
    options.useCaches = useCaches;
    options.testFiles = testFiles;
    options.dropMissing = dropMissing;
    options.fileAttributes = itemFileAttributes;
    return loadItemsFrom(stripTabs(), options);
}
