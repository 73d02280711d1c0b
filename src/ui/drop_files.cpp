#include "ui/drop_files.h"

#include <shellapi.h>

#include "app/show_message.h"
#include "app/startup.h"
#include "app/text.h"
#include "launch/launch_entry.h"
#include "model/item_store.h"
#include "model/sort_tab.h"
#include "model/tabs.h"
#include "settings/settings_tables.h"
#include "ui/window_parts.h"

namespace {
DropKeys keysFromKeyboard()
{
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
}

// The single dropped folder of a Ctrl drop; false when anything else was dropped.
bool singleDroppedFolder(HDROP drop, char (&folder)[PathCapacity])
{
    if (DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0) != 1) {
        return false;
    }
    UINT needed = DragQueryFileA(drop, 0, nullptr, 0);
    if (needed == 0 || needed >= sizeof folder || DragQueryFileA(drop, 0, folder, sizeof folder) != needed) {
        return false;
    }
    DWORD attributes = GetFileAttributesA(folder);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void refreshAfterDrop(HWND window)
{
    callPart(WindowParts.updateScrollRange);
    callPart(WindowParts.redrawGrid);
    InvalidateRect(window, nullptr, FALSE);
}
}

DropKeys (*dropKeysInUse)() = keysFromKeyboard;

int32_t registerDroppedFiles(HDROP drop, int32_t tab)
{
    UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    int64_t next = static_cast<int64_t>(itemCount(tab)) + 1;
    int32_t registered = 0;
    for (UINT i = 0; i < count; ++i) {
        if (InfoSettings.AddFileLimit != 0 && next > InfoSettings.AddFileLimitCount) {
            break;
        }
        // A longer name would be cut and so name another file: it is left out.
        UINT needed = DragQueryFileA(drop, i, nullptr, 0);
        char path[PathCapacity];
        if (needed == 0 || needed >= sizeof path || DragQueryFileA(drop, i, path, sizeof path) != needed) {
            continue;
        }
        if (WindowParts.registerFile(path, tab, true) != 0) {
            ++next;
            ++registered;
        }
    }
    return registered;
}

void onDropFiles(HWND window, HDROP drop)
{
    if (drop == nullptr) {
        return;
    }
    int tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        showMessage(window, ProgramInstance, CaptionError, MB_ICONHAND, DropWithoutTabMessage);
        DragFinish(drop);
        return;
    }
    DropKeys keys = dropKeysInUse();
    if (keys.shift) {
        launchEntryWithDroppedFiles(window, drop);
        DragFinish(drop);
        return;
    }
    char folder[PathCapacity];
    if (keys.control && singleDroppedFolder(drop, folder)) {
        if (WindowParts.dropSyncFolder == nullptr) {
            commandUnavailable(window);
            DragFinish(drop);
            return;
        }
        if (WindowParts.dropSyncFolder(window, folder)) {
            refreshAfterDrop(window);
            DragFinish(drop);
            return;
        }
    }
    if (WindowParts.registerFile == nullptr) {
        commandUnavailable(window);
        DragFinish(drop);
        return;
    }
    if (registerDroppedFiles(drop, tab) > 0 && (InfoSettings.Sort == 1 || InfoSettings.Sort == 3)) {
        sortTabBySetting(tab);
    }
    refreshAfterDrop(window);
    DragFinish(drop);
}
