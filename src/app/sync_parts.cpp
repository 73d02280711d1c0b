#include "app/sync_parts.h"

#include "sync/tab_sync.h"
#include "ui/window_parts.h"

void installSyncParts()
{
    WindowPartHooks& window = WindowParts;
    fillPart(window.isTabSyncing, isTabSyncing);
    fillPart(window.startTabSync, startTabSync);
    fillPart(window.stopTabSync, stopTabSync);
}
