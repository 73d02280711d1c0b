#include "model/item_store.h"

#include <gtest/gtest.h>

#include <random>

#include "model/item_test_support.h"

namespace {

using Paths = std::vector<std::string>;

class ItemStoreTest : public ItemStoreFixture {};

TEST_F(ItemStoreTest, AppendsInOrderAndNumbersPositions)
{
    EXPECT_EQ(addItem(makeItem("C:\\a.exe"), 4, 0, nullptr), 0);
    EXPECT_EQ(addItem(makeItem("C:\\b.exe"), 4, 0, nullptr), 1);
    EXPECT_EQ(addItem(makeItem("C:\\c.exe"), 4, 0, nullptr), 2);
    EXPECT_EQ(itemCount(4), 3);
    EXPECT_EQ(tabPaths(4), (Paths{"C:\\a.exe", "C:\\b.exe", "C:\\c.exe"}));
    EXPECT_STREQ(itemAt(4, 1)->Name, "b.exe");
    EXPECT_TRUE(itemRingIsConsistent(4));
    EXPECT_EQ(itemCount(3), 0);
}

TEST_F(ItemStoreTest, RefusesTabsOutsideTheSlots)
{
    EXPECT_EQ(addItem(makeItem("C:\\a.exe"), 30, 0, nullptr), -1);
    EXPECT_EQ(addItem(makeItem("C:\\a.exe"), -1, 0, nullptr), -1);
    EXPECT_EQ(itemAt(30, 0), nullptr);
    EXPECT_EQ(itemCount(30), 0);
    EXPECT_EQ(findItemByPath("C:\\a.exe", 30), -1);
    EXPECT_EQ(removeItem(30, 0), 0);
    EXPECT_FALSE(updateItem(makeItem("C:\\a.exe"), 30, 0));
    fillTab(0, 3);
    swapTabItems(0, 30);
    removeTabItems(31);
    EXPECT_EQ(itemCount(0), 3);
}

TEST_F(ItemStoreTest, ItemAtOutsideTheTabGivesNone)
{
    fillTab(2, 3);
    EXPECT_EQ(itemAt(2, -1), nullptr);
    EXPECT_EQ(itemAt(2, 3), nullptr);
    EXPECT_EQ(itemAt(1, 0), nullptr);
    EXPECT_NE(itemAt(2, 2), nullptr);
}

TEST_F(ItemStoreTest, RemovingPositionTwoRenumbersTheRest)
{
    fillTab(0, 5);
    EXPECT_EQ(removeItem(0, 2), 1);
    EXPECT_EQ(itemCount(0), 4);
    EXPECT_EQ(tabPaths(0), (Paths{"C:\\Files\\item0.exe", "C:\\Files\\item1.exe", "C:\\Files\\item3.exe",
                                  "C:\\Files\\item4.exe"}));
    EXPECT_EQ(itemAt(0, 2)->Position, 2);
    EXPECT_EQ(itemAt(0, 3)->Position, 3);
    EXPECT_TRUE(itemRingIsConsistent(0));
    EXPECT_EQ(removeItem(0, 4), 0);
}

TEST_F(ItemStoreTest, RemovingHeadLastAndOnlyItem)
{
    fillTab(0, 3);
    EXPECT_EQ(removeItem(0, 0), 1);
    EXPECT_EQ(tabPaths(0), (Paths{"C:\\Files\\item1.exe", "C:\\Files\\item2.exe"}));
    EXPECT_EQ(removeItem(0, 1), 1);
    EXPECT_EQ(tabPaths(0), (Paths{"C:\\Files\\item1.exe"}));
    EXPECT_TRUE(itemRingIsConsistent(0));
    EXPECT_EQ(removeItem(0, 0), 1);
    EXPECT_EQ(itemCount(0), 0);
    EXPECT_EQ(Items.Rings[0].Head, nullptr);
    EXPECT_TRUE(itemRingIsConsistent(0));
    EXPECT_EQ(addItem(makeItem("C:\\again.exe"), 0, 0, nullptr), 0);
    EXPECT_TRUE(itemRingIsConsistent(0));
}

// Random adds, lookups and removals against a plain list: positions, links, the middle
// item and the cursor stay valid throughout.
TEST_F(ItemStoreTest, StaysConsistentUnderRandomEdits)
{
    std::mt19937 random(7);
    Paths model;
    for (int step = 0; step < 3000; ++step) {
        int action = static_cast<int>(random() % 3);
        if (action == 0 || model.empty()) {
            std::string path = "C:\\r\\" + std::to_string(step);
            ASSERT_EQ(addItem(makeItem(path.c_str()), 1, 0, nullptr), static_cast<int32_t>(model.size()));
            model.push_back(path);
        } else if (action == 1) {
            int32_t n = static_cast<int32_t>(random() % model.size());
            ASSERT_NE(itemAt(1, n), nullptr);
            ASSERT_EQ(model[static_cast<size_t>(n)], itemAt(1, n)->FilePath);
        } else {
            int32_t n = static_cast<int32_t>(random() % model.size());
            ASSERT_EQ(removeItem(1, n), 1);
            model.erase(model.begin() + n);
        }
        ASSERT_TRUE(itemRingIsConsistent(1)) << "step " << step;
        ASSERT_EQ(itemCount(1), static_cast<int32_t>(model.size()));
    }
    EXPECT_EQ(tabPaths(1), model);
}

TEST_F(ItemStoreTest, FindsPathsIgnoringCaseOfSingleByteLettersOnly)
{
    // "\x83\x41" is a katakana whose second byte is 'A'; "\x83\x61" differs only there.
    addItem(makeItem("C:\\Tools\\App.exe"), 0, 0, nullptr);
    addItem(makeItem("C:\\\x83\x41\\x.exe"), 0, 0, nullptr);
    addItem(makeItem("C:\\\xB1\\y.exe"), 0, 0, nullptr);  // half-width katakana
    addItem(makeItem("C:\\ABCDEFGHIJKLMNOPQRSTUVWXYZ\\@[.exe"), 0, 0, nullptr);
    struct Case {
        const char* path;
        int32_t expected;
    } cases[] = {
        {"C:\\Tools\\App.exe", 0},
        {"c:\\tools\\app.EXE", 0},
        {"C:\\Tools\\App.ex", -1},
        {"C:\\\x83\x41\\X.EXE", 1},
        {"C:\\\x83\x61\\x.exe", -1},
        {"c:\\\xB1\\Y.exe", 2},
        {"C:\\abcdefghijklmnopqrstuvwxyz\\@[.exe", 3},  // every letter folds
        {"C:\\abcdefghijklmnopqrstuvwxyz\\`[.exe", -1},  // the bytes next to 'A' and 'Z' do not
        {"C:\\abcdefghijklmnopqrstuvwxyz\\@{.exe", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findItemByPath(c.path, 0), c.expected) << c.path;
    }
    EXPECT_EQ(findItemByPath(nullptr, 0), -1);
}

TEST_F(ItemStoreTest, UpdateReplacesOnlyThePersistentPart)
{
    addItem(makeItem("C:\\a.exe", 3), 0, 1, nullptr);
    addItem(makeItem("C:\\b.exe"), 0, 0, nullptr);
    ItemRecord changed = makeItem("C:\\z.exe", 9);
    changed.Position = 77;
    changed.UserIcon = 0;
    ASSERT_TRUE(updateItem(changed, 0, 0));
    const ItemRecord* item = itemAt(0, 0);
    EXPECT_STREQ(item->FilePath, "C:\\z.exe");
    EXPECT_EQ(item->Count, 9u);
    EXPECT_EQ(item->Position, 0);
    EXPECT_EQ(item->UserIcon, 1);
    EXPECT_TRUE(itemRingIsConsistent(0));
    EXPECT_FALSE(updateItem(changed, 0, 2));
}

TEST_F(ItemStoreTest, DeletingTheFirstOfThirtyTabsMovesTheOthersDown)
{
    for (int32_t tab = 0; tab < TabSlotCount; ++tab) {
        std::string stem = "C:\\tab" + std::to_string(tab) + "\\";
        fillTab(tab, tab + 1, stem.c_str());
    }
    removeTabItems(0);
    for (int32_t tab = 0; tab + 1 < TabSlotCount; ++tab) {
        ASSERT_EQ(itemCount(tab), tab + 2);
        EXPECT_EQ(tabPaths(tab).back(), "C:\\tab" + std::to_string(tab + 1) + "\\" + std::to_string(tab + 1) + ".exe");
        EXPECT_TRUE(itemRingIsConsistent(tab));
    }
    EXPECT_EQ(itemCount(29), 0);
    EXPECT_TRUE(itemRingIsConsistent(29));
}

TEST_F(ItemStoreTest, SwappingTabsExchangesTheirRings)
{
    fillTab(3, 2, "C:\\three\\");
    fillTab(8, 4, "C:\\eight\\");
    swapTabItems(3, 8);
    EXPECT_EQ(itemCount(3), 4);
    EXPECT_EQ(itemCount(8), 2);
    EXPECT_EQ(tabPaths(8), (Paths{"C:\\three\\0.exe", "C:\\three\\1.exe"}));
    swapTabItems(3, 3);
    EXPECT_EQ(itemCount(3), 4);
}

TEST_F(ItemStoreTest, SwapsItemsAnywhereInTheRing)
{
    struct Case {
        int32_t count, x, y;
    } cases[] = {{2, 0, 1}, {2, 1, 0}, {3, 0, 1}, {3, 0, 2}, {3, 2, 0}, {5, 1, 3},
                 {5, 3, 1}, {5, 3, 4}, {5, 4, 0}, {6, 0, 5}, {6, 2, 2}};
    for (const Case& c : cases) {
        clearItemStore();
        fillTab(0, c.count);
        Paths expected = tabPaths(0);
        std::swap(expected[static_cast<size_t>(c.x)], expected[static_cast<size_t>(c.y)]);
        ItemRecord* x = itemAt(0, c.x);
        ItemRecord* y = itemAt(0, c.y);
        ASSERT_TRUE(swapItems(x, y, 0));
        EXPECT_EQ(tabPaths(0), expected) << c.count << ": " << c.x << " " << c.y;
        EXPECT_TRUE(itemRingIsConsistent(0));
    }
    EXPECT_FALSE(swapItems(nullptr, itemAt(0, 0), 0));
}

struct HookLog {
    std::vector<std::string> attached;
    std::vector<std::string> freed;
    std::vector<std::string> moved;
    int cleared = 0;
};
HookLog hookLog;

TEST_F(ItemStoreTest, IconHooksSeeEveryItemComeAndGo)
{
    hookLog = HookLog();
    ItemIcons.attachIcons = [](ItemRecord& item, int32_t, const char* key) {
        hookLog.attached.push_back(std::string(item.Name) + "@" + (key != nullptr ? key : "-"));
    };
    ItemIcons.freeIcons = [](ItemRecord& item) { hookLog.freed.push_back(item.Name); };
    ItemIcons.afterClear = [] { ++hookLog.cleared; };
    ItemIcons.pathChanging = [](int32_t, const ItemRecord& stored, const ItemFields& updated) {
        hookLog.moved.push_back(std::string(stored.FilePath) + ">" + updated.FilePath);
    };
    addItem(makeItem("C:\\a.exe"), 0, 0, "Cache\\T\\C:");
    addItem(makeItem("C:\\b.exe"), 0, 0, nullptr);
    addItem(makeItem("C:\\c.exe"), 1, 0, nullptr);
    updateItem(makeItem("C:\\b.exe", 4), 0, 1);
    updateItem(makeItem("D:\\b.exe"), 0, 1);
    removeItem(0, 0);
    clearItemStore();
    EXPECT_EQ(hookLog.attached, (Paths{"a.exe@Cache\\T\\C:", "b.exe@-", "c.exe@-"}));
    EXPECT_EQ(hookLog.moved, (Paths{"C:\\b.exe>D:\\b.exe"}));
    EXPECT_EQ(hookLog.freed, (Paths{"a.exe", "b.exe", "c.exe"}));
    EXPECT_EQ(hookLog.cleared, 1);
}

}  // namespace
