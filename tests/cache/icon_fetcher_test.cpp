// The icon fetcher with the real worker thread and message window, and a stand-in for the
// shell that records what it was asked and can be slowed down.
#include "cache/cache_paths.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "cache/icon_fetcher.h"
#include "cache/icon_pictures.h"
#include "cache/shared_icons.h"
#include "model/item_store.h"
#include "support/test_strip_tabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {
// Guards Asked, which the workers append to. The tests lock it while fetches are running and read
// it directly once nothing is pending or the fetcher has stopped.
std::mutex AskedLock;
std::vector<std::string> Asked;
// These are atomic because a test may change them while a worker is reading them.
std::atomic<int> FetchMilliseconds{0};
std::atomic<bool> ShellGivesNothing{false};
std::atomic<DWORD> FetchThread{0};

// Pictures whose first byte tells the file apart.
void standInFetch(const char* path, FetchedIcon& icon)
{
    FetchThread = GetCurrentThreadId();
    {
        std::lock_guard<std::mutex> hold(AskedLock);
        // Recorded before the delay, so a test can see that a fetch has begun while it is still
        // under way.
        Asked.push_back(path);
    }
    if (FetchMilliseconds > 0) {
        Sleep(static_cast<DWORD>(FetchMilliseconds.load()));
    }
    // The path is already recorded, but large and small stay unset, which stands for a shell that
    // has no icon.
    if (ShellGivesNothing) {
        return;
    }
    // The length of the path serves as the mark: C:\Programs\app0.exe gives 20. C:\Docs\a.txt and
    // b.txt both give 13, so the check by length also holds for documents that share one picture.
    const uint8_t mark = static_cast<uint8_t>(std::strlen(path));
    icon.largeColour.assign(colourPictureBytes(LargeIconSize), mark);
    icon.largeMask.assign(maskPictureBytes(LargeIconSize), 0);
    icon.smallColour.assign(colourPictureBytes(SmallIconSize), mark);
    icon.smallMask.assign(maskPictureBytes(SmallIconSize), 0);
    icon.large = icon.small = true;
}

// What onScreen reports as the visible cells; a count of 0 means that no cell is on screen.
int32_t ScreenTab = 0, ScreenFirst = 0, ScreenCount = 0;
bool onScreen(int32_t* tab, int32_t* first, int32_t* count)
{
    *tab = ScreenTab;
    *first = ScreenFirst;
    *count = ScreenCount;
    return true;
}
int Redraws = 0;
void countRedraw() { ++Redraws; }

// A message-only window is found only when the search starts at HWND_MESSAGE. The result is null
// when the fetcher has no window.
HWND fetchWindow() { return FindWindowExA(HWND_MESSAGE, nullptr, IconFetchWindowClass, nullptr); }

// Runs the message loop until the condition holds or five seconds have passed.
template <typename Done>
bool pumpUntil(Done done)
{
    const ULONGLONG until = GetTickCount64() + 5000;
    while (!done() && GetTickCount64() < until) {
        MSG message;
        // The null window handle takes messages for every window of this thread, the fetcher's
        // included. Without this loop on the main thread its window would get no posted messages.
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(1);
    }
    // Asks once more, so a condition that came true in the last round before the time limit still
    // counts.
    return done();
}

std::string pathOf(int n, const char* extension = ".exe") { return "C:\\Programs\\app" + std::to_string(n) + extension; }

ItemFields fieldsOf(const std::string& path)
{
    ItemFields f = {};
    std::snprintf(f.FilePath, sizeof f.FilePath, "%s", path.c_str());
    std::snprintf(f.Name, sizeof f.Name, "%s", fileNameOfPath(path.c_str()));
    f.Attribute = 0x20;
    return f;
}

std::string directoryOf(int32_t tab, const std::string& path)
{
    // The buffer is copied into the returned string, so nothing points to it after the return. A
    // failed call gives an empty string.
    char directory[PathCapacity];
    return entryIconDirectory(directory, tab, path.c_str()) ? directory : "";
}

void addEntry(int32_t tab, const std::string& path)
{
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GE(addItem(fieldsOf(path), tab, 0, directoryOf(tab, path).c_str()), 0);
}

bool cached(int32_t tab, const std::string& path, int archive = IconCacheArchive)
{
    // The key is the tab's directory plus the file name, so one file shown in two tabs is cached
    // separately for each.
    return hasEntry(directoryOf(tab, path).c_str(), fileNameOfPath(path.c_str()), archive);
}

// Starts each test with an empty store, empty caches and fetches deferred to standInFetch, so
// every picture has to come through the worker. A test adds its entries, usually before
// startIconFetches, and then pumps messages until the pending count is zero.
struct IconFetcherTest : ::testing::Test {
    TestStripTabs tabs{3};
    void SetUp() override
    {
        installItemIconHooks();
        installIconFetchHooks();
        // Set after the hooks are installed, so that installing them cannot put other functions in
        // place of these two.
        IconFetchHooksInUse.visibleEntries = onScreen;
        IconFetchHooksInUse.redrawVisible = countRedraw;
        clearItemStore();
        for (int i = 0; i < CacheArchiveCount; ++i) {
            clearArchive(i);
            // Tests compare these marks with exact values, so none may be left over from an
            // earlier test.
            CacheDirty[i] = 0;
        }
        Asked.clear();
        FetchMilliseconds = 0;
        ShellGivesNothing = false;
        ScreenTab = 0;
        ScreenFirst = 0;
        ScreenCount = 0;
        Redraws = 0;
        // From here on new entries wait in the queue; the workers begin only with
        // startIconFetches.
        deferIconFetches(standInFetch);
    }
    void TearDown() override
    {
        // Comes first, so that no fetch is running when the store is emptied and the hooks are
        // reset.
        stopIconFetches();
        clearItemStore();
        IconFetchHooksInUse = IconFetchHooks{};
    }
};
}

TEST_F(IconFetcherTest, EntriesWaitThenGetTheirPicturesFromTheWorkerAndTheCaches)
{
    for (int n = 0; n < 4; ++n) {
        addEntry(0, pathOf(n));
    }
    addEntry(0, pathOf(0));  // the same file again: one request for both
    addEntry(1, pathOf(0));  // another tab has a directory of its own
    addEntry(0, "C:\\Docs\\a.txt");
    addEntry(0, "C:\\Docs\\b.txt");
    EXPECT_TRUE(Asked.empty()) << "nothing is asked while the entries are loaded";
    // Eight entries make seven requests, because only the second app0.exe of tab 0 joins an
    // existing one.
    EXPECT_EQ(pendingIconFetches(), 7u);
    EXPECT_TRUE(entryIconPending(*itemAt(0, 0)));
    EXPECT_EQ(itemAt(0, 0)->LargeIcon, nullptr);
    DisplayIcon drawable;
    // Compared with its earlier value, since other tests in the same process may have raised the
    // counter.
    const uint32_t shellBefore = ShellIconRequests.load();
    ASSERT_TRUE(makeDisplayIcon(drawable, 0, 0, false, false));
    EXPECT_EQ(drawable.icon, nullptr) << "a waiting entry is drawn without icon";
    EXPECT_EQ(ShellIconRequests.load(), shellBefore) << "and does not ask the shell while drawing";
    releaseDisplayIcon(drawable);

    startIconFetches();
    EXPECT_NE(fetchWindow(), nullptr) << "the fetcher's window lives while icons are pending";
    // Waiting for the window to go as well covers the end of the fetcher and not just the last
    // picture.
    ASSERT_TRUE(pumpUntil([] { return pendingIconFetches() == 0 && fetchWindow() == nullptr; }));
    EXPECT_NE(FetchThread.load(), GetCurrentThreadId()) << "the shell is asked on the worker";
    EXPECT_EQ(Asked.size(), 7u);
    for (int32_t position = 0; position < itemCount(0); ++position) {
        ItemRecord* entry = itemAt(0, position);
        EXPECT_FALSE(entryIconPending(*entry));
        ASSERT_NE(entry->LargeIcon, nullptr) << entry->FilePath;
        ASSERT_NE(entry->SmallIconMask, nullptr) << entry->FilePath;
        EXPECT_EQ(entry->LargeIcon[0], std::strlen(entry->FilePath));
        EXPECT_TRUE(cached(0, entry->FilePath)) << entry->FilePath;
        EXPECT_TRUE(cached(0, entry->FilePath, SmallIconCacheArchive)) << entry->FilePath;
    }
    EXPECT_NE(itemAt(1, 0)->LargeIcon, nullptr);
    EXPECT_TRUE(cached(1, pathOf(0)));
    EXPECT_EQ(itemAt(0, 5)->LargeIcon, itemAt(0, 6)->LargeIcon) << "documents of one type still share";
    EXPECT_TRUE(itemAt(0, 5)->LargeIconShared);
    // Several pictures were stored, yet the value is 1: it is a mark for saving and not a count.
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u) << "the caches are written at the next save";
    EXPECT_EQ(CacheDirty[SmallIconCacheArchive], 1u);
}

TEST_F(IconFetcherTest, TheCellsOnScreenAreAskedForFirstAndRedrawn)
{
    for (int n = 0; n < 40; ++n) {
        addEntry(0, pathOf(n));
    }
    for (int n = 0; n < 5; ++n) {
        addEntry(1, pathOf(100 + n));
    }
    ScreenTab = 0;
    ScreenFirst = 30;
    ScreenCount = 6;
    startIconFetches();
    ASSERT_TRUE(pumpUntil([] { return pendingIconFetches() == 0; }));
    ASSERT_EQ(Asked.size(), 45u);
    // Two workers take the requests in order; which of two neighbours asks first is open.
    std::vector<std::string> firstSix(Asked.begin(), Asked.begin() + 6);
    std::sort(firstSix.begin(), firstSix.end());
    std::vector<std::string> onScreenPaths;
    for (int i = 0; i < 6; ++i) {
        onScreenPaths.push_back(pathOf(30 + i));
    }
    std::sort(onScreenPaths.begin(), onScreenPaths.end());
    EXPECT_EQ(firstSix, onScreenPaths) << "the cells on screen first";
    auto placeOf = [](const std::string& path) { return std::find(Asked.begin(), Asked.end(), path) - Asked.begin(); };
    // The visible cells take places 0 to 5, so app0 is due at place 6, or at 7 if the other worker
    // records its path first.
    EXPECT_LE(placeOf(pathOf(0)), 7) << "then the rest of the tab on screen";
    for (int n = 0; n < 5; ++n) {
        // The first tab fills places 0 to 39. The second is due from 40, and 39 allows for two
        // workers swapping neighbours.
        EXPECT_GE(placeOf(pathOf(100 + n)), 39) << "then the other tabs";
    }
    // How often the cells are redrawn depends on timing, so only one redraw is required.
    EXPECT_GE(Redraws, 1);
}

TEST_F(IconFetcherTest, AnEntryRemovedWhileWaitingLeavesNothingBehind)
{
    // Keeps the first fetches running long enough for the entries to be removed meanwhile.
    FetchMilliseconds = 50;
    for (int n = 0; n < 10; ++n) {
        addEntry(0, pathOf(n));
    }
    startIconFetches();
    ASSERT_TRUE(pumpUntil([] {
        std::lock_guard<std::mutex> hold(AskedLock);
        return !Asked.empty();
    }));
    // Speeds up the fetches still to come; one already sleeping finishes its 50 milliseconds.
    FetchMilliseconds = 0;
    // The last entry goes first, because removing position 0 moves the others down and app9 would
    // then be at 8.
    ASSERT_EQ(removeItem(0, 9), 1);
    ASSERT_EQ(removeItem(0, 0), 1);  // being fetched right now
    ASSERT_TRUE(pumpUntil([] { return pendingIconFetches() == 0 && fetchWindow() == nullptr; }));
    EXPECT_FALSE(cached(0, pathOf(9))) << "never asked for";
    EXPECT_FALSE(cached(0, pathOf(0))) << "asked for, but its pictures found nobody";
    for (int32_t position = 0; position < itemCount(0); ++position) {
        EXPECT_NE(itemAt(0, position)->LargeIcon, nullptr) << position;
    }
    EXPECT_EQ(Asked.front(), pathOf(0));
    for (const std::string& asked : Asked) {
        EXPECT_NE(asked, pathOf(9));
    }
}

TEST_F(IconFetcherTest, NoIconFromTheShellLeavesTheEntryToTheShellAtDrawingTime)
{
    ShellGivesNothing = true;
    addEntry(0, pathOf(1));
    startIconFetches();
    // A request without pictures must still be finished, or the pending count would never reach
    // zero.
    ASSERT_TRUE(pumpUntil([] { return pendingIconFetches() == 0; }));
    EXPECT_FALSE(entryIconPending(*itemAt(0, 0)));
    EXPECT_EQ(itemAt(0, 0)->LargeIcon, nullptr);
    EXPECT_FALSE(cached(0, pathOf(1)));
    EXPECT_EQ(CacheDirty[IconCacheArchive], 0u);
}

TEST_F(IconFetcherTest, StoppingWhilePendingEndsPromptlyAndKeepsWhatCame)
{
    FetchMilliseconds = 20;
    // Sixty fetches of 20 milliseconds are far from done when the third is asked for, so the stop
    // meets both running and waiting requests.
    for (int n = 0; n < 60; ++n) {
        addEntry(0, pathOf(n));
    }
    startIconFetches();
    ASSERT_TRUE(pumpUntil([] {
        std::lock_guard<std::mutex> hold(AskedLock);
        return Asked.size() >= 3;
    }));
    const ULONGLONG begin = GetTickCount64();
    stopIconFetches();
    EXPECT_LT(GetTickCount64() - begin, 2000u);
    EXPECT_EQ(fetchWindow(), nullptr);
    EXPECT_EQ(pendingIconFetches(), 0u);
    size_t asked = Asked.size();
    EXPECT_LT(asked, 60u);
    // Everything the worker finished is in the caches and on its entry; the rest is not.
    size_t placed = 0;
    for (int32_t position = 0; position < itemCount(0); ++position) {
        ItemRecord* entry = itemAt(0, position);
        EXPECT_FALSE(entryIconPending(*entry));
        // A picture on the entry and one in the cache go together: neither may exist without the
        // other.
        EXPECT_EQ(entry->LargeIcon != nullptr, cached(0, entry->FilePath)) << position;
        placed += entry->LargeIcon != nullptr ? 1 : 0;
    }
    // Paths are recorded when a fetch begins, so equal numbers mean that even fetches running at
    // the stop were completed and placed.
    EXPECT_EQ(placed, asked);
    // Longer than one fetch of 20 milliseconds, so a worker still alive would have added another
    // path by now.
    Sleep(50);
    EXPECT_EQ(Asked.size(), asked) << "the worker has ended";
    // Deferring has ended too: a new entry gets its pictures at once.
    char self[MAX_PATH];
    // The running test program is a file that surely exists. Its entry lands at position 60, after
    // the sixty added above.
    GetModuleFileNameA(nullptr, self, sizeof self);
    addEntry(0, self);
    EXPECT_NE(itemAt(0, 60)->LargeIcon, nullptr);
    clearItemStore();
}

TEST_F(IconFetcherTest, OtherThreadsAndEntriesAddedAfterTheStartAreServedToo)
{
    startIconFetches();
    addEntry(0, pathOf(1));
    EXPECT_TRUE(entryIconPending(*itemAt(0, 0))) << "a later entry of the main thread waits as well";
    ASSERT_TRUE(pumpUntil([] { return pendingIconFetches() == 0 && fetchWindow() == nullptr; }));
    EXPECT_NE(itemAt(0, 0)->LargeIcon, nullptr);
    // Off the main thread the entry asks the shell itself (here: for a file that has no icon).
    std::thread other([] { addEntry(2, "C:\\Nowhere\\gone.exe"); });
    // Joined before the store is read, so the two threads do not use it at the same time.
    other.join();
    EXPECT_FALSE(entryIconPending(*itemAt(2, 0)));
    // The entry from the other thread left no request behind, although fetches are still deferred
    // for the main thread.
    EXPECT_EQ(pendingIconFetches(), 0u);
}
