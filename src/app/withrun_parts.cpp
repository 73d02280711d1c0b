#include "app/withrun_parts.h"

#include <windows.h>

#include "popup/popup_commands.h"
#include "schedule/shutdown_commands.h"
#include "schedule/with_run_dialogs.h"
#include "schedule/with_run_settings.h"
#include "ui/after_dialog.h"
#include "ui/main_window.h"

namespace {
constexpr int StartListCommand = 1052;
constexpr int EndListCommand = 1053;
}

bool runWithRunItemCommand(HWND window, int command)
{
    if (command != StartListCommand && command != EndListCommand) {
        return false;
    }
    int32_t tab = -1;
    int32_t index = -1;
    if (resolveCommandTarget(&tab, &index)) {
        addEntryToWithRun(window, command == StartListCommand ? WithRunListKind::Start : WithRunListKind::End, tab, index);
        refreshAfterDialog();
    }
    return true;
}

void runAfterWindows()
{
    if (PendingShutdown.LogOff) {
        logOffSession();
    } else if (PendingShutdown.Requested) {
        performShutdown(PendingShutdown.Restart, PendingShutdown.Forced);
    } else {
        runWithRunAtExit();
    }
}
