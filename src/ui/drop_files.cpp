#include "ui/drop_files.h"

#include <shellapi.h>

#include "base/text.h"
#include "ui/entry_launch.h"
#include "ui/registration_drop.h"
#include "ui/window_parts.h"

namespace {
DropKeys keysFromKeyboard()
{
    return {GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0};
}

void refreshAfterDrop(HWND window)
{
    callPart(WindowParts.updateScrollRange);
    callPart(WindowParts.redrawGrid);
    InvalidateRect(window, nullptr, FALSE);
}

// Everything but DragFinish; true when the grid may have changed.
bool handleDrop(HWND window, HDROP drop)
{
    int32_t tab = dropTargetTab(window);
    if (tab < 0) {
        return false;
    }
    DropKeys keys = dropKeysInUse();
    if (keys.shift) {
        launchEntryUnderDrop(window, drop);
        return true;
    }
    char folder[PathCapacity];
    if (keys.control && droppedSingleFolder(drop, folder)) {
        if (WindowParts.dropSyncFolder == nullptr) {
            commandUnavailable(window);
            return false;
        }
        if (WindowParts.dropSyncFolder(window, folder)) {
            return true;
        }
    }
    registerDropIntoTab(drop, tab);
    return true;
}
}

DropKeys (*dropKeysInUse)() = keysFromKeyboard;

void onDropFiles(HWND window, HDROP drop)
{
    if (drop == nullptr) {
        return;
    }
    if (handleDrop(window, drop)) {
        refreshAfterDrop(window);
    }
    DragFinish(drop);
}
