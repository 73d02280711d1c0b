#include "sync/explored_rules.h"

#include <gtest/gtest.h>

#include <string>

namespace {
struct ChoiceCase {
    int32_t mode;
    bool matched;
    int32_t askState;
    ExploredChoice choice;
};

TEST(ExploredRules, EachModeAddsSkipsOrAsks)
{
    const ExploredChoice add = ExploredChoice::Add, skip = ExploredChoice::Skip, ask = ExploredChoice::Ask;
    const ChoiceCase cases[] = {
        {0, true, 0, add},  {0, false, 0, skip}, {1, true, 0, skip}, {1, false, 0, add},
        {2, true, 0, ask},  {2, true, 1, add},   {2, false, 0, add}, {3, true, 0, add},
        {3, false, 0, add}, {4, true, 0, add},   {-1, false, 0, add}, {INT32_MIN, true, 0, add},
    };
    for (const ChoiceCase& c : cases) {
        EXPECT_EQ(exploredFileChoice(c.mode, c.matched, c.askState), c.choice)
            << "mode " << c.mode << " matched " << c.matched << " ask " << c.askState;
    }
}

TEST(ExploredRules, StoredModesOutsideTheRangeActAsUnusedAndTheWatcherNeverAsks)
{
    const int32_t stored[] = {-5, -1, 0, 1, 2, 3, 4, INT32_MAX};
    const int32_t effective[] = {3, 3, 0, 1, 2, 3, 3, 3};
    const int32_t watcher[] = {3, 3, 0, 1, 3, 3, 3, 3};
    for (size_t n = 0; n < std::size(stored); ++n) {
        EXPECT_EQ(effectiveFilterMode(stored[n]), effective[n]) << stored[n];
        EXPECT_EQ(watcherFilterMode(stored[n]), watcher[n]) << stored[n];
    }
}
}

namespace {
struct KeyCase {
    const char* a;
    const char* b;
    bool same;
};

TEST(ExploredRules, LookupKeysFoldSingleByteLettersOnly)
{
    const std::string longA = "C:\\" + std::string(509, 'a') + "x";  // differs past 512 bytes
    const std::string longB = "C:\\" + std::string(509, 'a') + "y";
    const KeyCase cases[] = {
        {"C:\\Tools\\A.EXE", "c:\\tools\\a.exe", true},
        {"C:\\a.exe", "C:\\b.exe", false},
        {"C:\\\x83\x41.exe", "C:\\\x83\x61.exe", false},  // a two-byte pair is kept exactly
        {"C:\\\x95\x5c\\A", "C:\\\x95\x5c\\a", true},      // its second byte 0x5C is no separator
        {"C:\\\xb1", "C:\\\xb1", true},                    // half-width kana: one byte
        {longA.c_str(), longB.c_str(), true},
    };
    for (const KeyCase& c : cases) {
        EXPECT_EQ(pathLookupKey(c.a) == pathLookupKey(c.b), c.same) << c.a << " / " << c.b;
    }
}
}
