#include "sync/explore_run.h"

#include "../resources/dialogs_sync_ids.h"
#include "base/path_expand.h"
#include "base/text.h"
#include "model/item_store.h"
#include "sync/explored_rules.h"
#include "sync/tab_sync.h"
#include "ui/registration.h"
#include "ui/tab_dialogs.h"
#include "ui/window_place.h"
#include "win/program_windows.h"

namespace {
constexpr UINT_PTR StartTimer = 1;
constexpr UINT StartDelay = 100;

// A run holds the main thread; a second one (from a hotkey or the popup launcher while the
// question is open) is refused rather than nested into it.
bool RunInProgress = false;

struct QuestionState {
    const char* fileName;
    WORD lastAnswer;
};

INT_PTR CALLBACK questionDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        placeAtCursor(dialog);
        const QuestionState* state = reinterpret_cast<const QuestionState*>(lParam);
        SetDlgItemTextA(dialog, IDC_SYNC_QUESTION_NAME, state->fileName);
        return TRUE;
    }
    case WM_COMMAND: {
        WORD command = LOWORD(wParam);
        if (command == IDC_SYNC_QUESTION_ADD || command == IDC_SYNC_QUESTION_SKIP ||
            command == IDC_SYNC_QUESTION_ADD_ALL) {
            EndDialog(dialog, command);
            return TRUE;
        }
        if (command == IDCANCEL) {
            SendMessageA(dialog, WM_CLOSE, 0, 0);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CLOSE: {
        const QuestionState* state = reinterpret_cast<const QuestionState*>(GetWindowLongPtrA(dialog, DWLP_USER));
        EndDialog(dialog, state->lastAnswer != 0 ? state->lastAnswer : IDC_SYNC_QUESTION_SKIP);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// One look at every entry instead of a lookup per found file, which made a run over many
// files quadratic in the tab's size.
void gatherHeldPaths(ExploreRun& run)
{
    if (run.heldGathered) {
        return;
    }
    run.heldGathered = true;
    run.held.clear();
    const int32_t count = itemCount(run.tab);
    for (int32_t position = 0; position < count; ++position) {
        const ItemRecord* item = itemAt(run.tab, position);
        if (item != nullptr) {
            run.held.insert(pathLookupKey(item->FilePath));
        }
    }
}

// Runs the walk once the progress dialog is on the screen.
void walkInProgressDialog(HWND dialog)
{
    ExploreRun& run = *reinterpret_cast<ExploreRun*>(GetWindowLongPtrA(dialog, DWLP_USER));
    char folder[TabTextCapacity];
    if (expandEnvironmentPath(folder, sizeof folder, run.settings.TabSyncDirPath, TabTextCapacity - 1) == 0) {
        run.askState = AskEachMatch;
        walkDirectory(folder, run.settings.TabSyncExtension, run.settings.TabSyncFilter, run.settings.TabSyncDirDeep,
                      registerExploredFile, &run);
    }
    run.askState = AskEachMatch;
    EndDialog(dialog, IDOK);
}

INT_PTR CALLBACK progressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        placeAtCursor(dialog);
        SetWindowPos(dialog, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetTimer(dialog, StartTimer, StartDelay, nullptr);
        return TRUE;
    case WM_TIMER:
        if (wParam == StartTimer) {
            KillTimer(dialog, StartTimer);
            walkInProgressDialog(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        return TRUE;  // the walk ends the dialog itself
    default:
        return FALSE;
    }
}
}

WORD askAboutMatchingFile(HWND owner, const char* fileName, WORD lastAnswer)
{
    QuestionState state{fileName, lastAnswer};
    INT_PTR answer = runModalDialog("TAB_SYNCRHONIZE_NOW_QUESTION_DIALOG", owner, questionDialogProc,
                                    reinterpret_cast<LPARAM>(&state));
    if (answer == IDC_SYNC_QUESTION_ADD || answer == IDC_SYNC_QUESTION_SKIP || answer == IDC_SYNC_QUESTION_ADD_ALL) {
        return static_cast<WORD>(answer);
    }
    return IDC_SYNC_QUESTION_SKIP;  // the dialog could not be shown
}

void registerExploredFile(const char* dir, const char* fileName, bool filterMatched, void* context)
{
    ExploreRun& run = *static_cast<ExploreRun*>(context);
    switch (exploredFileChoice(run.settings.TabSyncFilterMode, filterMatched, run.askState)) {
    case ExploredChoice::Skip:
        return;
    case ExploredChoice::Ask: {
        WORD answer = askAboutMatchingFile(GetActiveWindow(), fileName, run.lastAnswer);
        if (answer == IDC_SYNC_QUESTION_SKIP) {
            run.lastAnswer = answer;
            return;
        }
        if (answer == IDC_SYNC_QUESTION_ADD_ALL) {
            run.askState = AddMatchesWithoutAsking;
        }
        run.lastAnswer = answer;
        break;
    }
    case ExploredChoice::Add:
        break;
    }
    char path[TabTextCapacity];
    if (!joinPath(path, sizeof path, dir, fileName)) {
        return;
    }
    gatherHeldPaths(run);
    std::string key = pathLookupKey(path);
    if (run.held.count(key) != 0) {
        return;
    }
    if (registerFile(path, run.tab, false) == 1) {
        ++run.added;
        run.held.insert(std::move(key));
        // A shortcut may have been registered under its target's path.
        const ItemRecord* added = itemAt(run.tab, itemCount(run.tab) - 1);
        if (added != nullptr) {
            run.held.insert(pathLookupKey(added->FilePath));
        }
    }
}

int runExploreWithProgress(HWND owner, ExploreRun& run)
{
    if (RunInProgress || !isTabSlot(run.tab)) {
        return 0;
    }
    RunInProgress = true;
    run.added = 0;
    run.heldGathered = false;
    run.lastAnswer = 0;
    runModalDialog("TAB_SYNCHRONIZE_NOW_DIALOG", owner, progressDialogProc, reinterpret_cast<LPARAM>(&run));
    RunInProgress = false;
    return run.added;
}
