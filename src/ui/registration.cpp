#include "ui/registration.h"

#include <windows.h>

#include <cstring>

#include "base/path_match.h"
#include "base/shortcut_path.h"
#include "base/text.h"
#include "cache/icon_maintenance.h"
#include "launch/shortcut_resolve.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/tab_strip.h"

namespace {

// Working folder of a path registered as it is: its folder, or for a shortcut the
// folder the shortcut names (empty when it does not resolve).
void registeredWorkFolder(const char* path, char* folder)
{
    folder[0] = '\0';
    if (!isShortcutPath(path)) {
        folderOfPath(folder, PathCapacity, path);
        return;
    }
    ResolvedShortcut resolved;
    if (resolveShortcut(path, &resolved) == 1) {
        copyText(folder, PathCapacity, resolved.WorkingDirectory);
    }
}

// The icon-cache key of an entry of a tab ("Cache\" + caption + "\" + folder), or false
// when the caches are off or the key cannot be built. The caption is read whole (up to 30
// bytes), as loading reads it, so a loaded entry finds the icons cached here.
bool iconCacheKey(int32_t tab, const char* filePath, char* key)
{
    if (InfoSettings.UseCache == 0 || !isTabSlot(tab) || ItemIcons.buildCacheKey == nullptr) {
        return false;
    }
    char caption[TabNameCapacity];
    if (!readTabName(TabStrip.Window, tab, caption)) {
        return false;
    }
    return ItemIcons.buildCacheKey(key, caption, filePath);
}

// Whether "FilterFile", "FilterDirectory" and "FilterExtensions" let a path in.
bool filtersAccept(const char* path, int32_t attribute)
{
    if (InfoSettings.FilterFile == 0) {
        return true;
    }
    // A missing path's -1 has every bit set, so it is treated as a folder.
    if ((attribute & ItemFolderAttribute) != 0) {
        return InfoSettings.FilterDirectory == 0;
    }
    return matchExtension(path, InfoSettings.FilterExtensions) == 1;
}

}

int registerFile(const char* path, int32_t tab, bool applyFilters)
{
    if (path == nullptr || path[0] == '\0' || std::strlen(path) >= ItemPathCapacity) {
        return 0;
    }
    if (tab < 0) {
        tab = currentTab(TabStrip.Window);
    }
    if (!isTabSlot(tab)) {
        return 0;
    }
    bool crossDrive = InfoSettings.NotDriveRelative != 0;

    ItemRecord record;
    clearItemRecord(record);
    bool filled = InfoSettings.ShortcutFull != 0 &&
                  entryFromShortcut(&record, path, ItemMissingAttribute, crossDrive) == 1;
    if (!filled) {
        char workFolder[PathCapacity];
        registeredWorkFolder(path, workFolder);
        fillItemRecord(record, path, "", workFolder, 0, crossDrive);
    }

    if (InfoSettings.AddMultiFile != 0 && findItemByPath(record.FilePath, tab) >= 0) {
        return 0;
    }
    record.Attribute = static_cast<int32_t>(GetFileAttributesA(record.FilePath));
    if (applyFilters && !filtersAccept(record.FilePath, record.Attribute)) {
        return 0;
    }

    char key[PathCapacity];
    const char* cacheKey = iconCacheKey(tab, record.FilePath, key) ? key : nullptr;
    return addItem(record, tab, 0, cacheKey) >= 0 ? 1 : 0;
}

int removeRegisteredFile(const char* path, int32_t tab)
{
    if (path == nullptr || !isTabSlot(tab)) {
        return 0;
    }
    int32_t position = findItemByPath(path, tab);
    ItemRecord* item = position >= 0 ? itemAt(tab, position) : nullptr;
    if (item == nullptr) {
        return 0;
    }
    dropEntryIcons(tab, item->FilePath, item->Name);
    return removeItem(tab, position) == 1 ? 1 : 0;
}
