#include "base/flat_index.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {
struct Item {
    int key = 0;
    int value = 0;
};

const Item* lookUp(FlatIndex<Item>& index, size_t hash, int key)
{
    return index.find(hash, [&](const Item& item) { return item.key == key; });
}
}

// Equal hashes, a run that wraps around the end of the array and growth past the reserved
// room must all keep every item findable by its own key.
TEST(FlatIndex, FindsEveryItemThroughCollisionsAndGrowth)
{
    FlatIndex<Item> index;
    EXPECT_EQ(lookUp(index, 3, 1), nullptr) << "nothing before the first reset";
    index.reset(2);
    for (int key = 0; key < 200; ++key) {
        // Hashes 15 and 14 (mod 16) for most keys: long runs that wrap past the last slot.
        size_t hash = key % 3 == 0 ? static_cast<size_t>(key) : 15 - static_cast<size_t>(key % 2);
        ASSERT_EQ(lookUp(index, hash, key), nullptr) << key;
        index.add(hash, Item{key, key * 10});
    }
    for (int key = 0; key < 200; ++key) {
        size_t hash = key % 3 == 0 ? static_cast<size_t>(key) : 15 - static_cast<size_t>(key % 2);
        const Item* found = lookUp(index, hash, key);
        ASSERT_NE(found, nullptr) << key;
        EXPECT_EQ(found->value, key * 10);
        EXPECT_EQ(lookUp(index, hash + 1, key), nullptr) << "another hash is another item";
    }
    index.reset(0);
    EXPECT_EQ(lookUp(index, 15, 1), nullptr) << "reset forgets";
}
