#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "settings/ini.h"

namespace {

std::string keyName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "Key_%d", i);
    return name;
}

void fill(CIniSection& section, int count)
{
    for (int i = 0; i < count; ++i) {
        CIniKey* key = section.addKey();
        ASSERT_NE(key, nullptr);
        std::string name = keyName(i);
        int32_t value = i;
        ASSERT_TRUE(key->set(name.c_str(), static_cast<int32_t>(name.size()), &value, 4, IniInt));
        section.countKey();
    }
}

int32_t valueOf(const CIniKey* key)
{
    int32_t v = -1;
    EXPECT_NE(key, nullptr);
    if (key)
        key->getInt(&v);
    return v;
}

}  // namespace

TEST(IniSection, PositionsFollowInsertionOrderFromEveryStart)
{
    for (int count : {1, 2, 3, 17, 300}) {
        SCOPED_TRACE(count);
        CIniSection section;
        fill(section, count);
        EXPECT_EQ(section.keyCount(), count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(valueOf(section.keyAt(i)), i);
        for (int i = count - 1; i >= 0; --i)
            EXPECT_EQ(valueOf(section.keyAt(i)), i);
        std::mt19937 random(count);
        for (int n = 0; n < 500; ++n) {
            int i = static_cast<int>(random() % static_cast<unsigned>(count));
            EXPECT_EQ(valueOf(section.keyAt(i)), i);
        }
        EXPECT_EQ(section.keyAt(count), nullptr);
        EXPECT_EQ(section.keyAt(-1), nullptr);
    }
}

TEST(IniSection, FindKeyFindsEveryNameInAnyOrder)
{
    CIniSection section;
    fill(section, 400);
    for (int i = 0; i < 400; ++i)
        EXPECT_EQ(valueOf(section.findKey(keyName(i).c_str())), i);  // file order: the cursor's next
    for (int i = 399; i >= 0; --i)
        EXPECT_EQ(valueOf(section.findKey(keyName(i).c_str())), i);
    std::mt19937 random(7);
    for (int n = 0; n < 2000; ++n) {
        int i = static_cast<int>(random() % 400);
        EXPECT_EQ(valueOf(section.findKey(keyName(i).c_str())), i);
    }
    EXPECT_EQ(section.findKey("Key_400"), nullptr);
    EXPECT_EQ(section.findKey("Key_1", 0), nullptr);
    EXPECT_EQ(section.findKey(nullptr), nullptr);
    EXPECT_EQ(valueOf(section.findKey("Key_12345", 6)), 12);  // the name is taken by its length
}

TEST(IniSection, FindKeyWithoutCursorOrMiddle)
{
    CIniSection empty;
    EXPECT_EQ(empty.findKey("A"), nullptr);
    EXPECT_EQ(empty.keyAt(0), nullptr);
    CIniSection one;
    fill(one, 1);
    EXPECT_EQ(valueOf(one.findKey("Key_0")), 0);
    EXPECT_EQ(one.findKey("Key_1"), nullptr);
}

TEST(IniSection, DuplicateNamesAreAllReachable)
{
    CIniSection section;
    for (int i = 0; i < 40; ++i) {
        CIniKey* key = section.addKey();
        int32_t value = i;
        ASSERT_TRUE(key->set(i % 2 ? "Odd" : "Even", i % 2 ? 3 : 4, &value, 4, IniInt));
        section.countKey();
    }
    EXPECT_EQ(valueOf(section.keyAt(21)), 21);
    EXPECT_EQ(valueOf(section.findKey("Odd")), 21);  // the cursor's own key is tried first
    EXPECT_EQ(valueOf(section.findKey("Even")), 22);
}

TEST(IniSection, DiscardedKeysLeaveNoGap)
{
    CIniSection section;
    for (int i = 0; i < 50; ++i) {
        CIniKey* key = section.addKey();
        std::string name = keyName(i);
        int32_t value = i;
        if (i % 3 == 1) {
            EXPECT_TRUE(section.discardLastKey());  // as after a failed set
            continue;
        }
        ASSERT_TRUE(key->set(name.c_str(), static_cast<int32_t>(name.size()), &value, 4, IniInt));
        section.countKey();
    }
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < section.keyCount(); ++i)
        seen.push_back(valueOf(section.keyAt(i)));
    std::vector<int32_t> expected;
    for (int i = 0; i < 50; ++i)
        if (i % 3 != 1)
            expected.push_back(i);
    EXPECT_EQ(seen, expected);
    for (int i = 0; i < 50; ++i) {
        const CIniKey* key = section.findKey(keyName(i).c_str());
        if (i % 3 == 1)
            EXPECT_EQ(key, nullptr);
        else
            EXPECT_EQ(valueOf(key), i);
    }
}

TEST(IniSection, CopyIsDeepAndKeepsOrder)
{
    CIniSection original;
    original.setName("Tab_Tools", 9);
    fill(original, 100);
    original.keyAt(40);
    CIniSection copy;
    ASSERT_TRUE(copy.copyFrom(original));
    original.clear();
    EXPECT_STREQ(copy.name(), "Tab_Tools");
    ASSERT_EQ(copy.keyCount(), 100);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(valueOf(copy.keyAt(i)), i);
    EXPECT_EQ(valueOf(copy.findKey("Key_77")), 77);
    EXPECT_EQ(original.keyCount(), 0);
    EXPECT_EQ(original.keyAt(0), nullptr);
}

TEST(IniSection, DiscardTakesOnlyUncountedKeys)
{
    CIniSection section;
    fill(section, 8);  // fills the head and the first block of nodes exactly
    EXPECT_FALSE(section.discardLastKey());
    ASSERT_NE(section.addKey(), nullptr);
    ASSERT_NE(section.addKey(), nullptr);
    EXPECT_TRUE(section.discardLastKey());
    EXPECT_TRUE(section.discardLastKey());
    EXPECT_FALSE(section.discardLastKey());
    fill(section, 0);
    CIniKey* key = section.addKey();
    int32_t value = 99;
    ASSERT_TRUE(key->set("Next", 4, &value, 4, IniInt));
    section.countKey();
    ASSERT_EQ(section.keyCount(), 9);
    EXPECT_EQ(valueOf(section.keyAt(7)), 7);
    EXPECT_EQ(valueOf(section.keyAt(8)), 99);
    EXPECT_EQ(valueOf(section.findKey("Next")), 99);
    EXPECT_EQ(valueOf(section.findKey("Key_0")), 0);
}

TEST(IniSection, KeyWhoseSetFailedIsHandedOutAgain)
{
    CIniSection section;
    fill(section, 3);
    const std::string tooLong(128, 'x');
    CIniKey* failed = section.addKey();
    int32_t value = 5;
    ASSERT_FALSE(failed->set(tooLong.c_str(), 128, &value, 4, IniInt));  // not counted
    CIniKey* again = section.addKey();
    EXPECT_EQ(again, failed);
    ASSERT_TRUE(again->set("Fourth", 6, &value, 4, IniInt));
    section.countKey();
    CIniKey* first = section.addKey();  // two keys handed out before either is set stay apart
    CIniKey* second = section.addKey();
    EXPECT_NE(first, second);
    ASSERT_EQ(section.keyCount(), 4);
    EXPECT_EQ(valueOf(section.keyAt(3)), 5);
    EXPECT_STREQ(section.keyAt(3)->name(), "Fourth");
}
