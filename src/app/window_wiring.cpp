#include "app/window_wiring.h"

#include "app/dialog_parts.h"
#include "app/lifecycle.h"
#include "app/schedule_parts.h"
#include "app/window_timers.h"
#include "app/withrun_parts.h"
#include "cache/icon_commands.h"
#include "launch/launch_entry.h"
#include "launch/signature_command.h"
#include "model/item_store.h"
#include "ui/entry_launch.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/window_parts.h"
#include "win/program_windows.h"

namespace {
void launchSelected(HWND window) { launchSelectedEntry(window); }

// The entry of a context-menu command: the popup launcher's entry or the grid selection,
// as the command-target part says.
bool commandEntry(int32_t* tab, int32_t* position)
{
    auto target = WindowParts.commandTarget != nullptr ? WindowParts.commandTarget : cursorEntry;
    return target(tab, position);
}

// Commands 1055 and 1056 on the command's entry.
void runCommandEntryAsAdministrator(HWND)
{
    int32_t tab = -1;
    int32_t position = -1;
    if (commandEntry(&tab, &position)) {
        runAsAdministrator(tab, position);
    }
}

void toggleCommandEntryAlwaysAdministrator(HWND)
{
    int32_t tab = -1;
    int32_t position = -1;
    if (commandEntry(&tab, &position)) {
        toggleAlwaysRunAsAdministrator(tab, position);
    }
}

// Command 1057: the signature of the command's entry.
void verifyCursorEntry(HWND window)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (!commandEntry(&tab, &position)) {
        return;
    }
    const ItemRecord* item = itemAt(tab, position);
    runVerifySignatureCommand(window, item->FilePath, item->Name);
}

// The dialogs' and the linked launches' entry commands, then the icon commands; the others
// say so.
void entryCommand(HWND window, int command)
{
    int32_t tab = 0;
    int32_t position = 0;
    if (runDialogItemCommand(window, command) || runScheduleEntryCommand(window, command) ||
        runWithRunItemCommand(window, command)) {
        return;
    }
    if (command < 1030 || command > 1033) {
        commandUnavailable(window);
        return;
    }
    if (!commandEntry(&tab, &position)) {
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
    fillPart(WindowParts.launchSelectedAsAdministrator, runCommandEntryAsAdministrator);
    fillPart(WindowParts.toggleAlwaysAdministrator, toggleCommandEntryAlwaysAdministrator);
    fillPart(WindowParts.verifySignature, verifyCursorEntry);
    fillPart(WindowParts.itemCommand, entryCommand);
}
