#include "app/cache_hooks.h"

#include "cache/cache_files.h"
#include "cache/entry_icons.h"
#include "cache/icon_fetcher.h"
#include "cache/tab_backgrounds.h"

void installCacheHooks()
{
    installItemIconHooks();
    installIconFetchHooks();
    installTabBackgroundHooks();
}
