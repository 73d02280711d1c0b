/*
 * Sorts tabs with the locale's comparison, directly and through numbered commands that also record
 * the choice in InfoSettings.Sort. Items go into the shared store, which the fixture empties
 * around each test, and the outcome is read back as names in tab order.
 */
#include "model/sort_tab.h"

#include <gtest/gtest.h>

#include "model/item_test_support.h"
#include "model/sort.h"
#include "settings/settings_tables.h"

namespace {

class SortTabTest : public ItemStoreFixture {};

std::vector<std::string> names(int32_t tab)
{
    std::vector<std::string> result;
    for (int32_t n = 0; n < itemCount(tab); ++n) {
        result.push_back(itemAt(tab, n)->Name);
    }
    return result;
}

TEST_F(SortTabTest, NamesFollowTheLocaleOrderWithFoldersFirst)
{
    addItem(makeItem("C:\\x\\B", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\a", 0, 0x20), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\missing", 0, -1), 0, 0, nullptr);
    addItem(makeItem("C:\\x\\Folder\\", 0, 0x10), 0, 0, nullptr);
    sortTab(3, 0, SortByName);
    // The locale puts a before B, where byte order would do the opposite.
    EXPECT_EQ(names(0), (std::vector<std::string>{"C:\\x\\Folder", "missing", "a", "B"}));
}

TEST_F(SortTabTest, SortCommandsSetTheSettingAndSortTheTab)
{
    addItem(makeItem("C:\\b", 1), 0, 0, nullptr);
    addItem(makeItem("C:\\a", 5), 0, 0, nullptr);
    addItem(makeItem("C:\\c", 3), 0, 0, nullptr);
    EXPECT_TRUE(runSortCommand(21, 0));
    EXPECT_EQ(InfoSettings.Sort, 1);
    EXPECT_EQ(names(0), (std::vector<std::string>{"a", "b", "c"}));
    // Count 9 would move c to the front, so the unchanged order below proves that command 24 does
    // not sort.
    itemAt(0, 2)->Count = 9;
    EXPECT_TRUE(runSortCommand(24, 0));  // no sorting: the items stay where they are
    EXPECT_EQ(InfoSettings.Sort, 0);
    EXPECT_EQ(names(0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(runSortCommand(22, 0));
    EXPECT_EQ(InfoSettings.Sort, 2);
    EXPECT_EQ(names(0), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_TRUE(runSortCommand(23, 5));  // an empty tab: only the setting changes
    EXPECT_EQ(InfoSettings.Sort, 3);
    // An unknown command returns false and leaves the setting at 3.
    EXPECT_FALSE(runSortCommand(25, 0));
    EXPECT_EQ(InfoSettings.Sort, 3);
}

}  // namespace
