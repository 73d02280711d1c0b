#include "win/windows_version.h"

#include <gtest/gtest.h>

namespace {
BOOL WINAPI reportsFalse(HANDLE, PBOOL value)
{
    *value = FALSE;
    return TRUE;
}
BOOL WINAPI reportsTrue(HANDLE, PBOOL value)
{
    *value = TRUE;
    return TRUE;
}
}

TEST(WindowsVersion, SixtyFourBitProbes)
{
    EXPECT_FALSE(systemCounts64Bit(nullptr)) << "no IsWow64Process: 32-bit";
    EXPECT_TRUE(systemCounts64Bit(reportsTrue)) << "first probe";
    EXPECT_TRUE(systemCounts64Bit(reportsFalse)) << "second probe: the function exists";
}

TEST(WindowsVersion, WineCountsAsSixtyFourBitWindows7)
{
    // Wine reports 6.1 (or the version its prefix is set to); every such system is 15.
    EXPECT_EQ(windowsVersionCode(), 15);
}
