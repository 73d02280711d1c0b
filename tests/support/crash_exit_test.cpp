// A test program that crashes must fail: the support library's exception filter ends it with
// exit code 3 (under Wine the debugger would end it with 0).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(CrashExit, AProgramThatCrashesInAThreadEndsWithAFailingCode)
{
    char self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameA(nullptr, self, sizeof self), 0u);
    std::string probe(self, std::strrchr(self, '\\') + 1);
    probe += "crash_exit_probe.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string command = "\"" + probe + "\"";
    ASSERT_TRUE(CreateProcessA(probe.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &process))
        << "error " << GetLastError();
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 60000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(code, 3u);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}
