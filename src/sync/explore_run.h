#pragma once
// The one-off run: walks a folder once and registers what it finds into a tab, behind a
// small progress dialog, asking about matching files when the mode says so.

#include <windows.h>

#include <cstdint>
#include <string>
#include <unordered_set>

#include "model/tab_record.h"

// A run's settings and state.
struct ExploreRun {
    TabSyncSettings settings;  // path (as typed), depth, extensions, filter, mode
    int32_t tab = -1;
    int32_t askState = 0;      // AskEachMatch or AddMatchesWithoutAsking
    WORD lastAnswer = 0;       // the question's last button, repeated when it is closed
    int added = 0;
    // The tab's paths (pathLookupKey), gathered at the run's first file and kept up as it
    // registers: the tab changes only through the run while it holds the main thread.
    std::unordered_set<std::string> held;
    bool heldGathered = false;
};

// Shows "TAB_SYNCHRONIZE_NOW_DIALOG" owned by `owner` and walks the run's expanded path in
// it. Returns the number of entries added; 0 when the path does not expand into 512 bytes
// or another run is in progress.
int runExploreWithProgress(HWND owner, ExploreRun& run);

// The walk's callback (context: the ExploreRun): registers dir\fileName into the run's tab
// unless the filter mode skips it, the joined path would reach 513 bytes (the "\" counted)
// or the tab already holds it, whatever "AddMultiFile" says. Nothing is redrawn per file.
void registerExploredFile(const char* dir, const char* fileName, bool filterMatched, void* context);

// The question about one matching file ("TAB_SYNCRHONIZE_NOW_QUESTION_DIALOG"): 182 add,
// 183 skip, 184 add this and every later match of the run. Closed otherwise, it repeats
// `lastAnswer` (skip when there is none).
WORD askAboutMatchingFile(HWND owner, const char* fileName, WORD lastAnswer);
