/*
 * Rewrites the drive letter in stored entries, from a single path up to all tabs, by changing a
 * copy and handing it to updateItem.
 */
#include "dialogs/drive_letters.h"

#include "model/item_store.h"
#include "model/tab_slots.h"

bool replaceDriveLetter(char* path, char from, char to)
{
    // The colon test keeps relative paths out: with from 'D' and to 'E', "D:\x" becomes "E:\x".
    if (path == nullptr || path[0] != from || path[1] != ':' || from == to) {
        return false;
    }
    path[0] = to;
    return true;
}

bool replaceEntryDrive(ItemFields& entry, char from, char to)
{
    // Two separate statements, because joining the calls with || would skip the folder once the
    // path had changed.
    bool path = replaceDriveLetter(entry.FilePath, from, to);
    bool folder = replaceDriveLetter(entry.WorkPath, from, to);
    return path || folder;
}

int32_t replaceDriveLetters(int32_t tabCount, char from, char to)
{
    int32_t changed = 0;
    if (tabCount > TabSlotCount) {
        tabCount = TabSlotCount;
    }
    for (int32_t tab = 0; tab < tabCount; ++tab) {
        for (int32_t position = 0; position < itemCount(tab); ++position) {
            const ItemRecord* stored = itemAt(tab, position);
            if (stored == nullptr) {
                continue;
            }
            ItemFields copy = *stored;
            // Unchanged entries are not written back, and a refused update is not counted.
            if (replaceEntryDrive(copy, from, to) && updateItem(copy, tab, position)) {
                ++changed;
            }
        }
    }
    return changed;
}
