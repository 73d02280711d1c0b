#pragma once
// Puts the caches' functions into the hooks of the data model and of the save cycle:
// icon attach/free/follow for entries, background holders for tabs, and the start-up load
// and save of the cache files. Called once at start, before the settings are loaded.
void installCacheHooks();
