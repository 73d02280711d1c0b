#pragma once
// Icons fetched behind the window. From deferIconFetches on, an entry added on the main
// thread whose pictures are missing from the icon caches does not ask the shell at once: it
// waits in a queue (icon_fetch_queue.h), and a worker thread that does nothing but ask the
// shell and turn the icons into pictures works the queue off, the cells on screen first.
// The worker posts what it finished to a message-only window of class "ZelkIconFetch" on
// the main thread, which stores the pictures in the icon caches (so they are written at the
// next save, as a direct fetch would be), attaches them to the waiting entries with the
// entries' own icon functions, and redraws the cells on screen. The window exists while
// icons are being fetched and goes when the last one is in place.

#include "cache/icon_fetch_queue.h"
#include "model/item_record.h"

#include <cstdint>

struct IconFetchHooks {
    // The current tab and the range of its entries on screen; false when there is none.
    bool (*visibleEntries)(int32_t* tab, int32_t* first, int32_t* count) = nullptr;
    // Entries on screen got their pictures.
    void (*redrawVisible)() = nullptr;
};
extern IconFetchHooks IconFetchHooksInUse;

constexpr char IconFetchWindowClass[] = "ZelkIconFetch";

// The shell work for one file (fetchShellPictures in the program).
using IconFetchFunction = void (*)(const char* path, FetchedIcon& icon);

// Entries added on this thread from now on wait for the worker instead of asking the shell;
// the worker does the shell work of each through `fetch`.
void deferIconFetches();
void deferIconFetches(IconFetchFunction fetch);
// Orders what waits (the cells on screen first) and starts the worker.
void startIconFetches();
// Stops the worker (a request in hand is finished first), stores and attaches what it
// delivered, and ends the deferring: later entries ask the shell directly again.
void stopIconFetches();
// Requests not yet in place.
size_t pendingIconFetches();

// Used when an entry's pictures are attached: true when the entry was queued (it gets its
// pictures later). False off the deferring thread.
bool deferEntryIconFetch(ItemRecord& entry, const char* directory);
// True while the entry waits: drawing shows its cell without icon instead of asking the shell.
bool entryIconPending(const ItemRecord& entry);

// The shell work of one file: the large pair, and the small pair only when the large came.
void fetchShellPictures(const char* path, FetchedIcon& icon);

// Makes freed entries leave the queue (chained before the item store's icon freeing).
void installIconFetchHooks();
