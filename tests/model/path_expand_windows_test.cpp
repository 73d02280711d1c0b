/*
 * Checks the expansion of environment variables in paths against the real Windows environment: a
 * defined variable is found in whatever letter case it is written, and an undefined one stays in
 * the text.
 */
#include "base/path_expand.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string expanded(const char* text)
{
    char out[513];
    return expandEnvironmentPath(out, sizeof out, text, std::strlen(text)) == 0 ? std::string(out)
                                                                                : std::string("<failed>");
}

}

TEST(ExpandEnvironmentPathOnWindows, TheWindowsFolderVariableInAnyCase)
{
    char windows[MAX_PATH];
    ASSERT_GT(GetWindowsDirectoryA(windows, sizeof windows), 0u);
    for (const char* text : {"%windir%\\notepad.exe", "%WINDIR%\\notepad.exe", "%WinDir%\\notepad.exe"}) {
        std::string result = expanded(text);
        // Compared without regard to case, since the variable's value and GetWindowsDirectoryA may
        // differ in capitals.
        EXPECT_EQ(lstrcmpiA(result.c_str(), (std::string(windows) + "\\notepad.exe").c_str()), 0) << text << " -> " << result;
    }
    EXPECT_EQ(expanded("%ZELK_SURELY_UNDEFINED%\\a.exe"), "%ZELK_SURELY_UNDEFINED%\\a.exe");
}
