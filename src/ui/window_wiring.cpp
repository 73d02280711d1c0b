#include "ui/window_wiring.h"

#include "app/lifecycle.h"
#include "cache/icon_commands.h"
#include "launch/launch_entry.h"
#include "launch/signature_command.h"
#include "model/item_store.h"
#include "model/tabs.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/window_parts.h"
#include "ui/window_timers.h"
#include "win/program_windows.h"

namespace {
void launchSelected(HWND window) { launchSelectedEntry(window); }
void launchAsAdministrator(HWND) { runAsAdministrator(); }
void toggleAdministrator(HWND) { toggleAlwaysRunAsAdministrator(); }

void redrawAndInvalidate()
{
    callPart(WindowParts.redrawGrid);
    if (MainWindow != nullptr) {
        InvalidateRect(MainWindow, nullptr, FALSE);
    }
}

// The entry of the current tab under a client point (a Shift drop).
bool entryAtClientPoint(POINT client, int32_t* tab, int32_t* position)
{
    int32_t current = currentTab(TabStrip.Window);
    if (current < 0 || WindowParts.entryIndexAtPoint == nullptr) {
        return false;
    }
    int32_t index = WindowParts.entryIndexAtPoint(client.x, client.y);
    if (index < 0 || itemAt(current, index) == nullptr) {
        return false;
    }
    *tab = current;
    *position = index;
    return true;
}

// The item commands work on the entry under the grid's cursor.
bool cursorEntry(int32_t* tab, int32_t* position)
{
    int32_t current = currentTab(TabStrip.Window);
    int32_t index = cursorEntryIndex(Grid);
    if (current < 0 || itemAt(current, index) == nullptr) {
        return false;
    }
    *tab = current;
    *position = index;
    return true;
}

// Command 1057: the signature of the entry under the cursor.
void verifyCursorEntry(HWND window)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (!cursorEntry(&tab, &position)) {
        return;
    }
    const ItemRecord* item = itemAt(tab, position);
    runVerifySignatureCommand(window, item->FilePath, item->Name);
}

// The entry commands that exist so far are the icon commands; the others say so.
void entryCommand(HWND window, int command)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (command < 1030 || command > 1033) {
        commandUnavailable(window);
        return;
    }
    if (!cursorEntry(&tab, &position)) {
        return;
    }
    switch (command) {
    case 1030: refetchEntryIcon(tab, position); break;
    case 1031: setCustomIcon(window, tab, position); break;
    case 1032: exportEntryIcon(window, tab, position, false); break;
    case 1033: exportEntryIcon(window, tab, position, true); break;
    }
    redrawAndInvalidate();
}
}

void installWindowParts()
{
    fillPart(WindowParts.launchSelectedEntry, launchSelected);
    fillPart(WindowParts.launchSelectedAsAdministrator, launchAsAdministrator);
    fillPart(WindowParts.toggleAlwaysAdministrator, toggleAdministrator);
    fillPart(WindowParts.verifySignature, verifyCursorEntry);
    fillPart(WindowParts.itemCommand, entryCommand);

    LaunchEntryHooks& launch = LaunchEntryHooksInUse;
    fillPart(launch.redrawGrid, redrawAndInvalidate);
    fillPart(launch.entryAtClientPoint, entryAtClientPoint);
    fillPart(launch.commandTarget, cursorEntry);

    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fillPart(lifecycle.destroyChildWindows, destroyMainChildWindows);
    fillPart(lifecycle.timerProcedure, mainTimerProc);
}
