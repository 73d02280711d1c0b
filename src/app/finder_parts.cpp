#include "app/finder_parts.h"

#include <windows.h>

#include "dialogs/about_box.h"
#include "dialogs/entry_editor.h"
#include "dialogs/process_monitor.h"
#include "dialogs/rebuild_dialog.h"
#include "dialogs/search_dialog.h"
#include "popup/popup_commands.h"
#include "ui/after_dialog.h"
#include "ui/window_parts.h"

void openEntryEditor(HWND window, int32_t tab, int32_t index)
{
    runInfoEditor(window, tab, index);
    refreshAfterDialog();
}

namespace {
void openSearch(HWND window)
{
    runSearchDialog(window);
    refreshAfterDialog();
}

void openRebuild(HWND window)
{
    runInfoRebuildDialog(window);
    refreshAfterDialog();
}

void openProcessMonitor(HWND window)
{
    runProcessMonitor(window);
    refreshAfterDialog();
}

// Command 1029 on the command's entry: the popup launcher's entry or the grid selection.
void editCommandEntry(HWND window)
{
    int32_t tab = -1;
    int32_t index = -1;
    if (!resolveCommandTarget(&tab, &index)) {
        return;
    }
    openEntryEditor(window, tab, index);
}

void openAbout(HWND window)
{
    runAboutBox(window);
    refreshAfterDialog();
}
}

void installFinderParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.openSearch, openSearch);
    fillPart(window.rebuildInformation, openRebuild);
    fillPart(window.openProcessMonitor, openProcessMonitor);
    fillPart(window.openAbout, openAbout);
    fillPart(window.editEntry, editCommandEntry);
}
