/*
 * Turns a drop handle into tab entries. dropTargetTab picks the tab first; registerDropIntoTab
 * then walks the drop by index and hands each name that fits to registerFile, which may still
 * refuse it. A name is measured before it is fetched, by the same bound in
 * overlongDroppedFileCount and droppedFileName, so both agree on what is too long. The drop handle
 * is only read here and stays the caller's to finish.
 */
#include "ui/registration_drop.h"

#include <cstring>

#include "base/text.h"
#include "model/item_store.h"
#include "model/sort.h"
#include "model/sort_tab.h"
#include "settings/settings_tables.h"
#include "ui/registration.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {

constexpr uint32_t AllFiles = 0xFFFFFFFF;

// The orders that compare names place new entries among the others; by count alone they
// stay at the end, where a count of 0 belongs.
bool sortsAfterDrop(uint8_t sort) { return sort == 1 || sort == 3; }

}

int32_t dropTargetTab(HWND owner)
{
    int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        showMessage(owner, ProgramInstance, CaptionError, MB_ICONHAND, NoTabForDropMessage);
        return -1;
    }
    return tab;
}

uint32_t droppedFileCount(HDROP drop)
{
    return drop != nullptr ? DragQueryFileA(drop, AllFiles, nullptr, 0) : 0;
}

uint32_t overlongDroppedFileCount(HDROP drop)
{
    uint32_t overlong = 0;
    for (uint32_t i = 0, count = droppedFileCount(drop); i < count; ++i) {
        if (DragQueryFileA(drop, i, nullptr, 0) >= PathCapacity) {
            ++overlong;
        }
    }
    return overlong;
}

bool droppedFileName(HDROP drop, uint32_t index, char* name)
{
    name[0] = '\0';
    // With no buffer DragQueryFileA returns the length without the terminating zero, so a length
    // equal to PathCapacity would already lose its last byte.
    UINT length = DragQueryFileA(drop, index, nullptr, 0);
    if (length == 0 || length >= PathCapacity) {
        return false;
    }
    return DragQueryFileA(drop, index, name, PathCapacity) == length;
}

int32_t registerDropIntoTab(HDROP drop, int32_t tab)
{
    if (!isTabSlot(tab)) {
        return 0;
    }
    uint32_t count = droppedFileCount(drop);
    // next is the number the coming entry would have. With a limit of 10 and 9 entries it starts
    // at 10 and one file goes in; at 11 the loop stops. A refused file leaves it unchanged.
    int32_t next = itemCount(tab) + 1;
    int32_t added = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (InfoSettings.AddFileLimit != 0 && next > InfoSettings.AddFileLimitCount) {
            break;
        }
        char name[PathCapacity];
        if (droppedFileName(drop, i, name) && registerFile(name, tab, true) == 1) {
            ++next;
            ++added;
        }
    }
    if (added > 0 && sortsAfterDrop(InfoSettings.Sort)) {
        sortTab(itemCount(tab) - 1, tab, sortModeForSetting(InfoSettings.Sort));
    }
    return added;
}

bool droppedSingleFolder(HDROP drop, char* folder)
{
    folder[0] = '\0';
    if (droppedFileCount(drop) != 1 || !droppedFileName(drop, 0, folder)) {
        return false;
    }
    DWORD attributes = GetFileAttributesA(folder);
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        folder[0] = '\0';
        return false;
    }
    return true;
}
