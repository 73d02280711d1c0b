#include "app/start_switches.h"

#include <gtest/gtest.h>

TEST(StartSwitches, MatchedWithTheirCase)
{
    const char* none[] = {"zelk.exe", "/VIEW", "/Mobile", "-startup", "view"};
    StartSwitches s = parseStartSwitches(5, none);
    EXPECT_FALSE(s.startup);
    EXPECT_FALSE(s.mobile);
    EXPECT_FALSE(s.view);

    const char* all[] = {"/view", "/mobile", "x", "/startup"};
    s = parseStartSwitches(4, all);
    EXPECT_FALSE(s.view) << "argv[0] is the program name";
    const char* all2[] = {"zelk.exe", "/view", "/mobile", "x", "/startup", "/view"};
    s = parseStartSwitches(6, all2);
    EXPECT_TRUE(s.startup);
    EXPECT_TRUE(s.mobile);
    EXPECT_TRUE(s.view);
}
