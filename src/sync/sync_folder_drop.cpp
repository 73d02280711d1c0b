#include "sync/sync_folder_drop.h"

#include "base/text.h"
#include "model/tab_record.h"
#include "sync/sync_settings_dialog.h"
#include "sync/tab_sync.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT OfferFolderQuestion = 849;
constexpr UINT SyncingTabQuestion = 850;
}

bool offerSyncFolder(HWND window, const char* folder)
{
    int32_t tab = currentTab(TabStrip.Window);
    char name[TabNameCapacity];
    if (!isTabSlot(tab) || !readTabName(TabStrip.Window, tab, name)) {
        return true;
    }
    if (isTabSyncing(tab)) {
        return showMessage(window, ProgramInstance, CaptionError, MB_YESNO | MB_ICONHAND | MB_DEFBUTTON2,
                           SyncingTabQuestion, name, folder) != IDYES;
    }
    if (showMessage(window, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
                    OfferFolderQuestion, folder, name) != IDYES) {
        return false;
    }
    TabSyncSettings kept = TabRecords[tab].Sync;
    if (!copyText(TabRecords[tab].Sync.TabSyncDirPath, TabTextCapacity, folder)) {
        TabRecords[tab].Sync = kept;
        return true;
    }
    if (runSyncSettingsDialog(window) != SyncDialogSaved) {
        TabRecords[tab].Sync = kept;
    }
    return true;
}
