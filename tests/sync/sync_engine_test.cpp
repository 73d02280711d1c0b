// The watcher, the worker and the main thread's batches against real folders under Wine.
#include "sync/sync_fixture.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>

#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "support/restore_globals.h"
#include "ui/tab_strip_proc.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "model/path_relative.h"
#include "model/tab_record.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "sync/sync_delivery.h"
#include "sync/tab_sync.h"
#include "ui/registration.h"
#include "ui/tab_strip.h"
#include "../../src/resources/window_ids.h"

namespace {

// A registered entry with what the user gave it.
int addUserEntry(int slot, const std::string& path, uint32_t count, const char* comment)
{
    EXPECT_EQ(registerFile(path.c_str(), slot, false), 1);
    const int position = findItemByPath(path.c_str(), slot);
    ItemRecord* item = itemAt(slot, position);
    item->Count = count;
    std::strcpy(item->Comment, comment);
    item->AdminExecute = 1;
    item->UserIcon = 1;
    return position;
}

TEST_F(SyncTest, ARenamedFileKeepsItsEntryPlaceAndWhatTheUserGaveIt)
{
    addTabs({"One"});
    writeFileBytes(path("first.exe"), "x");
    writeFileBytes(path("a.exe"), "x");
    ASSERT_EQ(registerFile(path("first.exe").c_str(), 0, false), 1);
    const int place = addUserEntry(0, path("a.exe"), 7, "note");
    bindFolder(0, watched, 1);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));

    ASSERT_TRUE(MoveFileA(path("a.exe").c_str(), path("b.exe").c_str()));
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("b.exe")); }));
    EXPECT_FALSE(hasEntry(0, path("a.exe")));
    const ItemRecord* item = itemAt(0, place);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::string(item->FilePath), path("b.exe"));
    EXPECT_STREQ(item->Name, "b.exe");
    EXPECT_EQ(item->Count, 7u);
    EXPECT_STREQ(item->Comment, "note");
    EXPECT_EQ(item->AdminExecute, 1);
    EXPECT_EQ(item->UserIcon, 1);
    char relative[513] = "";
    ASSERT_NE(makeRelativePath(path("b.exe").c_str(), relative, 0), 0);
    EXPECT_STREQ(item->Relative, relative);  // follows the new name, not the old one
    EXPECT_EQ(entryPaths(0), (std::vector<std::string>{path("first.exe"), path("b.exe")}));

    // Moved into a subfolder beyond the depth of 1, the entry still follows the file.
    CreateDirectoryA(path("sub").c_str(), nullptr);
    writeFileBytes(path("seen.exe"), "x");
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("seen.exe")); }));
    ASSERT_TRUE(MoveFileA(path("b.exe").c_str(), path("sub\\b.exe").c_str()));
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("sub\\b.exe")); }));
    EXPECT_EQ(findItemByPath(path("sub\\b.exe").c_str(), 0), place);
    EXPECT_EQ(itemAt(0, place)->Count, 7u);
}

TEST_F(SyncTest, TheEntriesOfARenamedFolderFollowIt)
{
    addTabs({"One"});
    CreateDirectoryA(path("sub").c_str(), nullptr);
    writeFileBytes(path("sub\\x.exe"), "x");
    writeFileBytes(path("sub\\y.lnk"), "x");
    addUserEntry(0, path("sub\\x.exe"), 3, "kept");
    ASSERT_EQ(registerFile(path("sub\\y.lnk").c_str(), 0, false), 1);
    bindFolder(0, watched);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));

    ASSERT_TRUE(MoveFileA(path("sub").c_str(), path("moved").c_str()));
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("moved\\x.exe")) && hasEntry(0, path("moved\\y.lnk")); }));
    EXPECT_EQ(entryPaths(0), (std::vector<std::string>{path("moved\\x.exe"), path("moved\\y.lnk")}));
    const ItemRecord* item = itemAt(0, 0);
    EXPECT_EQ(item->Count, 3u);
    EXPECT_STREQ(item->Comment, "kept");
    EXPECT_EQ(item->AdminExecute, 1);
    EXPECT_EQ(item->UserIcon, 1);
    EXPECT_STREQ(item->Name, "x.exe");
    char relative[513] = "";
    ASSERT_NE(makeRelativePath(path("moved\\x.exe").c_str(), relative, 0), 0);
    EXPECT_STREQ(item->Relative, relative);
}

TEST_F(SyncTest, ANewFolderRegistersItsFilesToTheDepthCountedFromIt)
{
    addTabs({"One"});
    bindFolder(0, watched, 1);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));

    // new\a.exe lies at level 2 of the watched folder, but at level 1 of the new folder
    // that is walked; new\d1 lies beyond the depth, and the changes of the files inside
    // (levels 2 and 3) are beyond it too.
    CreateDirectoryA(path("new").c_str(), nullptr);
    CreateDirectoryA(path("new\\d1").c_str(), nullptr);
    writeFileBytes(path("new\\a.exe"), "x");
    writeFileBytes(path("new\\notes.txt"), "x");
    writeFileBytes(path("new\\d1\\b.lnk"), "x");
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("new\\a.exe")); }));
    writeFileBytes(path("later.exe"), "x");  // batches apply in order: this one comes last
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("later.exe")); }));
    EXPECT_EQ(entryPaths(0), (std::vector<std::string>{path("new\\a.exe"), path("later.exe")}));
}

TEST_F(SyncTest, DeletingAFolderRemovesOnlyTheEntriesDirectlyInIt)
{
    addTabs({"One"});
    CreateDirectoryA(path("sub").c_str(), nullptr);
    // Entries whose files are already gone: only the folder's own removal arrives.
    ASSERT_EQ(registerFile(path("sub\\a.exe").c_str(), 0, false), 1);
    ASSERT_EQ(registerFile(path("sub\\deep\\b.exe").c_str(), 0, false), 1);
    ASSERT_EQ(registerFile(path("top.exe").c_str(), 0, false), 1);
    bindFolder(0, watched);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));

    ASSERT_TRUE(RemoveDirectoryA(path("sub").c_str()));
    ASSERT_TRUE(pumpUntil([&] { return !hasEntry(0, path("sub\\a.exe")); }));
    EXPECT_EQ(entryPaths(0), (std::vector<std::string>{path("sub\\deep\\b.exe"), path("top.exe")}));
}

TEST_F(SyncTest, AFileInASubfolderCountsOnlyWithoutADepthLimit)
{
    addTabs({"One"});
    for (int depth : {0, 1}) {
        SCOPED_TRACE(depth);
        stopTabSync(0);
        clearItemStore();
        removeTree(watched);
        watched = freshFolder(currentFolder(), "sync_watched");
        bindFolder(0, watched, depth);
        ASSERT_TRUE(startTabSync(0));
        ASSERT_TRUE(waitUntilWatching(0, watched));
        // Wine sees changes in the subfolders made while it watches, so the folder comes
        // first and its file once the folder's own change has come through.
        CreateDirectoryA(path("d").c_str(), nullptr);
        writeFileBytes(path("seen.exe"), "x");
        ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("seen.exe")); }));
        writeFileBytes(path("d\\a.exe"), "x");
        Sleep(100);
        writeFileBytes(path("later.exe"), "x");  // batches apply in order: this one comes last
        ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("later.exe")); }));
        EXPECT_EQ(hasEntry(0, path("d\\a.exe")), depth == 0);
    }
}

TEST_F(SyncTest, NamedEventsOfOtherProgramsNeitherStopNorTriggerAWatcher)
{
    addTabs({"One"});
    bindFolder(0, watched);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));
    EXPECT_STREQ(TabRecords[0].Sync.StopEventName, "TabSync_0");
    EXPECT_EQ(TabRecords[0].Sync.TabIndex, 0);
    // What a second launcher syncing the same slot would set.
    for (const char* name : {"TabSync_0", "Event-Queue-Exit-0", "Event-Queue-Run-0"}) {
        HANDLE event = CreateEventA(nullptr, FALSE, FALSE, name);
        ASSERT_NE(event, nullptr);
        EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << name;
        SetEvent(event);
        CloseHandle(event);
    }
    writeFileBytes(path("still.exe"), "x");
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(0, path("still.exe")); }));
    EXPECT_TRUE(isTabSyncing(0));
}

TEST_F(SyncTest, PathsThatCannotBeWatchedStartNothingOrEndAtOnce)
{
    addTabs({"One"});
    _putenv(("ZELK_SYNC_LONG=" + std::string(600, 'x')).c_str());
    bindFolder(0, "C:\\%ZELK_SYNC_LONG%");
    EXPECT_FALSE(startTabSync(0));
    EXPECT_FALSE(isTabSyncing(0));
    bindFolder(0, "");
    EXPECT_FALSE(startTabSync(0));
    EXPECT_FALSE(startTabSync(30));
    EXPECT_FALSE(startTabSync(-1));
    EXPECT_FALSE(isTabSyncing(30));
    stopTabSync(30);
    stopTabSync(5);  // not syncing: returns at once

    _putenv(("ZELK_SYNC_HERE=" + watched).c_str());
    bindFolder(0, "%ZELK_SYNC_HERE%\\missing");
    ASSERT_TRUE(startTabSync(0));
    EXPECT_TRUE(pumpUntil([] { return !isTabSyncing(0); }));
    bindFolder(0, "%ZELK_SYNC_HERE%");
    ASSERT_TRUE(startTabSync(0));
    EXPECT_TRUE(waitUntilWatching(0, watched));  // expanded before it is opened
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncDirPath, "%ZELK_SYNC_HERE%");  // the tab keeps its text
}

TEST_F(SyncTest, StartingAndStoppingAtOnceManyTimesLeavesNoThread)
{
    addTabs({"One", "Two"});
    bindFolder(0, watched);
    bindFolder(1, watched);
    const int before = processThreadCount();
    ASSERT_GT(before, 0);
    for (int round = 0; round < 60; ++round) {
        ASSERT_TRUE(startTabSync(round % 2));
        if (round % 3 == 0) {
            Sleep(5);  // now and then the watcher is further on when the stop comes
        }
        stopTabSync(round % 2);
        ASSERT_FALSE(isTabSyncing(round % 2));
    }
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(startTabSync(0));  // a restart replaces the running watcher
    ASSERT_TRUE(startTabSync(1));
    stopAllTabSync();
    EXPECT_FALSE(isTabSyncing(0));
    EXPECT_FALSE(isTabSyncing(1));
    // Threads of the system's own pools may linger for a moment after the last stop.
    EXPECT_TRUE(pumpUntil([&] { return processThreadCount() <= before; }, 15000))
        << processThreadCount() << " threads, " << before << " before";
}

// Fails the test process loudly instead of hanging when a stop never returns.
struct Watchdog {
    explicit Watchdog(const char* what) : what_(what), thread_([this] { run(); }) {}
    ~Watchdog()
    {
        done_.store(true);
        thread_.join();
    }
    void run()
    {
        for (int tenth = 0; tenth < 900 && !done_.load(); ++tenth) {
            Sleep(100);
        }
        if (!done_.load()) {
            std::fprintf(stderr, "watchdog: %s did not end within 90 s\n", what_);
            std::fflush(stderr);
            ExitProcess(3);
        }
    }
    const char* what_;
    std::atomic<bool> done_{false};
    std::thread thread_;
};

TEST_F(SyncTest, StoppingDuringABurstEndsAndDropsTheRunsBatches)
{
    addTabs({"One"});
    bindFolder(0, watched);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(startTabSync(0));
        ASSERT_TRUE(waitUntilWatching(0, watched));
        const std::string folder = path("burst" + std::to_string(round));
        CreateDirectoryA(folder.c_str(), nullptr);
        std::thread writer([&] {
            for (int i = 0; i < 300; ++i) {
                writeFileBytes(folder + "\\f" + std::to_string(i) + ".exe", "x");
            }
        });
        Sleep(round * 400);  // the stop meets the burst at different points
        {
            Watchdog watchdog(round % 2 == 0 ? "stopTabSync" : "stopAllTabSync");
            if (round % 2 == 0) {
                stopTabSync(0);
            } else {
                stopAllTabSync();
            }
        }
        EXPECT_EQ(waitingSyncBatches(), 0);  // freed by the stop itself
        writer.join();
        EXPECT_FALSE(isTabSyncing(0));
        const int32_t entries = itemCount(0);
        pumpUntil([] { return false; }, 1500);
        EXPECT_EQ(itemCount(0), entries);  // nothing of the stopped run comes in later
        EXPECT_EQ(waitingSyncBatches(), 0);
    }
}

TEST_F(SyncTest, BatchesWaitWhileAMenuLoopOrDialogIsActive)
{
    addTabs({"One"});
    bindFolder(0, watched);
    ASSERT_TRUE(startTabSync(0));
    ASSERT_TRUE(waitUntilWatching(0, watched));
    setRunMode(MenuLoopActive);
    writeFileBytes(path("held.exe"), "x");
    // Only the batches' own window is served here, so what it posts to the main window
    // stays in the queue to be looked at.
    HWND delivery = FindWindowExA(HWND_MESSAGE, nullptr, "ZelkSyncDelivery", nullptr);
    ASSERT_NE(delivery, nullptr);
    bool cancelled = false;
    const ULONGLONG end = GetTickCount64() + 30000;
    ULONGLONG rewrite = GetTickCount64() + 5000;
    while (!cancelled && GetTickCount64() < end) {
        // Under load Wine now and then loses a single change: make the file anew.
        if (GetTickCount64() > rewrite) {
            DeleteFileA(path("held.exe").c_str());
            writeFileBytes(path("held.exe"), "x");
            rewrite = GetTickCount64() + 5000;
        }
        MSG message;
        while (PeekMessageA(&message, delivery, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        cancelled = takePosted(window, WM_CANCELMODE);
        Sleep(20);
    }
    EXPECT_TRUE(cancelled);  // the open menu is asked to close ...
    EXPECT_GT(waitingSyncBatches(), 0);
    pumpUntil([] { return false; }, 1000);
    EXPECT_FALSE(hasEntry(0, path("held.exe")));  // ... and the batch waits for its end
    clearRunMode(MenuLoopActive);
    setRunMode(ModalDialogOpen);
    pumpUntil([] { return false; }, 600);
    EXPECT_FALSE(hasEntry(0, path("held.exe")));
    clearRunMode(ModalDialogOpen);
    EXPECT_TRUE(pumpUntil([&] { return hasEntry(0, path("held.exe")); }));
    EXPECT_EQ(waitingSyncBatches(), 0);
}

TEST_F(SyncTest, DeletingATabKeepsTheSyncingTabBehindItSyncingAtItsNewPlace)
{
    addTabs({"Zero", "One", "Two", "Three"});
    wireMainWindow();  // the tab strip reaches the synchronisation as the program wires it
    bindFolder(3, watched);
    ASSERT_TRUE(startTabSync(3));
    ASSERT_TRUE(waitUntilWatching(3, watched));
    selectTab(strip, 1);
    boxAnswer = IDYES;
    runTabCommand(strip, DeleteTabCommand);
    ASSERT_EQ(tabCount(strip), 3);
    EXPECT_TRUE(isTabSyncing(2));
    EXPECT_FALSE(isTabSyncing(3));
    ASSERT_TRUE(waitUntilWatching(2, watched));
    writeFileBytes(path("landed.exe"), "x");
    ASSERT_TRUE(pumpUntil([&] { return hasEntry(2, path("landed.exe")); }));
    EXPECT_EQ(itemCount(3), 0);

    // Moving either neighbour is refused while it syncs.
    boxes.clear();
    selectTab(strip, 1);
    runTabCommand(strip, MoveTabRightCommand);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(799));
}

}
