#include "cache/icon_fetch_queue.h"

#include <algorithm>
#include <tuple>
#include <utility>

std::string IconFetchQueue::keyOf(const std::string& directory, const std::string& name)
{
    std::string key;
    key.reserve(directory.size() + 1 + name.size());
    key.append(directory).push_back('\0');
    key.append(name);
    return key;
}

void IconFetchQueue::add(ItemRecord* entry, int32_t tab, const char* path, const char* directory, const char* name)
{
    if (entry == nullptr || path == nullptr || directory == nullptr || name == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> hold(lock_);
    if (byEntry_.count(entry) != 0) {
        return;
    }
    const std::string key = keyOf(directory, name);
    auto known = byKey_.find(key);
    uint64_t id = 0;
    if (known != byKey_.end()) {
        id = known->second;
    } else {
        id = nextId_++;
        Request& request = requests_[id];
        request.path = path;
        request.directory = directory;
        request.name = name;
        byKey_.emplace(key, id);
        order_.push_back(id);
        wake_.notify_one();
    }
    requests_[id].waiters.push_back(IconWaiter{entry, tab});
    byEntry_.emplace(entry, id);
}

bool IconFetchQueue::isWaiting(const ItemRecord* entry) const
{
    std::lock_guard<std::mutex> hold(lock_);
    return byEntry_.count(entry) != 0;
}

void IconFetchQueue::forget(const ItemRecord* entry)
{
    std::lock_guard<std::mutex> hold(lock_);
    auto waiting = byEntry_.find(entry);
    if (waiting == byEntry_.end()) {
        return;
    }
    const uint64_t id = waiting->second;
    byEntry_.erase(waiting);
    auto found = requests_.find(id);
    if (found == requests_.end()) {
        return;
    }
    Request& request = found->second;
    request.waiters.erase(std::remove_if(request.waiters.begin(), request.waiters.end(),
                                         [entry](const IconWaiter& w) { return w.entry == entry; }),
                          request.waiters.end());
    // A request being fetched stays until its pictures come back; they are then dropped.
    if (request.waiters.empty() && !request.taken) {
        dropRequest(id);
    }
}

void IconFetchQueue::dropRequest(uint64_t id)
{
    auto found = requests_.find(id);
    if (found == requests_.end()) {
        return;
    }
    byKey_.erase(keyOf(found->second.directory, found->second.name));
    requests_.erase(found);
}

void IconFetchQueue::prioritise(int32_t tab, int32_t first, int32_t count)
{
    std::lock_guard<std::mutex> hold(lock_);
    using Rank = std::tuple<int, int32_t, int32_t, uint64_t>;
    std::vector<Rank> ranks;
    ranks.reserve(requests_.size());
    for (const auto& [id, request] : requests_) {
        if (request.taken || request.waiters.empty()) {
            continue;
        }
        // The request is wanted as early as its most wanted waiter.
        Rank best{3, 0, 0, id};
        for (const IconWaiter& w : request.waiters) {
            const int32_t position = w.entry->Position;
            int group = 2;
            if (w.tab == tab) {
                group = position >= first && position - first < count ? 0 : 1;
            }
            best = std::min(best, Rank{group, w.tab, position, id});
        }
        ranks.push_back(best);
    }
    std::sort(ranks.begin(), ranks.end());
    order_.clear();
    for (const Rank& r : ranks) {
        order_.push_back(std::get<3>(r));
    }
}

size_t IconFetchQueue::pendingCount() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return requests_.size();
}

bool IconFetchQueue::take(IconFetchJob& job, bool untilEmpty)
{
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        if (stopped_) {
            return false;
        }
        while (!order_.empty()) {
            const uint64_t id = order_.front();
            order_.pop_front();
            auto found = requests_.find(id);
            if (found == requests_.end() || found->second.taken) {
                continue;
            }
            found->second.taken = true;
            job.id = id;
            job.path = found->second.path;
            return true;
        }
        if (untilEmpty) {
            return false;
        }
        wake_.wait(hold);
    }
}

bool IconFetchQueue::deliver(FetchedIcon&& icon)
{
    std::lock_guard<std::mutex> hold(lock_);
    const bool first = delivered_.empty();
    delivered_.push_back(std::move(icon));
    return first;
}

std::vector<FetchedIcon> IconFetchQueue::takeDelivered(size_t limit)
{
    std::lock_guard<std::mutex> hold(lock_);
    std::vector<FetchedIcon> out;
    if (delivered_.size() <= limit) {
        out.swap(delivered_);
        return out;
    }
    out.assign(std::make_move_iterator(delivered_.begin()),
               std::make_move_iterator(delivered_.begin() + static_cast<std::ptrdiff_t>(limit)));
    delivered_.erase(delivered_.begin(), delivered_.begin() + static_cast<std::ptrdiff_t>(limit));
    return out;
}

bool IconFetchQueue::hasDelivered() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return !delivered_.empty();
}

bool IconFetchQueue::finish(uint64_t id, FinishedIconRequest& out)
{
    std::lock_guard<std::mutex> hold(lock_);
    auto found = requests_.find(id);
    if (found == requests_.end()) {
        return false;
    }
    Request& request = found->second;
    out.path = std::move(request.path);
    out.directory = std::move(request.directory);
    out.name = std::move(request.name);
    out.waiters = std::move(request.waiters);
    for (const IconWaiter& w : out.waiters) {
        byEntry_.erase(w.entry);
    }
    byKey_.erase(keyOf(out.directory, out.name));
    requests_.erase(found);
    return true;
}

void IconFetchQueue::stop()
{
    std::lock_guard<std::mutex> hold(lock_);
    stopped_ = true;
    wake_.notify_all();
}

bool IconFetchQueue::stopping() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return stopped_;
}

void IconFetchQueue::clear()
{
    std::lock_guard<std::mutex> hold(lock_);
    requests_.clear();
    byKey_.clear();
    byEntry_.clear();
    order_.clear();
    delivered_.clear();
    stopped_ = false;
}
