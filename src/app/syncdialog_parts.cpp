#include "app/syncdialog_parts.h"

#include "sync/sync_folder_drop.h"
#include "sync/sync_now_dialog.h"
#include "sync/sync_settings_dialog.h"
#include "ui/after_dialog.h"
#include "ui/window_parts.h"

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

void installSyncDialogParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.openSyncSettings, openSyncSettings);
    fillPart(window.openSyncNow, openSyncNow);
    fillPart(window.dropSyncFolder, offerSyncFolder);
}
