#pragma once
// The icons still to be asked of the shell after start-up, and the pictures that came back.
// Entries whose pictures are not in the icon caches wait here instead of asking the shell
// while the window is still being built; a worker takes the requests one by one (the
// cells on screen first) and hands back finished pictures, which the main thread stores
// in the caches and attaches to the waiting entries.
//
// One request per archive directory and entry name, as the caches key the pictures: a
// second entry of the same file in the same tab waits for the same request. Thread safety:
// every member takes the queue's lock; the worker calls only take, deliver and stopping,
// the main thread (and whoever frees entries) the rest.

#include "model/item_record.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// What the worker asks of the shell.
struct IconFetchJob {
    uint64_t id = 0;
    std::string path;  // the entry's FilePath as registered
};

// The pictures of one job: the large pair, and the small pair only when the large one came.
struct FetchedIcon {
    uint64_t id = 0;
    bool large = false;
    bool small = false;
    std::vector<uint8_t> largeColour, largeMask, smallColour, smallMask;
};

// An entry waiting for its pictures, with the tab it was in when it was queued.
struct IconWaiter {
    ItemRecord* entry = nullptr;
    int32_t tab = 0;
};

// A finished request taken off the queue: where its pictures go and who waits for them.
struct FinishedIconRequest {
    std::string path;
    std::string directory;
    std::string name;
    std::vector<IconWaiter> waiters;
};

class IconFetchQueue {
public:
    // The entry waits for the pictures of (directory, name), fetched from path.
    void add(ItemRecord* entry, int32_t tab, const char* path, const char* directory, const char* name);
    bool isWaiting(const ItemRecord* entry) const;
    // The entry goes (it is freed, or got its pictures otherwise): it waits no longer, and a
    // request nobody waits for is not fetched.
    void forget(const ItemRecord* entry);
    // Orders the requests still to be taken: the entries of `tab` from `first` to
    // first + count - 1 (the cells on screen), then the rest of that tab, then the other
    // tabs in order; by position within each.
    void prioritise(int32_t tab, int32_t first, int32_t count);
    // Requests not yet finished (queued, or being fetched).
    size_t pendingCount() const;

    // Worker: waits for the next job; false once stop() was called or, with `untilEmpty`,
    // when nothing is queued.
    bool take(IconFetchJob& job, bool untilEmpty);
    // True when nothing was waiting to be taken before: the main thread is to be told.
    bool deliver(FetchedIcon&& icon);
    // Main thread: the pictures delivered so far (moved out), at most `limit` of them.
    std::vector<FetchedIcon> takeDelivered(size_t limit);
    bool hasDelivered() const;
    // Removes the request of a delivered job; false when it is unknown.
    bool finish(uint64_t id, FinishedIconRequest& out);

    // Ends every wait in take and refuses further jobs; clear() makes the queue usable again.
    void stop();
    bool stopping() const;
    // Forgets every request, waiter and delivered picture.
    void clear();

private:
    struct Request {
        std::string path;
        std::string directory;
        std::string name;
        std::vector<IconWaiter> waiters;
        bool taken = false;
    };
    static std::string keyOf(const std::string& directory, const std::string& name);
    void dropRequest(uint64_t id);

    mutable std::mutex lock_;
    std::condition_variable wake_;
    uint64_t nextId_ = 1;
    bool stopped_ = false;
    std::unordered_map<uint64_t, Request> requests_;
    std::unordered_map<std::string, uint64_t> byKey_;
    std::unordered_map<const ItemRecord*, uint64_t> byEntry_;
    std::deque<uint64_t> order_;  // front is taken next; ids of dropped requests are skipped
    std::vector<FetchedIcon> delivered_;
};
