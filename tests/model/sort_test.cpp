/*
 * Tests the quicksort over a tab's items with strcmp as the name comparison, so that the expected
 * orders do not depend on the locale. Items are added to the shared store, sorted in place, and
 * read back by position. Small tabs pin exact orders, while random, large and lopsided ones are
 * checked for order and for a sound item ring.
 */
#include "model/sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "model/item_test_support.h"

namespace {

class SortTest : public ItemStoreFixture {};

std::vector<uint32_t> tabCounts(int32_t tab)
{
    std::vector<uint32_t> counts;
    for (int32_t n = 0; n < itemCount(tab); ++n) {
        counts.push_back(itemAt(tab, n)->Count);
    }
    return counts;
}

std::vector<std::string> tabNames(int32_t tab)
{
    std::vector<std::string> names;
    for (int32_t n = 0; n < itemCount(tab); ++n) {
        names.push_back(itemAt(tab, n)->Name);
    }
    return names;
}

void sortWhole(int32_t tab, int32_t mode)
{
    // The sort takes the last position, not the count, so an empty tab passes -1.
    sortTabWith(itemCount(tab) - 1, tab, mode, std::strcmp);
}

bool isOrdered(int32_t tab, int32_t mode)
{
    for (int32_t n = 1; n < itemCount(tab); ++n) {
        // Comparing neighbours is enough for a consistent ordering. Equal items pass in either
        // order, because the sort does not promise to keep their sequence.
        if (compareItems(*itemAt(tab, n - 1), *itemAt(tab, n), mode, std::strcmp) > 0) {
            return false;
        }
    }
    return true;
}

TEST_F(SortTest, CountsSortHighestFirstWithTheZerosWhereThePartitionLeavesThem)
{
    const char* names[] = {"a", "b", "c", "d"};
    uint32_t counts[] = {3, 0, 5, 0};
    for (int i = 0; i < 4; ++i) {
        addItem(makeItem(names[i], counts[i]), 0, 0, nullptr);
    }
    sortWhole(0, SortByCount);
    EXPECT_EQ(tabCounts(0), (std::vector<uint32_t>{5, 3, 0, 0}));
    // The two zeros, b and d, compare equal in this mode, so their sequence comes from the
    // partitioning alone. A different pivot or swap rule could change this line while the counts
    // above stay right.
    EXPECT_EQ(tabNames(0), (std::vector<std::string>{"c", "a", "b", "d"}));
    EXPECT_TRUE(itemRingIsConsistent(0));
}

TEST_F(SortTest, ByNamePutsFoldersAndMissingFilesFirst)
{
    addItem(makeItem("C:\\x\\B", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\zfolder\\", 0, 0x10), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\a", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\missing", 0, ItemMissingAttribute), 0, 0, nullptr);
    sortWhole(0, SortByName);
    // Byte order here (upper case first); the Windows side compares with lstrcmpA.
    EXPECT_EQ(tabNames(0), (std::vector<std::string>{"C:\\x\\zfolder", "missing", "B", "a"}));
}

TEST_F(SortTest, CountThenNameBreaksTiesByName)
{
    addItem(makeItem("C:\\b", 2), 0, 0, nullptr);
    addItem(makeItem("C:\\d", 1), 0, 0, nullptr);
    addItem(makeItem("C:\\a", 2), 0, 0, nullptr);
    addItem(makeItem("C:\\c", 1), 0, 0, nullptr);
    addItem(makeItem("C:\\dir\\", 1, 0x10), 0, 0, nullptr);
    sortWhole(0, SortByCountThenName);
    // Count 2 comes first, with a before b. Within count 1 the folder precedes the files c and d,
    // so the folder rule also applies between equal counts.
    EXPECT_EQ(tabNames(0), (std::vector<std::string>{"a", "b", "C:\\dir", "c", "d"}));
}

TEST_F(SortTest, CountsCompareUnsigned)
{
    addItem(makeItem("C:\\small", 1), 0, 0, nullptr);
    // Read as a signed number, 0x80000000 would be negative and sort below 1.
    addItem(makeItem("C:\\huge", 0x80000000u), 0, 0, nullptr);
    sortWhole(0, SortByCount);
    EXPECT_EQ(tabNames(0), (std::vector<std::string>{"huge", "small"}));
}

TEST_F(SortTest, OneItemOrNoneIsUntouched)
{
    sortTabWith(0, 0, SortByName, std::strcmp);
    // A last position of -1 is what sortWhole passes for an empty tab.
    sortTabWith(-1, 0, SortByName, std::strcmp);
    EXPECT_EQ(itemCount(0), 0);
    addItem(makeItem("C:\\only"), 0, 0, nullptr);
    sortWhole(0, SortByName);
    EXPECT_EQ(tabNames(0), (std::vector<std::string>{"only"}));
    fillTab(1, 3);
    sortTabWith(5, 30, SortByName, std::strcmp);  // no such tab
}

TEST_F(SortTest, SortsOnlyUpToTheLastPosition)
{
    uint32_t counts[] = {1, 2, 3, 9, 8};
    for (uint32_t c : counts) {
        addItem(makeItem("C:\\n", c), 0, 0, nullptr);
    }
    sortTabWith(2, 0, SortByCount, std::strcmp);
    // Only positions 0 to 2 take part: 1, 2, 3 become 3, 2, 1, while 9 and 8 stay behind them
    // although they are larger.
    EXPECT_EQ(tabCounts(0), (std::vector<uint32_t>{3, 2, 1, 9, 8}));
    sortTabWith(40, 0, SortByCount, std::strcmp);  // no item at the last position: nothing moves
    EXPECT_EQ(tabCounts(0), (std::vector<uint32_t>{3, 2, 1, 9, 8}));
    sortTabWith(4, 0, SortByCount, std::strcmp);
    EXPECT_EQ(tabCounts(0), (std::vector<uint32_t>{9, 8, 3, 2, 1}));
}

// Random tabs with many equal keys, in every mode: the result is ordered, holds the same
// items, and the ring stays sound.
TEST_F(SortTest, RandomTabsEndOrdered)
{
    // The fixed seed gives the same tabs on every run, so a failing round can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        clearItemStore();
        int32_t count = static_cast<int32_t>(random() % 60);
        // Between one and six different letters and counts make equal keys common. With a spread
        // of 1, every item has the same path and count, and only the attribute varies.
        int32_t spread = 1 + static_cast<int32_t>(random() % 6);
        for (int32_t n = 0; n < count; ++n) {
            std::string path = "C:\\" + std::string(1, static_cast<char>('a' + random() % spread));
            int32_t attribute = (random() % 4 == 0) ? 0x10 : 0x20;
            addItem(makeItem(path.c_str(), static_cast<uint32_t>(random() % spread), attribute), 0, 0, nullptr);
        }
        // Addresses are collected, not contents. Once both lists are sorted, equality shows that
        // the tab still holds the same records, whatever their order.
        std::vector<const ItemRecord*> before;
        for (int32_t n = 0; n < count; ++n) {
            before.push_back(itemAt(0, n));
        }
        // Modes 0, 1 and 2 take turns, which gives each of them 100 of the 300 rounds.
        int32_t mode = round % 3;
        sortWhole(0, mode);
        std::vector<const ItemRecord*> after;
        for (int32_t n = 0; n < count; ++n) {
            after.push_back(itemAt(0, n));
        }
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        ASSERT_EQ(before, after) << "round " << round;
        ASSERT_TRUE(isOrdered(0, mode)) << "round " << round;
        ASSERT_TRUE(itemRingIsConsistent(0)) << "round " << round;
    }
}

// Ten thousand items already sorted, reversed and all equal, in every mode: no overflow
// of the pending ranges, and the result is ordered.
TEST_F(SortTest, LargeTabsSortInEveryMode)
{
    enum Shape { Sorted, Reversed, Equal };
    for (int32_t mode = 0; mode < 3; ++mode) {
        for (Shape shape : {Sorted, Reversed, Equal}) {
            clearItemStore();
            for (int32_t n = 0; n < 10000; ++n) {
                int32_t key = shape == Equal ? 0 : (shape == Sorted ? n : 9999 - n);
                char path[32];
                std::snprintf(path, sizeof path, "C:\\%05d", static_cast<int>(key));
                // The count falls as the name rises: key 0 gives C:\00000 with count 10000, which
                // comes first both by name and by highest count. The Sorted shape is therefore
                // already in order in each mode, and Reversed is its exact opposite.
                addItem(makeItem(path, static_cast<uint32_t>(10000 - key)), 0, 0, nullptr);
            }
            sortWhole(0, mode);
            ASSERT_TRUE(isOrdered(0, mode)) << mode << " " << shape;
            ASSERT_TRUE(itemRingIsConsistent(0));
        }
    }
}

// Shapes that drive a middle-pivot quicksort into lopsided partitions: the pending ranges
// still fit, and the tab ends ordered.
TEST_F(SortTest, LopsidedPartitionsStillSort)
{
    const int32_t count = 3000;
    for (int shape = 0; shape < 3; ++shape) {
        clearItemStore();
        for (int32_t n = 0; n < count; ++n) {
            uint32_t key = 0;
            if (shape == 0) {
                // The counts climb from 0 to 1499, then fall from 1500 to 1.
                key = static_cast<uint32_t>(n < count / 2 ? n : count - n);  // organ pipe
            } else if (shape == 1) {
                key = static_cast<uint32_t>(n % 7);  // sawtooth
            } else {
                // Even positions fall and odd ones rise: 3000, 1, 2998, 3 and so on.
                key = static_cast<uint32_t>((n & 1) != 0 ? n : count - n);  // interleaved
            }
            // The path is the same throughout, as only the count matters in this mode.
            addItem(makeItem("C:\\k", key), 0, 0, nullptr);
        }
        sortWhole(0, SortByCount);
        EXPECT_TRUE(isOrdered(0, SortByCount)) << shape;
        EXPECT_TRUE(itemRingIsConsistent(0));
    }
}

TEST(SortSetting, ChoosesTheComparisonMode)
{
    // -1 means that no sorting is done. Setting 0 asks for that, and an unknown value such as 9 is
    // treated alike.
    EXPECT_EQ(sortModeForSetting(0), -1);
    EXPECT_EQ(sortModeForSetting(1), SortByName);
    EXPECT_EQ(sortModeForSetting(2), SortByCount);
    EXPECT_EQ(sortModeForSetting(3), SortByCountThenName);
    EXPECT_EQ(sortModeForSetting(9), -1);
}

}  // namespace
