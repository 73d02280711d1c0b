#include "app/startup.h"

#include "base/program_paths.h"
#include "base/run_mode.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "support/test_system.h"
#include "win/show_message.h"
#include "win/system_facts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
int windowRuns = 0;
SHORT shiftState = 0;
bool wine = false;
bool admin = false;
int version = 15;

SHORT WINAPI fakeKeyState(int key) { return key == VK_SHIFT ? shiftState : 0; }
bool fakeWine() { return wine; }
bool fakeAdmin() { return admin; }
int fakeVersion() { return version; }
int countWindows(HINSTANCE, const StartSwitches&)
{
    ++windowRuns;
    return 7;
}

struct StartupTest : ::testing::Test {
    RestoreGlobals<TestSystem> restoreSystem{TestSystemInUse};
    RecordingMessageBoxes boxes;
    StartupStages stages;
    HANDLE heldMutex = nullptr;
    std::string sysIni = programFolder() + "\\sys.ini";

    void SetUp() override
    {
        RunModeFlags = 0;
        windowRuns = 0;
        shiftState = 0;
        wine = admin = false;
        version = 15;
        TestSystemInUse.keyState = fakeKeyState;
        TestSystemInUse.runsUnderWine = fakeWine;
        TestSystemInUse.userIsAdministrator = fakeAdmin;
        TestSystemInUse.versionCode = fakeVersion;
        stages.runWindows = countWindows;
        DeleteFileA(sysIni.c_str());
    }
    void TearDown() override
    {
        if (heldMutex) {
            CloseHandle(heldMutex);
        }
        DeleteFileA(sysIni.c_str());
    }
    void holdInstanceMutex() { heldMutex = CreateMutexA(nullptr, FALSE, "_ZELK_PLUS_MUTEX_"); }
    StartupResult start(std::initializer_list<const char*> args)
    {
        std::vector<const char*> argv{"zelk.exe"};
        argv.insert(argv.end(), args);
        return runStartup(GetModuleHandleA(nullptr), static_cast<int>(argv.size()), argv.data(), stages);
    }
};
}

TEST_F(StartupTest, SecondNormalStartEndsAtOnce)
{
    holdInstanceMutex();
    StartupResult r = start({});
    EXPECT_EQ(r.outcome, StartupOutcome::AnotherInstance);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(windowRuns, 0);

    r = start({"/VIEW"});
    EXPECT_EQ(r.outcome, StartupOutcome::AnotherInstance) << "the switch is matched with its case";
}

TEST_F(StartupTest, SecondStartShowsTheRunningWindowWhenHidden)
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZELK_WINC";
    RegisterClassA(&windowClass);
    HWND running = CreateWindowExA(WS_EX_TOOLWINDOW, "ZELK_WINC", "Zelk", WS_CAPTION | WS_SYSMENU, 1100, 900, 120,
                                   60, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(running, nullptr);
    holdInstanceMutex();

    // Hidden by the close box.
    ASSERT_FALSE(IsWindowVisible(running));
    EXPECT_EQ(start({}).outcome, StartupOutcome::AnotherInstance);
    EXPECT_TRUE(IsWindowVisible(running));
    EXPECT_EQ(windowRuns, 0);

    DestroyWindow(running);
    UnregisterClassA("ZELK_WINC", GetModuleHandleA(nullptr));
}

TEST_F(StartupTest, ViewStartOrMutexOffGoesOn)
{
    holdInstanceMutex();
    StartupResult r = start({"/view"});
    EXPECT_EQ(r.outcome, StartupOutcome::Ran);
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_TRUE(hasRunMode(ViewMode));

    RunModeFlags = 0;
    FILE* f = std::fopen(sysIni.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("[System]\r\nMutex=0\r\n", f);
    std::fclose(f);
    r = start({});
    EXPECT_EQ(r.outcome, StartupOutcome::Ran);
    EXPECT_EQ(windowRuns, 2);
}

TEST_F(StartupTest, FirstStartKeepsTheMutexWhileItRuns)
{
    stages.runWindows = [](HINSTANCE, const StartSwitches&) {
        HANDLE probe = CreateMutexA(nullptr, FALSE, "_ZELK_PLUS_MUTEX_");
        bool exists = GetLastError() == ERROR_ALREADY_EXISTS;
        CloseHandle(probe);
        return exists ? 1 : 0;
    };
    EXPECT_EQ(start({}).exitCode, 1);
    HANDLE after = CreateMutexA(nullptr, FALSE, "_ZELK_PLUS_MUTEX_");
    EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS)) << "released at the end";
    CloseHandle(after);
}

TEST_F(StartupTest, PathsAndWorkingFolderFollowTheExecutable)
{
    start({});
    EXPECT_EQ(std::string(ExecutableFolder), programFolder());
    EXPECT_EQ(std::string(SettingsFilePath), programFolder() + "\\default.ini");
    char cwd[MAX_PATH];
    GetCurrentDirectoryA(sizeof cwd, cwd);
    EXPECT_EQ(std::string(cwd), programFolder());
}

TEST_F(StartupTest, SwitchesAndShiftSetModes)
{
    start({"/mobile"});
    EXPECT_TRUE(hasRunMode(MobileMode));
    EXPECT_FALSE(hasRunMode(ViewMode));

    RunModeFlags = 0;
    shiftState = static_cast<SHORT>(0x8000);
    start({});
    EXPECT_TRUE(hasRunMode(MobileMode)) << "Shift acts as /mobile";
}

TEST_F(StartupTest, AdministratorRefusal)
{
    admin = true;
    StartupResult r = start({});
    EXPECT_EQ(r.outcome, StartupOutcome::RefusedAdministrator);
    EXPECT_EQ(windowRuns, 0);
    ASSERT_EQ(boxes.boxes().size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, "確認");
    EXPECT_EQ(boxes.boxes()[0].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(boxes.boxes()[0].text, "Zelkx64が管理者権限で起動されました。\r\nZelkx64を管理者権限で起動することは出来ません。");

    wine = true;
    EXPECT_EQ(start({}).outcome, StartupOutcome::Ran) << "Wine gives everyone the administrator token";

    wine = false;
    version = 11;
    EXPECT_EQ(start({}).outcome, StartupOutcome::Ran) << "no refusal before Vista";
    EXPECT_EQ(boxes.boxes().size(), 1u);
}

TEST_F(StartupTest, RealWineProbes)
{
    EXPECT_TRUE(isRunningUnderWine());
    EXPECT_TRUE(isUserAdministrator()) << "Wine hands out the administrator token";
}

namespace {
// Copies the probe program onto a drive and returns the run-mode flags it reports there.
DWORD runModesOnDrive(const std::string& folder)
{
    std::string source = programFolder() + "\\run_mode_probe.exe";
    CreateDirectoryA(folder.c_str(), nullptr);
    std::string target = folder + "\\run_mode_probe.exe";
    if (!CopyFileA(source.c_str(), target.c_str(), FALSE)) {
        return 0xFFFFFFFF;
    }
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    std::string command = "\"" + target + "\"";
    std::string workingFolder = folder + "\\";
    if (!CreateProcessA(target.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.c_str(), &si, &pi)) {
        return 0xFFFFFFFF;
    }
    WaitForSingleObject(pi.hProcess, 30000);
    DWORD code = 0xFFFFFFFF;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    DeleteFileA(target.c_str());
    return code;
}
}

TEST(DriveTypes, CdRomGivesViewModeAndRemovableOnlyItsFlag)
{
    DWORD cd = runModesOnDrive("D:\\zelk-probe");
    ASSERT_NE(cd, 0xFFFFFFFF);
    EXPECT_EQ(cd & (ViewMode | OnCdRomDrive | OnRemovableDrive), ViewMode | OnCdRomDrive);

    DWORD removable = runModesOnDrive("E:\\zelk-probe");
    ASSERT_NE(removable, 0xFFFFFFFF);
    EXPECT_EQ(removable & (ViewMode | OnCdRomDrive | OnRemovableDrive), static_cast<DWORD>(OnRemovableDrive));

    DWORD fixed = runModesOnDrive("F:\\zelk-probe");
    ASSERT_NE(fixed, 0xFFFFFFFF);
    EXPECT_EQ(fixed & (ViewMode | OnCdRomDrive | OnRemovableDrive), 0u);
}

TEST(DriveTypes, ProgramInADriveRoot)
{
    // The folder of a program in the root is "E:"; its drive type is asked of "E:\".
    DWORD code = runModesOnDrive("E:");
    ASSERT_NE(code, 0xFFFFFFFF);
    EXPECT_EQ(code & OnRemovableDrive, static_cast<DWORD>(OnRemovableDrive));
}
