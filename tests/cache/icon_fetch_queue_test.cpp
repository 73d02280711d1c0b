/*
 * Checks the queue that keeps icon requests for a worker, without shell or window. An entry goes
 * in with add, take hands out a job with an id and a path, and finish with that id returns the
 * entries waiting for it; forget may remove an entry before or after its job is taken. Fetched
 * pictures pass through a list of their own, filled by deliver and emptied in portions by
 * takeDelivered. With true as second argument take returns false once nothing is left, while the
 * worker test passes false to wait for work.
 */
#include "cache/icon_fetch_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {
// Entries of two tabs; only their positions and identities matter to the queue.
struct Entries {
    // The queue is given the addresses of these elements, so the vectors must not grow or shrink
    // once queueAll has run.
    std::vector<ItemRecord> tab0 = std::vector<ItemRecord>(6);
    std::vector<ItemRecord> tab1 = std::vector<ItemRecord>(12);
    Entries()
    {
        for (auto* tab : {&tab0, &tab1}) {
            for (size_t i = 0; i < tab->size(); ++i) {
                (*tab)[i] = ItemRecord{};
                (*tab)[i].Position = static_cast<int32_t>(i);
            }
        }
    }
};

std::string pathOf(int32_t tab, int32_t position)
{
    // Tab and position are both part of the path, so the 18 entries make 18 separate requests.
    return "C:\\t" + std::to_string(tab) + "\\" + std::to_string(position) + ".exe";
}

void queueAll(IconFetchQueue& queue, Entries& e)
{
    // Tab 0 goes in completely before tab 1, so tab 1 can only come out first through prioritise.
    for (int32_t tab = 0; tab < 2; ++tab) {
        auto& entries = tab == 0 ? e.tab0 : e.tab1;
        for (auto& entry : entries) {
            const std::string path = pathOf(tab, entry.Position);
            const std::string directory = "Cache\\Tab" + std::to_string(tab) + "\\C:\\t" + std::to_string(tab);
            queue.add(&entry, tab, path.c_str(), directory.c_str(), (std::to_string(entry.Position) + ".exe").c_str());
        }
    }
}

std::vector<std::string> takeAll(IconFetchQueue& queue)
{
    std::vector<std::string> paths;
    IconFetchJob job;
    // The jobs are taken but not finished here, so their requests still count as pending
    // afterwards.
    while (queue.take(job, true)) {
        paths.push_back(job.path);
    }
    return paths;
}
}

TEST(IconFetchQueue, TheCellsOnScreenComeFirstThenTheirTabThenTheOthers)
{
    struct Case {
        const char* what;
        int32_t tab, first, count;
        // Only the start of the expected order: after cells 4 to 7 the tab continues from its own
        // beginning, with 0 and 1.
        std::vector<std::string> firstPaths;
    } cases[] = {
        {"second tab scrolled to 4..7", 1, 4, 4,
         {pathOf(1, 4), pathOf(1, 5), pathOf(1, 6), pathOf(1, 7), pathOf(1, 0), pathOf(1, 1)}},
        {"first tab from its start", 0, 0, 3, {pathOf(0, 0), pathOf(0, 1), pathOf(0, 2), pathOf(0, 3)}},
        {"no tab on screen: tab order", -1, 0, 0, {pathOf(0, 0), pathOf(0, 1)}},
    };
    for (const Case& c : cases) {
        Entries e;
        IconFetchQueue queue;
        queueAll(queue, e);
        // Runs after all entries were added, so it has to work on requests that are already
        // waiting.
        queue.prioritise(c.tab, c.first, c.count);
        std::vector<std::string> paths = takeAll(queue);
        ASSERT_EQ(paths.size(), e.tab0.size() + e.tab1.size()) << c.what;
        for (size_t i = 0; i < c.firstPaths.size(); ++i) {
            EXPECT_EQ(paths[i], c.firstPaths[i]) << c.what << ", place " << i;
        }
        if (c.tab == 1) {
            // The other tab follows the whole of the tab on screen.
            EXPECT_EQ(paths[e.tab1.size()], pathOf(0, 0)) << c.what;
        }
    }
}

TEST(IconFetchQueue, EntriesOfOneFileInOneDirectoryShareOneRequest)
{
    ItemRecord a{}, b{}, other{};
    IconFetchQueue queue;
    queue.add(&a, 0, "C:\\x\\app.exe", "Cache\\Tab1\\C:\\x", "app.exe");
    queue.add(&b, 0, "C:\\x\\app.exe", "Cache\\Tab1\\C:\\x", "app.exe");
    queue.add(&other, 1, "C:\\x\\app.exe", "Cache\\Tab2\\C:\\x", "app.exe");
    queue.add(&a, 0, "C:\\x\\app.exe", "Cache\\Tab1\\C:\\x", "app.exe");  // already waiting: ignored
    // Four calls make two requests: a and b share one, the other directory has its own, and the
    // repeated a adds nothing.
    EXPECT_EQ(queue.pendingCount(), 2u);
    IconFetchJob job;
    ASSERT_TRUE(queue.take(job, true));
    FinishedIconRequest done;
    ASSERT_TRUE(queue.finish(job.id, done));
    ASSERT_EQ(done.waiters.size(), 2u);
    // Waiters come back in the order they were added, and the repeated add did not list a twice.
    EXPECT_EQ(done.waiters[0].entry, &a);
    EXPECT_EQ(done.waiters[1].entry, &b);
    EXPECT_EQ(done.directory, "Cache\\Tab1\\C:\\x");
    EXPECT_EQ(done.name, "app.exe");
    EXPECT_FALSE(queue.isWaiting(&a));
    EXPECT_TRUE(queue.isWaiting(&other));
    EXPECT_FALSE(queue.finish(job.id, done)) << "a request is finished once";
    // The same file asked for again later is a new request.
    queue.add(&a, 0, "C:\\x\\app.exe", "Cache\\Tab1\\C:\\x", "app.exe");
    // The request of the other directory was never taken and still counts, so the new one makes
    // two.
    EXPECT_EQ(queue.pendingCount(), 2u);
}

TEST(IconFetchQueue, ForgottenEntriesAreNotFetchedAndTheirPicturesFindNobody)
{
    Entries e;
    IconFetchQueue queue;
    queueAll(queue, e);
    queue.forget(&e.tab0[0]);
    EXPECT_FALSE(queue.isWaiting(&e.tab0[0]));
    // Its only waiter left before the job was taken, so the request goes at once: 18 - 1 = 17.
    EXPECT_EQ(queue.pendingCount(), e.tab0.size() + e.tab1.size() - 1);
    IconFetchJob job;
    ASSERT_TRUE(queue.take(job, true));
    EXPECT_EQ(job.path, pathOf(0, 1)) << "the forgotten request is skipped";
    // Forgotten while being fetched: the request stays until its pictures come, with nobody.
    queue.forget(&e.tab0[1]);
    EXPECT_EQ(queue.pendingCount(), e.tab0.size() + e.tab1.size() - 1);
    FinishedIconRequest done;
    ASSERT_TRUE(queue.finish(job.id, done));
    EXPECT_TRUE(done.waiters.empty());
    queue.forget(&e.tab0[1]);  // twice does no harm
    queue.clear();
    EXPECT_EQ(queue.pendingCount(), 0u);
    EXPECT_FALSE(queue.isWaiting(&e.tab1[3]));
}

TEST(IconFetchQueue, DeliveredPicturesAreHandedOverInPortions)
{
    IconFetchQueue queue;
    for (uint64_t id = 1; id <= 5; ++id) {
        FetchedIcon icon;
        icon.id = id;
        EXPECT_EQ(queue.deliver(std::move(icon)), id == 1) << "only the first of a batch wakes the main thread";
    }
    EXPECT_EQ(queue.takeDelivered(2).size(), 2u);
    std::vector<FetchedIcon> rest = queue.takeDelivered(10);
    ASSERT_EQ(rest.size(), 3u);
    // Ids 1 and 2 left with the first portion, so the rest begins with 3: oldest first.
    EXPECT_EQ(rest[0].id, 3u);
    EXPECT_FALSE(queue.hasDelivered());
    FetchedIcon again;
    // The list was emptied just before, so this icon starts a new batch and must wake the main
    // thread again.
    EXPECT_TRUE(queue.deliver(std::move(again)));
}

TEST(IconFetchQueue, StopEndsAWorkerWaitingForWork)
{
    IconFetchQueue queue;
    std::atomic<bool> ended{false};
    std::atomic<int> jobs{0};
    std::thread worker([&] {
        IconFetchJob job;
        while (queue.take(job, false)) {
            ++jobs;
        }
        ended = true;
    });
    ItemRecord entry{};
    queue.add(&entry, 0, "C:\\a.exe", "Cache\\Tab1\\C:", "a.exe");
    // Waits until the job has been taken, so that stop meets a worker with nothing left to do but
    // wait in take.
    while (jobs.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(ended.load());
    queue.stop();
    worker.join();
    EXPECT_TRUE(ended.load());
    EXPECT_TRUE(queue.stopping());
    IconFetchJob job;
    ItemRecord later{};
    queue.add(&later, 0, "C:\\b.exe", "Cache\\Tab1\\C:", "b.exe");
    EXPECT_FALSE(queue.take(job, true)) << "a stopped queue hands out nothing";
}
