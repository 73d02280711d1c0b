#include "dialogs/rebuild_entries.h"

#include "base/program_paths.h"
#include "base/shortcut_path.h"
#include "cache/cache_store.h"
#include "cache/icon_commands.h"
#include "cache/tab_backgrounds.h"
#include "launch/shortcut_resolve.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "popup/popup_menu_list.h"
#include "settings/settings_tables.h"

namespace {
// A relative path made anew; empty when none can be made (another drive, too long).
void renewRelative(const char* path, char* relative, bool crossDrive)
{
    relative[0] = '\0';
    if (path[0] == '\0' || makeRelativePath(path, relative, crossDrive ? 1 : 0) == 0) {
        relative[0] = '\0';
    }
}

void rebuildFromPath(ItemFields& copy)
{
    const bool crossDrive = InfoSettings.NotDriveRelative != 0;
    if (isShortcutPath(copy.FilePath) && entryFromShortcut(&copy, copy.FilePath, copy.Attribute, crossDrive) == 1) {
        return;
    }
    ItemFields source = copy;
    fillItemRecord(copy, source.FilePath, source.Arg, source.WorkPath, source.Count, crossDrive);
}

void rebuildEntry(const RebuildChoice& choice, int32_t tab, int32_t position)
{
    const ItemRecord* stored = itemAt(tab, position);
    if (stored == nullptr) {
        return;
    }
    if (choice.Shortcuts || choice.Attributes || choice.Relative) {
        ItemFields copy = *stored;
        if (choice.Shortcuts) {
            rebuildFromPath(copy);
        }
        if (choice.Attributes) {
            copy.Attribute = itemFileAttributes(copy.FilePath);
        }
        if (choice.Relative) {
            renewRelative(copy.FilePath, copy.Relative, choice.CrossDrive);
        }
        updateItem(copy, tab, position);
    }
    if (choice.Icons) {
        refetchEntryIcon(tab, position);
    }
}

void renewOtherRelativePaths(bool crossDrive)
{
    for (int32_t index = 0; index < PopupMenuList.Count && index < PopupMenuCapacity; ++index) {
        PopupMenuItem& item = PopupMenuList.Items[index];
        if (item.PopupMenuFilePath[0] != '\0') {
            renewRelative(item.PopupMenuFilePath, item.PopupMenuRelative, crossDrive);
        }
    }
    for (TabRecord& record : TabRecords) {
        if (record.Draw.TabBitmapPath[0] != '\0') {
            renewRelative(record.Draw.TabBitmapPath, record.Draw.TabBitmapRelative, crossDrive);
        }
    }
}

void rebuildRegions(const TabList& tabs)
{
    for (int32_t tab = 0; tab < tabs.tabCount() && tab < TabSlotCount; ++tab) {
        const TabDrawSettings& draw = TabRecords[tab].Draw;
        if (draw.TabBitmapPath[0] != '\0') {
            loadTabBackground(draw.TabBitmapPath, draw.TabBitmapRelative, tab, true);
        }
    }
}
}

bool anyRebuildChosen(const RebuildChoice& choice)
{
    return choice.Attributes || choice.Shortcuts || choice.Icons || choice.Regions || choice.Relative;
}

void rebuildInformation(const RebuildChoice& choice, const TabList& tabs)
{
    if (choice.Icons) {
        clearArchive(IconCacheArchive);
        clearArchive(SmallIconCacheArchive);
        CacheDirty[IconCacheArchive] = 1;
        CacheDirty[SmallIconCacheArchive] = 1;
    }
    if (choice.Regions) {
        clearArchive(RegionCacheArchive);
        CacheDirty[RegionCacheArchive] = 1;
    }
    for (int32_t tab = 0; tab < tabs.tabCount() && tab < TabSlotCount; ++tab) {
        char name[TabNameCapacity];
        if (!tabs.tabName(tab, name)) {
            continue;
        }
        for (int32_t position = 0; position < itemCount(tab); ++position) {
            rebuildEntry(choice, tab, position);
        }
    }
    if (choice.Relative) {
        renewOtherRelativePaths(choice.CrossDrive);
    }
    if (choice.Regions) {
        rebuildRegions(tabs);
    }
}
