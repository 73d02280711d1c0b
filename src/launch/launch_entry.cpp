#include "launch/launch_entry.h"

#include "launch/launch_drop_arguments.h"
#include "launch/launch_request.h"
#include "launch/launch_worker.h"
#include "model/item_store.h"
#include "model/sort.h"
#include "model/sort_tab.h"
#include "settings/settings_tables.h"
#include "win/show_message.h"

namespace {
constexpr UINT OverflowQuestionStyle = MB_YESNO | MB_ICONHAND;
}

bool launchEntry(int32_t tab, int32_t position, int32_t* sortedPosition)
{
    ItemRecord* item = itemAt(tab, position);
    if (item == nullptr) {
        return false;
    }
    // Only what was started is counted (a path that does not expand is reported instead).
    if (!startLaunch(LaunchOwnerWindow, item->FilePath, item->Arg, item->WorkPath, item->Relative,
                     item->AdminExecute)) {
        return true;
    }
    ++item->Count;
    if (InfoSettings.Sort == 2 || InfoSettings.Sort == 3) {
        int32_t count = itemCount(tab);
        sortTab(count - 1, tab, sortModeForSetting(InfoSettings.Sort));
        // Sorting moves whole items, so the launched one still knows its new place.
        if (sortedPosition != nullptr) {
            *sortedPosition = item->Position;
        }
    }
    return true;
}

void runAsAdministrator(int32_t tab, int32_t position)
{
    const ItemRecord* item = itemAt(tab, position);
    if (item != nullptr) {
        startLaunch(LaunchOwnerWindow, item->FilePath, item->Arg, item->WorkPath, item->Relative, 1);
    }
}

void toggleAlwaysRunAsAdministrator(int32_t tab, int32_t position)
{
    const ItemRecord* item = itemAt(tab, position);
    if (item == nullptr) {
        return;
    }
    ItemFields changed = *item;
    changed.AdminExecute = changed.AdminExecute == 0 ? 1 : 0;
    updateItem(changed, tab, position);
}

bool launchEntryWithDroppedFiles(HWND mainWindow, HDROP drop, int32_t tab, int32_t position)
{
    const ItemRecord* item = itemAt(tab, position);
    if (item == nullptr) {
        return false;
    }
    char parameters[DroppedArgumentsLimit + 1] = {};
    UINT files = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    int fitted = 0;
    for (UINT i = 0; i < files; ++i) {
        char path[PathCapacity];
        UINT n = DragQueryFileA(drop, i, path, sizeof path);
        if (n == 0 || n >= sizeof path) {
            continue;
        }
        if (!appendDroppedPath(parameters, sizeof parameters, path)) {
            // The question tells how many of the files can be passed on.
            int answer = showMessage(mainWindow, launchOwnerInstance(mainWindow), CaptionError, OverflowQuestionStyle,
                                     DroppedArgumentsOverflowMessage, static_cast<int>(sizeof parameters), fitted);
            if (answer == IDNO) {
                return true;
            }
            break;
        }
        ++fitted;
    }
    startLaunch(LaunchOwnerWindow, item->FilePath, parameters, nullptr, item->Relative, 0);
    return true;
}
