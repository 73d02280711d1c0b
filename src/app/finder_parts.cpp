#include "app/finder_parts.h"

#include <windows.h>

#include "dialogs/about_box.h"
#include "dialogs/rebuild_dialog.h"
#include "dialogs/search_dialog.h"
#include "ui/after_dialog.h"
#include "ui/window_parts.h"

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
    fillPart(window.openAbout, openAbout);
}
