#include "app/window_wiring.h"

#include "app/main_commands.h"
#include "sync/sync_folder_drop.h"
#include "sync/sync_now_dialog.h"
#include "sync/sync_settings_dialog.h"
#include "sync/tab_sync.h"
#include "ui/after_dialog.h"
#include "ui/command.h"
#include "ui/tab_sync_control.h"

namespace {
void openSyncSettings(HWND window)
{
    runSyncSettingsDialog(window);
    refreshAfterDialog();
}

void openSyncNow(HWND window)
{
    runSyncNowDialog(window);
    refreshAfterDialog();
}
}

void wireMainWindow()
{
    ProgramCommandsInUse = programCommands();
    TabSync = {isTabSyncing, startTabSync, stopTabSync, openSyncSettings, openSyncNow, offerSyncFolder};
}
