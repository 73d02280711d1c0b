#include "app/sync_parts.h"

#include "app/lifecycle_hooks.h"
#include "sync/tab_sync.h"
#include "ui/window_parts.h"

void installSyncParts()
{
    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fillPart(lifecycle.loadDirectoryChangeFunctions, loadDirectoryChangeFunctions);
    fillPart(lifecycle.freeDirectoryChangeFunctions, freeDirectoryChangeFunctions);
    fillPart(lifecycle.startSyncAtStartup, startSyncAtStartup);
    fillPart(lifecycle.stopAllTabSync, stopAllTabSync);

    WindowPartHooks& window = WindowParts;
    fillPart(window.isTabSyncing, isTabSyncing);
    fillPart(window.startTabSync, startTabSync);
    fillPart(window.stopTabSync, stopTabSync);
}
