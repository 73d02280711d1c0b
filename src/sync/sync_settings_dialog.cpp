/*
 * Lets the user edit one tab's sync settings in a modal dialog. The current tab's index travels
 * through the dialog parameter into EditedTab, which the save handler uses to find the record
 * again. Saving reads the fields into a copy, checks the folder, and only then stores the sync
 * block and optionally starts the watcher. The shared field helpers see each command before the
 * dialog's own buttons do.
 */
#include "sync/sync_settings_dialog.h"

#include "../resources/dialogs_sync_ids.h"
#include "model/tab_record.h"
#include "sync/explored_rules.h"
#include "sync/sync_dialog_fields.h"
#include "sync/tab_sync.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
// The tab the open dialog edits (fixed as it opens).
int32_t EditedTab = -1;

void onOpen(HWND dialog, int32_t tab)
{
    EditedTab = tab;
    placeAtCursor(dialog);
    prepareSyncFields(dialog);
    showSyncFields(dialog, TabRecords[tab].Sync, false);
    // A watcher cannot ask about each file, so that choice is greyed out here.
    EnableWindow(GetDlgItem(dialog, IDC_SYNC_MODE_ASK), FALSE);
    CheckDlgButton(dialog, IDC_SYNC_AT_START, TabRecords[tab].TabSyncUseDefault != 0 ? BST_CHECKED : BST_UNCHECKED);
}

// "保存" and "現設定で今すぐ同期する".
void onSave(HWND dialog, bool startNow)
{
    TabRecord& record = TabRecords[EditedTab];
    record.TabSyncUseDefault = IsDlgButtonChecked(dialog, IDC_SYNC_AT_START) == BST_CHECKED ? 1 : 0;
    // Starting from the stored block keeps the values that have no field in the dialog.
    TabSyncSettings edited = record.Sync;
    readSyncFields(dialog, edited);
    edited.TabSyncFilterMode = watcherFilterMode(edited.TabSyncFilterMode);
    // An empty path is accepted and saves settings without a folder. A path that fails the check
    // leaves the dialog open for correction.
    if (edited.TabSyncDirPath[0] != '\0' && !isSyncFolder(edited.TabSyncDirPath)) {
        showMessage(dialog, ProgramInstance, CaptionError, MB_ICONHAND, SyncPathProblemMessage);
        return;
    }
    // The block must be stored before startTabSync, which copies it from the record. Saving
    // without a start leaves a running watcher on its earlier copy.
    storeSyncBlock(record.Sync, edited);
    if (startNow && edited.TabSyncDirPath[0] != '\0') {
        startTabSync(EditedTab);
    }
    EndDialog(dialog, SyncDialogSaved);
}
}

INT_PTR CALLBACK syncSettingsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        int32_t tab = static_cast<int32_t>(lParam);
        // EditedTab indexes TabRecords without a further check, so a bad index has to end the
        // dialog here.
        if (tab < 0 || tab >= TabSlotCount) {
            EndDialog(dialog, SyncDialogCancelled);
            return TRUE;
        }
        onOpen(dialog, tab);
        return TRUE;
    }
    case WM_COMMAND: {
        WORD command = LOWORD(wParam);
        if (onSyncFieldCommand(dialog, command)) {
            return TRUE;
        }
        if (command == IDC_SYNC_SAVE || command == IDOK) {
            onSave(dialog, false);
        } else if (command == IDC_SYNC_RUN) {
            onSave(dialog, true);
        } else if (command == IDC_SYNC_CANCEL || command == IDCANCEL) {
            EndDialog(dialog, SyncDialogCancelled);
        } else {
            return FALSE;
        }
        return TRUE;
    }
    case WM_CLOSE:
        EndDialog(dialog, SyncDialogCancelled);
        return TRUE;
    case WM_DESTROY:
        // Reached however the dialog was closed, so the tooltips need releasing in this one place.
        releaseSyncFieldTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runSyncSettingsDialog(HWND owner)
{
    int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return SyncDialogCancelled;
    }
    return runModalDialog("TAB_SYNCHRONIZE_DIALOG", owner, syncSettingsDialogProc, tab);
}
