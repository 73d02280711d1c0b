#include "app/sync_parts.h"

#include "app/lifecycle_hooks.h"
#include "base/hook_fill.h"
#include "sync/tab_sync.h"

void installSyncParts()
{
    LifecycleHooks& lifecycle = LifecycleHooksInUse;
    fillPart(lifecycle.loadDirectoryChangeFunctions, loadDirectoryChangeFunctions);
    fillPart(lifecycle.freeDirectoryChangeFunctions, freeDirectoryChangeFunctions);
    fillPart(lifecycle.startSyncAtStartup, startSyncAtStartup);
    fillPart(lifecycle.stopAllTabSync, stopAllTabSync);
}
