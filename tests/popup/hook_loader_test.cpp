// Loading the hook library from the program's folder and starting the hook: the
// messages when it is missing, incomplete or refused, what a started hook puts into the
// shared block, and unloading.
#include <gtest/gtest.h>

#include "base/program_paths.h"
#include "hook/hook_test_support.h"
#include "popup/hook_loader.h"
#include "popup/hook_loader_fixture.h"
#include "settings/settings_tables.h"

namespace {
const char* const MissingText =
    "マウスフック初期化処理に失敗しました\r\nzelk_hook.dllが存在しないか、dll内部の構造が本来のと異なっています";
const char* const RefusedText =
    "マウスフックに失敗しました。マウスホイール長押しでポップアップメニューの表示は行えません\r\n\r\n"
    "zelk_hook.dllが無いか、セキュリティソフトやゲームプロテクト(ネットゲーム)が原因で失敗した恐れがあります\r\n"
    "フックを使用したい時は、それらのソフトの起動前にZelkを起動して下さい";

HINSTANCE programInstance()
{
    return GetModuleHandleA(nullptr);
}

void expectOneErrorBox(const char* text)
{
    ASSERT_EQ(ShownBoxes.size(), 1u);
    EXPECT_EQ(ShownBoxes[0].text, text);
    EXPECT_EQ(ShownBoxes[0].caption, "エラー");
    EXPECT_EQ(ShownBoxes[0].style, 0x10u);
}

TEST_F(HookLoaderTest, WithoutTheLibraryStartingShows846)
{
    EXPECT_EQ(startMouseHook(window, programInstance(), nullptr), 0);
    expectOneErrorBox(MissingText);
    EXPECT_EQ(HookLibraryInUse.module, nullptr);
}

TEST_F(HookLoaderTest, ACopyOutsideTheProgramFolderIsNeverLoaded)
{
    // A library planted in the current folder (a writable stick, a download folder) or
    // found on the search path must not run inside the launcher.
    std::string current = folder + "\\current";
    ASSERT_TRUE(CreateDirectoryA(current.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(builtHookLibraryPath().c_str(), (current + "\\zelk_hook_x64.dll").c_str(), FALSE));
    char previous[MAX_PATH];
    GetCurrentDirectoryA(sizeof previous, previous);
    SetCurrentDirectoryA(current.c_str());
    EXPECT_EQ(loadHookLibrary(), 0);
    SetCurrentDirectoryA(previous);
    EXPECT_EQ(HookLibraryInUse.module, nullptr);
    EXPECT_EQ(GetModuleHandleA("zelk_hook_x64.dll"), nullptr);
    DeleteFileA((current + "\\zelk_hook_x64.dll").c_str());
    RemoveDirectoryA(current.c_str());
}

TEST_F(HookLoaderTest, ALibraryWithoutAllFiveFunctionsIsRefusedWith846)
{
    installLibrary(fakeLibraryPath("fake_partial"));
    EXPECT_EQ(startMouseHook(window, programInstance(), nullptr), 0);
    expectOneErrorBox(MissingText);
    EXPECT_EQ(HookLibraryInUse.module, nullptr);
    EXPECT_EQ(GetModuleHandleA((folder + "\\zelk_hook_x64.dll").c_str()), nullptr) << "and it was freed again";
}

TEST_F(HookLoaderTest, AHookThatCannotBeSetShows847)
{
    installLibrary(fakeLibraryPath("fake_refusing"));
    EXPECT_EQ(startMouseHook(window, programInstance(), nullptr), 0);
    expectOneErrorBox(RefusedText);
}

TEST_F(HookLoaderTest, AStartedHookTargetsTheWindowAndUnloadingRemovesIt)
{
    installLibrary(builtHookLibraryPath());
    InfoSettings.UseMouseWheelTimer = 0;
    ASSERT_EQ(startMouseHook(window, programInstance(), nullptr), 1);
    EXPECT_TRUE(ShownBoxes.empty());
    ASSERT_NE(HookLibraryInUse.module, nullptr);
    EXPECT_EQ(HookLibraryInUse.isMouseHooking(), 1);
    EXPECT_FALSE(KillTimer(window, 1)) << "no long-press polling while UseMouseWheelTimer is off";
    {
        SharedBlock block;
        ASSERT_NE(block.view(), nullptr);
        EXPECT_NE(block.view()->hookHandle, nullptr);
        EXPECT_EQ(block.view()->targetWindow, window);
        EXPECT_EQ(block.view()->actionMessage, 0x800Au);
        EXPECT_EQ(block.view()->closeMenusFlag, 0);

        setHookMenuOpen(true);
        EXPECT_EQ(block.view()->closeMenusFlag, 1);
        setHookMenuOpen(false);
        EXPECT_EQ(block.view()->closeMenusFlag, 0);

        unloadHookLibrary();
        EXPECT_EQ(HookLibraryInUse.module, nullptr);
        EXPECT_EQ(GetModuleHandleA((folder + "\\zelk_hook_x64.dll").c_str()), nullptr);
        EXPECT_EQ(block.view()->hookHandle, nullptr);
        EXPECT_EQ(block.view()->targetWindow, nullptr);

        block.view()->closeMenusFlag = 5;
        setHookMenuOpen(false);
        EXPECT_EQ(block.view()->closeMenusFlag, 5) << "nothing is told while no library is loaded";
    }
    unloadHookLibrary();  // nothing loaded: nothing happens
    EXPECT_EQ(HookLibraryInUse.module, nullptr);
}

TEST_F(HookLoaderTest, AnActivatedLauncherTakesTheTargetBack)
{
    installLibrary(builtHookLibraryPath());
    InfoSettings.UseMouseWheelTimer = 0;
    reclaimHookTarget(window);  // nothing loaded: nothing happens
    ASSERT_EQ(startMouseHook(window, programInstance(), nullptr), 1);
    {
        SharedBlock block;
        ASSERT_NE(block.view(), nullptr);
        // What a second launcher leaves behind when it ends: no target at all.
        HookLibraryInUse.setSendMouseActionInfo(nullptr, 0);
        ASSERT_EQ(block.view()->targetWindow, nullptr);
        reclaimHookTarget(window);
        EXPECT_EQ(block.view()->targetWindow, window);
        EXPECT_EQ(block.view()->actionMessage, 0x800Au);
    }
    unloadHookLibrary();
}

TEST_F(HookLoaderTest, StartingAgainReplacesTheLibraryAndRunsTheWheelTimer)
{
    installLibrary(builtHookLibraryPath());
    InfoSettings.UseMouseWheelTimer = 1;
    ASSERT_EQ(startMouseHook(window, programInstance(), nullptr), 1);
    ASSERT_EQ(startMouseHook(window, programInstance(), nullptr), 1);
    EXPECT_TRUE(KillTimer(window, 1)) << "timer 1 polls the wheel while UseMouseWheelTimer is on";
    unloadHookLibrary();
    InfoSettings.UseMouseWheelTimer = 0;
    EXPECT_EQ(GetModuleHandleA((folder + "\\zelk_hook_x64.dll").c_str()), nullptr)
        << "the first load was freed when the second began";
}
}
