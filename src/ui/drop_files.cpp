#include "ui/drop_files.h"

#include <shellapi.h>

#include "base/text.h"
#include "launch/launch_entry.h"
#include "ui/entry_launch.h"
#include "ui/registration_drop.h"
#include "ui/grid_scroll.h"
#include "ui/render_grid.h"
#include "ui/tab_sync_control.h"
#include "win/program_windows.h"
#include "win/show_message.h"
#include "win/system_calls.h"

namespace {
// Modifier keys at the time of the drop.
struct DropKeys {
    bool shift;
    bool control;
};

DropKeys keysFromKeyboard()
{
    return {systemKeyState(VK_SHIFT) < 0, systemKeyState(VK_CONTROL) < 0};
}

void refreshAfterDrop(HWND window)
{
    updateScrollRange();
    redrawGrid();
    InvalidateRect(window, nullptr, FALSE);
}

// Everything but DragFinish; true when the grid may have changed.
bool handleDrop(HWND window, HDROP drop)
{
    int32_t tab = dropTargetTab(window);
    if (tab < 0) {
        return false;
    }
    DropKeys keys = keysFromKeyboard();
    if (keys.shift) {
        launchEntryUnderDrop(window, drop);
        return true;
    }
    char folder[PathCapacity];
    if (keys.control && droppedSingleFolder(drop, folder)) {
        if (TabSync.offerDroppedFolder != nullptr && TabSync.offerDroppedFolder(window, folder)) {
            return true;
        }
    }
    registerDropIntoTab(drop, tab);
    return true;
}
}

void onDropFiles(HWND window, HDROP drop)
{
    if (drop == nullptr) {
        return;
    }
    if (handleDrop(window, drop)) {
        refreshAfterDrop(window);
        // Names too long for any path buffer were left out: one message for the whole drop.
        uint32_t overlong = overlongDroppedFileCount(drop);
        if (overlong > 0) {
            showMessage(window, ProgramInstance, CaptionError, MB_ICONHAND, OverlongDropMessage,
                        static_cast<int>(overlong));
        }
    }
    DragFinish(drop);
}
