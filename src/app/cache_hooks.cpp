#include "app/cache_hooks.h"

#include "app/lifecycle_hooks.h"
#include "cache/cache_files.h"
#include "cache/entry_icons.h"
#include "cache/icon_fetcher.h"
#include "cache/tab_backgrounds.h"

void installCacheHooks()
{
    installItemIconHooks();
    installIconFetchHooks();
    installTabBackgroundHooks();
    LifecycleHooksInUse.loadCacheArchives = loadCacheArchives;
    LifecycleHooksInUse.saveCacheArchives = saveCacheArchives;
    LifecycleHooksInUse.deferIconFetches = deferIconFetches;
    LifecycleHooksInUse.startIconFetches = startIconFetches;
    LifecycleHooksInUse.stopIconFetches = stopIconFetches;
}
