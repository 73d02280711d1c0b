/*
 * Gives the sync engine tests a watched folder, a tab bound to it and a way to wait for changes to
 * arrive. A test binds a slot, starts its sync, then calls waitUntilWatching before it touches
 * files it cares about. Waiting is done by dispatching this thread's messages, so a plain Sleep in
 * its place would let no batch through. Probe files prove that the watcher is live, and their
 * entries are kept out of the results.
 */
#include "sync/sync_fixture.h"

#include <windows.h>
#include <tlhelp32.h>

#include <cstring>

#include "model/item_store.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "sync/tab_sync.h"

void SyncTest::SetUp()
{
    WindowTest::SetUp();
    loadDirectoryChangeFunctions();
    watched = freshFolder(currentFolder(), "sync_watched");
    ASSERT_FALSE(watched.empty());
    probes = 0;
}

void SyncTest::TearDown()
{
    stopAllTabSync();
    freeDirectoryChangeFunctions();
    removeTree(watched);
    WindowTest::TearDown();
}

// Fills the block without starting a sync. The empty filter goes with mode 3, which lets names
// through unfiltered.
void SyncTest::bindFolder(int slot, const std::string& folder, int depth)
{
    TabSyncSettings& sync = TabRecords[slot].Sync;
    std::strcpy(sync.TabSyncDirPath, folder.c_str());
    std::strcpy(sync.TabSyncExtension, "exe;lnk;");
    sync.TabSyncFilter[0] = '\0';
    sync.TabSyncFilterMode = 3;
    sync.TabSyncDirDeep = depth;
}

// The queue is emptied before each check, and done() is asked before the clock, so it is evaluated
// at least once even with a time of 0. A done() that returns false turns the call into a timed
// pump.
bool SyncTest::pumpUntil(const std::function<bool()>& done, unsigned long milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        if (done()) {
            return true;
        }
        if (GetTickCount64() > end) {
            return false;
        }
        Sleep(20);
    }
}

bool SyncTest::waitUntilWatching(int slot, const std::string& folder)
{
    std::vector<std::string> made;
    // Looks for the probes of earlier attempts too, since probe0 may be registered only while
    // probe1 is being waited for.
    auto registered = [&] {
        for (const std::string& probe : made) {
            if (findItemByPath(probe.c_str(), slot) >= 0) {
                return true;
            }
        }
        return false;
    };
    // A just started watcher needs a moment before its first read is issued.
    pumpUntil([] { return false; }, 300);
    bool watching = false;
    for (int attempt = 0; attempt < 10 && !watching; ++attempt) {
        // The counter runs on across calls, so a later call creates a new file instead of
        // rewriting a probe still on disk.
        made.push_back(folder + "\\probe" + std::to_string(probes++) + ".exe");
        writeFileBytes(made.back(), "p");
        watching = pumpUntil(registered, 3000);
    }
    // A late probe of an earlier attempt may still come: wait out one quiet period.
    pumpUntil([] { return false; }, 1500);
    // Goes from the end down, so a removal does not shift the positions still to be visited.
    for (int position = itemCount(slot) - 1; position >= 0; --position) {
        if (std::strncmp(itemAt(slot, position)->Name, "probe", 5) == 0) {
            removeItem(slot, position);
        }
    }
    return watching;
}

std::vector<std::string> SyncTest::entryPaths(int slot)
{
    std::vector<std::string> paths;
    for (int position = 0; position < itemCount(slot); ++position) {
        const ItemRecord* item = itemAt(slot, position);
        // Filters by the start of the name, so a test file must not be called "probe...".
        if (std::strncmp(item->Name, "probe", 5) != 0) {
            paths.push_back(item->FilePath);
        }
    }
    return paths;
}

bool SyncTest::hasEntry(int slot, const std::string& path)
{
    return findItemByPath(path.c_str(), slot) >= 0;
}

int processThreadCount()
{
    // A thread snapshot covers the whole system whatever process id is passed, hence the owner
    // check in the loop.
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return -1;
    }
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int count = 0;
    const DWORD self = GetCurrentProcessId();
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID == self) {
            ++count;
        }
        // The size is set again before the next call, because Toolhelp may write back how much it
        // filled in.
        entry.dwSize = sizeof entry;
    }
    CloseHandle(snapshot);
    return count;
}
