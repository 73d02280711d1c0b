#include "cache/icon_fetcher.h"

#include <windows.h>
#include <objbase.h>

#include "base/text.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "cache/entry_pictures.h"
#include "cache/icon_pictures.h"
#include "model/item_store.h"

#include <cstring>
#include <memory>
#include <new>
#include <utility>

IconFetchHooks IconFetchHooksInUse;

namespace {
constexpr UINT FetchedMessage = WM_APP + 1;
constexpr UINT_PTR ContinueTimer = 1;
// The worker begins on a timer, which comes after the window's first paint: its shell
// requests then do not hold up the start-up that shows the window.
constexpr UINT_PTR StartTimer = 2;
// What the main thread attaches per turn before it lets other messages in again.
constexpr size_t IconsPerStep = 16;
constexpr ULONGLONG TurnMilliseconds = 8;
// A shell request that hangs (an unreachable network path) must not keep the program from
// ending: the worker is left to the end of the process after this long.
constexpr DWORD WorkerStopWait = 10000;

struct WorkerStart {
    std::shared_ptr<IconFetchQueue> queue;
    HWND window = nullptr;
    IconFetchFunction fetch = nullptr;
};

struct VisibleRange {
    int32_t tab = -1;
    int32_t first = 0;
    int32_t count = 0;
    bool operator==(const VisibleRange& o) const { return tab == o.tab && first == o.first && count == o.count; }
};

struct FetchState {
    // Shared with the worker, which keeps its own reference: a worker left behind at the
    // end never touches freed memory.
    std::shared_ptr<IconFetchQueue> queue;
    HWND window = nullptr;
    // One worker: the shell's icon requests are not made from two threads at once (under
    // Wine that gave a different picture now and then).
    HANDLE worker = nullptr;
    bool startPending = false;  // the start timer runs
    DWORD deferringThread = 0;
    bool deferring = false;
    IconFetchFunction fetch = fetchShellPictures;  // chosen when the deferring begins
    bool started = false;     // after startIconFetches a new request starts the worker at once
    int32_t tabHint = 0;      // entries come tab by tab: the last tab found is tried first
    VisibleRange ordered;     // the range the queue was last ordered for
};
FetchState State;

void (*FreeIconsAfterFetch)(ItemRecord& item) = nullptr;

DWORD WINAPI workerMain(void* parameter)
{
    std::unique_ptr<WorkerStart> start(static_cast<WorkerStart*>(parameter));
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IconFetchJob job;
    while (start->queue->take(job, false)) {
        FetchedIcon icon;
        icon.id = job.id;
        try {
            start->fetch(job.path.c_str(), icon);
        } catch (const std::bad_alloc&) {
            icon = FetchedIcon{};
            icon.id = job.id;
        }
        if (start->queue->deliver(std::move(icon))) {
            PostMessageA(start->window, FetchedMessage, 0, 0);
        }
    }
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return 0;
}

// The tab whose ring holds the entry, or -1.
int32_t tabOfEntry(const ItemRecord* entry, int32_t hint)
{
    if (isTabSlot(hint) && itemAt(hint, entry->Position) == entry) {
        return hint;
    }
    for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
        if (tab != hint && itemAt(tab, entry->Position) == entry) {
            return tab;
        }
    }
    return -1;
}

VisibleRange visibleRange()
{
    VisibleRange range;
    if (IconFetchHooksInUse.visibleEntries == nullptr ||
        !IconFetchHooksInUse.visibleEntries(&range.tab, &range.first, &range.count)) {
        return VisibleRange{};
    }
    return range;
}

bool inRange(const VisibleRange& range, int32_t tab, int32_t position)
{
    return tab == range.tab && position >= range.first && position - range.first < range.count;
}

// The user switched the tab or scrolled: what is on screen now comes first.
void followScreen(bool always)
{
    const VisibleRange now = visibleRange();
    if (always || !(now == State.ordered)) {
        State.queue->prioritise(now.tab, now.first, now.count);
        State.ordered = now;
    }
}

// As a direct fetch stores them: the small pair only after the large one.
void storeFetched(const char* directory, const char* name, const FetchedIcon& icon)
{
    CacheLock lock;
    if (!icon.large || hasEntry(directory, name, IconCacheArchive)) {
        return;
    }
    if (storeIconPictures(directory, IconCacheArchive, name, icon.largeColour, icon.largeMask) && icon.small) {
        storeIconPictures(directory, SmallIconCacheArchive, name, icon.smallColour, icon.smallMask);
    }
}

// Puts one delivered icon in place; true when an entry on screen got it.
bool placeIcon(const FetchedIcon& icon, const VisibleRange& screen)
{
    FinishedIconRequest request;
    if (!State.queue->finish(icon.id, request)) {
        return false;
    }
    bool seen = false;
    for (const IconWaiter& waiter : request.waiters) {
        ItemRecord* entry = waiter.entry;
        const int32_t tab = tabOfEntry(entry, waiter.tab);
        char directory[PathCapacity];
        if (tab < 0 || !entryIconDirectory(directory, tab, entry->FilePath)) {
            continue;
        }
        // Whatever came, a waiting cell on screen is drawn again (with the icon, or as the
        // shell or the missing mark show it).
        seen = seen || inRange(screen, tab, entry->Position);
        if (request.path != entry->FilePath || request.name != entry->Name) {
            // The entry got another file meanwhile: it asks (or waits) for that one's icon.
            loadEntryIcons(*entry, directory);
            continue;
        }
        storeFetched(directory, entry->Name, icon);
        if (hasEntry(directory, entry->Name, IconCacheArchive)) {
            attachCachedIcons(*entry, directory);
        }
        // Otherwise the shell gave nothing: the entry is drawn from the shell, as without caches.
    }
    return seen;
}

void stopWorker()
{
    if (State.worker == nullptr) {
        return;
    }
    State.queue->stop();
    WaitForSingleObject(State.worker, WorkerStopWait);
    CloseHandle(State.worker);
    State.worker = nullptr;
}

void endSession()
{
    stopWorker();
    State.queue.reset();
    State.startPending = false;
    if (State.window != nullptr) {
        HWND window = State.window;
        State.window = nullptr;
        DestroyWindow(window);
    }
    State.ordered = VisibleRange{};
}

enum class Delivery {
    InTurns,  // a turn ends after a short while so that input keeps flowing; the rest
              // follows on a timer (which comes after input)
    AllNow,
    AllAtEnd,  // the program closes: nothing is drawn any more
};

// Attaches delivered pictures and redraws the cells on screen that got theirs.
void deliver(Delivery how)
{
    const bool inTurns = how == Delivery::InTurns;
    if (!State.queue) {
        return;
    }
    followScreen(false);
    const VisibleRange screen = State.ordered;
    const ULONGLONG begin = GetTickCount64();
    bool redraw = false;
    while (State.queue) {
        std::vector<FetchedIcon> icons = State.queue->takeDelivered(inTurns ? IconsPerStep : SIZE_MAX);
        if (icons.empty()) {
            break;
        }
        for (const FetchedIcon& icon : icons) {
            redraw = (State.queue && placeIcon(icon, screen)) || redraw;
        }
        if (inTurns && GetTickCount64() - begin >= TurnMilliseconds) {
            break;
        }
    }
    if (redraw && how != Delivery::AllAtEnd && IconFetchHooksInUse.redrawVisible != nullptr) {
        IconFetchHooksInUse.redrawVisible();
    }
    if (!State.queue) {
        return;
    }
    if (State.queue->hasDelivered()) {
        if (inTurns && State.window != nullptr) {
            SetTimer(State.window, ContinueTimer, USER_TIMER_MINIMUM, nullptr);
        }
    } else if (State.queue->pendingCount() == 0) {
        endSession();
    }
}

void startWorker();

LRESULT CALLBACK fetchWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == StartTimer) {
        KillTimer(window, StartTimer);
        if (window == State.window && State.startPending) {
            State.startPending = false;
            startWorker();
        }
        return 0;
    }
    if (message == FetchedMessage || (message == WM_TIMER && wParam == ContinueTimer)) {
        if (message == WM_TIMER) {
            KillTimer(window, ContinueTimer);
        }
        if (window == State.window) {
            deliver(Delivery::InTurns);
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND createFetchWindow()
{
    static bool registered = false;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    if (!registered) {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = fetchWindowProc;
        windowClass.hInstance = instance;
        windowClass.lpszClassName = IconFetchWindowClass;
        registered = RegisterClassA(&windowClass) != 0;
    }
    return CreateWindowExA(0, IconFetchWindowClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
}

// Without a window or a thread the requests are answered here and now, as before.
void fetchHere()
{
    IconFetchJob job;
    IconFetchFunction fetch = State.fetch;
    while (State.queue && State.queue->take(job, true)) {
        FetchedIcon icon;
        icon.id = job.id;
        try {
            fetch(job.path.c_str(), icon);
        } catch (const std::bad_alloc&) {
            icon = FetchedIcon{};
            icon.id = job.id;
        }
        State.queue->deliver(std::move(icon));
        deliver(Delivery::AllNow);
    }
}

void startWorker()
{
    WorkerStart* start = new (std::nothrow) WorkerStart;
    if (start != nullptr) {
        start->queue = State.queue;
        start->window = State.window;
        start->fetch = State.fetch;
        State.worker = CreateThread(nullptr, 0, workerMain, start, 0, nullptr);
        if (State.worker == nullptr) {
            delete start;
        }
    }
    if (State.worker == nullptr) {
        fetchHere();
    }
}

void ensureWorker()
{
    if (!State.queue || State.worker != nullptr || State.startPending) {
        return;
    }
    if (State.window == nullptr) {
        State.window = createFetchWindow();
    }
    if (State.window != nullptr && SetTimer(State.window, StartTimer, USER_TIMER_MINIMUM, nullptr) != 0) {
        State.startPending = true;
    } else {
        fetchHere();
    }
}

void forgetThenFree(ItemRecord& item)
{
    if (State.queue) {
        State.queue->forget(&item);
    }
    if (FreeIconsAfterFetch != nullptr) {
        FreeIconsAfterFetch(item);
    }
}
}

void deferIconFetches()
{
    deferIconFetches(fetchShellPictures);
}

void deferIconFetches(IconFetchFunction fetch)
{
    State.fetch = fetch != nullptr ? fetch : fetchShellPictures;
    State.deferring = true;
    State.deferringThread = GetCurrentThreadId();
}

void startIconFetches()
{
    State.started = true;
    if (State.queue && State.queue->pendingCount() > 0) {
        followScreen(true);
        ensureWorker();
    }
}

void stopIconFetches()
{
    State.deferring = false;
    State.started = false;
    if (!State.queue) {
        return;
    }
    stopWorker();
    deliver(Delivery::AllAtEnd);
    endSession();
}

size_t pendingIconFetches()
{
    return State.queue ? State.queue->pendingCount() : 0;
}

bool deferEntryIconFetch(ItemRecord& entry, const char* directory)
{
    if (!State.deferring || directory == nullptr ||
        GetCurrentThreadId() != State.deferringThread) {
        return false;
    }
    const int32_t tab = tabOfEntry(&entry, State.tabHint);
    if (tab < 0) {
        return false;
    }
    State.tabHint = tab;
    try {
        if (!State.queue) {
            State.queue = std::make_shared<IconFetchQueue>();
        }
        State.queue->add(&entry, tab, entry.FilePath, directory, entry.Name);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (State.started) {
        ensureWorker();
    }
    return true;
}

bool entryIconPending(const ItemRecord& entry)
{
    return State.queue && State.queue->isWaiting(&entry);
}

void fetchShellPictures(const char* path, FetchedIcon& icon)
{
    icon.large = shellIconPictures(path, LargeIconSize, false, icon.largeColour, icon.largeMask);
    icon.small = icon.large && shellIconPictures(path, SmallIconSize, true, icon.smallColour, icon.smallMask);
}

void installIconFetchHooks()
{
    if (ItemIcons.freeIcons == forgetThenFree) {
        return;
    }
    FreeIconsAfterFetch = ItemIcons.freeIcons;
    ItemIcons.freeIcons = forgetThenFree;
}
