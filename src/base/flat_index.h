#pragma once
// A hash index kept in one array (open addressing, linear probing): adding an item
// allocates nothing once the array has room, unlike a map of nodes, which needs one
// allocation per item. Loading and saving a cache file index every entry once, and those
// allocations were a large part of the time (more still with the Windows heap).
//
// The caller gives each item's hash and decides equality; items are never removed.

#include <cstddef>
#include <vector>

template <class Item>
class FlatIndex {
public:
    // Forgets every item and makes room for `expected` of them.
    void reset(size_t expected)
    {
        size_t capacity = 16;
        while (capacity < 2 * expected) {
            capacity *= 2;
        }
        slots_.assign(capacity, Slot{});
        count_ = 0;
    }

    // The first item added with this hash that `matches` accepts, or none.
    template <class Matches>
    Item* find(size_t hash, Matches matches)
    {
        if (slots_.empty()) {
            return nullptr;
        }
        const size_t mask = slots_.size() - 1;
        for (size_t i = hash & mask; slots_[i].used; i = (i + 1) & mask) {
            if (slots_[i].hash == hash && matches(slots_[i].item)) {
                return &slots_[i].item;
            }
        }
        return nullptr;
    }

    void add(size_t hash, const Item& item)
    {
        // At most half full, so every search meets an empty slot soon.
        if (2 * (count_ + 1) > slots_.size()) {
            grow();
        }
        place(slots_, hash, item);
        ++count_;
    }

private:
    struct Slot {
        size_t hash = 0;
        bool used = false;
        Item item{};
    };

    static void place(std::vector<Slot>& slots, size_t hash, const Item& item)
    {
        const size_t mask = slots.size() - 1;
        size_t i = hash & mask;
        while (slots[i].used) {
            i = (i + 1) & mask;
        }
        slots[i] = Slot{hash, true, item};
    }

    void grow()
    {
        std::vector<Slot> larger(slots_.empty() ? 16 : 2 * slots_.size());
        for (const Slot& slot : slots_) {
            if (slot.used) {
                place(larger, slot.hash, slot.item);
            }
        }
        slots_.swap(larger);
    }

    std::vector<Slot> slots_;
    size_t count_ = 0;
};
