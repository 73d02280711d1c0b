#include "sync/sync_now_dialog.h"

#include "../resources/dialogs_sync_ids.h"
#include "model/tab_record.h"
#include "sync/explore_run.h"
#include "sync/explored_rules.h"
#include "sync/sync_dialog_fields.h"
#include "sync/sync_settings_dialog.h"
#include "ui/tab_dialogs.h"
#include "ui/tab_strip.h"
#include "ui/window_place.h"
#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT FillFieldsMessage = WM_APP + 1;
constexpr UINT SaveAsBaseQuestion = 801;
constexpr UINT RunQuestion = 800;
constexpr UINT FilterModeText = 809;  // 809 to 812 by filter mode

int32_t EditedTab = -1;

void fillFromTab(HWND dialog)
{
    showSyncFields(dialog, TabRecords[EditedTab].Sync, true);
}

void onSaveAsBase(HWND dialog)
{
    TabSyncSettings edited = TabRecords[EditedTab].Sync;
    readSyncFields(dialog, edited);
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION, SaveAsBaseQuestion) == IDYES) {
        storeSyncBlock(TabRecords[EditedTab].Sync, edited);
    }
}

void onRun(HWND dialog)
{
    ExploreRun run;
    run.settings = TabRecords[EditedTab].Sync;
    run.tab = EditedTab;
    readSyncFields(dialog, run.settings);
    const TabSyncSettings& typed = run.settings;
    if (typed.TabSyncDirPath[0] == '\0') {
        EndDialog(dialog, SyncDialogSaved);
        return;
    }
    if (!isSyncFolder(typed.TabSyncDirPath)) {
        showMessage(dialog, ProgramInstance, CaptionError, MB_ICONHAND, SyncPathProblemMessage);
        return;
    }
    char modeName[128] = "";
    LoadStringA(ProgramInstance, FilterModeText + static_cast<UINT>(effectiveFilterMode(typed.TabSyncFilterMode)),
                modeName, sizeof modeName);
    if (showMessage(dialog, ProgramInstance, CaptionConfirm, MB_YESNO | MB_ICONQUESTION, RunQuestion,
                    typed.TabSyncDirPath, typed.TabSyncDirDeep, typed.TabSyncExtension, typed.TabSyncFilter,
                    modeName) != IDYES) {
        return;
    }
    runExploreWithProgress(dialog, run);
    EndDialog(dialog, SyncDialogSaved);
}
}

INT_PTR CALLBACK syncNowDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        int32_t tab = static_cast<int32_t>(lParam);
        if (!isTabSlot(tab)) {
            EndDialog(dialog, SyncDialogCancelled);
            return TRUE;
        }
        EditedTab = tab;
        placeAtCursor(dialog);
        prepareSyncFields(dialog);
        PostMessageA(dialog, FillFieldsMessage, 0, 0);
        return TRUE;
    }
    case FillFieldsMessage:
        fillFromTab(dialog);
        return TRUE;
    case WM_COMMAND: {
        WORD command = LOWORD(wParam);
        if (onSyncFieldCommand(dialog, command)) {
            return TRUE;
        }
        switch (command) {
        case IDC_SYNC_LOAD_BASE: fillFromTab(dialog); return TRUE;
        case IDC_SYNC_SAVE_BASE: onSaveAsBase(dialog); return TRUE;
        case IDC_SYNC_RUN:
        case IDOK: onRun(dialog); return TRUE;
        case IDC_SYNC_CANCEL:
        case IDCANCEL: EndDialog(dialog, SyncDialogCancelled); return TRUE;
        default: return FALSE;
        }
    }
    case WM_CLOSE:
        EndDialog(dialog, SyncDialogCancelled);
        return TRUE;
    case WM_DESTROY:
        releaseSyncFieldTooltips(dialog);
        return FALSE;
    default:
        return FALSE;
    }
}

INT_PTR runSyncNowDialog(HWND owner)
{
    int32_t tab = currentTab(TabStrip.Window);
    if (tab < 0) {
        return SyncDialogCancelled;
    }
    return runModalDialog("TAB_SYNCHRONIZE_OPTION_NOW_DIALOG", owner, syncNowDialogProc, tab);
}
