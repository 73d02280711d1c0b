// The page "その他": the periodic save and its timer, the popup hotkey and the mouse hook.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <string>

#include "base/program_paths.h"
#include "dialogs/option_pages.h"
#include "option_pages_fixture.h"
#include "popup/hook_loader.h"
#include "support/test_files.h"
#include "ui/window_timer_ids.h"
#include "win/hotkey_modifiers.h"
#include "../../src/resources/dialogs_options_ids.h"

namespace {
int SaveTicks = 0;
void CALLBACK countSave(HWND, UINT, UINT_PTR, DWORD) { ++SaveTicks; }

class OtherPageTest : public OptionPagesTest {};
}

TEST_F(OtherPageTest, PeriodicSaveOffStopsTimerFourSoNoFurtherSaveHappens)
{
    InfoSettings.SaveMode = 1;
    SaveTicks = 0;
    ASSERT_NE(SetTimer(main, PeriodicSaveTimerId, 20, countSave), 0u);
    ASSERT_TRUE(pumpUntil([] { return SaveTicks > 0; })) << "the stand-in save timer runs";
    open("OPTION_OTHER_DIALOG", otherPageProc);
    EXPECT_TRUE(ticked(IDC_OTHER_SAVE_MODE));
    click(IDC_OTHER_SAVE_MODE);
    EXPECT_FALSE(enabled(IDC_OTHER_SAVE_MINUTES));
    EXPECT_FALSE(enabled(IDC_OTHER_SAVE_LABEL));
    apply();
    EXPECT_EQ(InfoSettings.SaveMode, 0);
    SaveTicks = 0;
    pumpUntil([] { return false; }, 400);
    EXPECT_EQ(SaveTicks, 0) << "the save timer still fires";
    EXPECT_FALSE(KillTimer(main, PeriodicSaveTimerId)) << "timer 4 is gone";
}

TEST_F(OtherPageTest, PeriodIsStoredInMillisecondsWithinFiveToSixtyMinutes)
{
    InfoSettings.SaveMode = 0;
    InfoSettings.SaveMinute = 900000;
    open("OPTION_OTHER_DIALOG", otherPageProc);
    char shown[8] = {};
    GetDlgItemTextA(page, IDC_OTHER_SAVE_MINUTES, shown, sizeof shown);
    EXPECT_STREQ(shown, "15");
    EXPECT_FALSE(enabled(IDC_OTHER_SAVE_MINUTES));
    click(IDC_OTHER_SAVE_MODE);
    EXPECT_TRUE(enabled(IDC_OTHER_SAVE_MINUTES));
    struct Case {
        const char* typed;
        int32_t stored;
    };
    for (const Case& c : {Case{"7", 420000}, Case{"2", 300000}, Case{"90", 3600000}, Case{"", 300000}, Case{"60", 3600000}}) {
        setText(IDC_OTHER_SAVE_MINUTES, c.typed);
        apply();
        EXPECT_EQ(InfoSettings.SaveMode, 1);
        EXPECT_EQ(InfoSettings.SaveMinute, c.stored) << '"' << c.typed << '"';
    }
    EXPECT_TRUE(KillTimer(main, PeriodicSaveTimerId)) << "the save timer was restarted";
}

TEST_F(OtherPageTest, PopupHotkeyChangeLetsTheOldCombinationGo)
{
    const int32_t oldValue = (HOTKEYF_SHIFT | HOTKEYF_ALT) << 8 | VK_F7;
    const int32_t newValue = (HOTKEYF_CONTROL | HOTKEYF_ALT) << 8 | VK_F8;
    InfoSettings.PopupMenuHotKey = oldValue;
    ASSERT_TRUE(replaceWindowHotKey(main, IDC_OTHER_HOTKEY, oldValue));
    struct Case {
        int32_t typed;
        bool newTaken;
    };
    for (const Case& c : {Case{newValue, true}, Case{0, false}}) {
        open("OPTION_OTHER_DIALOG", otherPageProc);
        SendDlgItemMessageA(page, IDC_OTHER_HOTKEY, HKM_SETHOTKEY, c.typed, 0);
        apply();
        EXPECT_EQ(InfoSettings.PopupMenuHotKey, c.typed);
        // A combination still registered cannot be taken by another id.
        const bool oldFree = RegisterHotKey(main, 0x7001, MOD_SHIFT | MOD_ALT, VK_F7) != FALSE;
        EXPECT_TRUE(oldFree) << "the old combination is still held";
        UnregisterHotKey(main, 0x7001);
        const bool newFree = RegisterHotKey(main, 0x7002, MOD_CONTROL | MOD_ALT, VK_F8) != FALSE;
        EXPECT_EQ(newFree, !c.newTaken);
        UnregisterHotKey(main, 0x7002);
    }
    UnregisterHotKey(main, IDC_OTHER_HOTKEY);
}

TEST_F(OtherPageTest, WheelBoxesStartAndStopTheHook)
{
    const char* binary = std::getenv("ZELK_BINARY_DIR");
    ASSERT_NE(binary, nullptr);
    const std::string folder = windowsPathOfUnix(std::string(binary) + "/bin");
    copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str());
    InfoSettings.UseMouseWheelTimer = 0;
    InfoSettings.UseMouseWheelDblClk = 0;
    struct Case {
        int box;
        bool hooked;
    };
    for (const Case& c : {Case{IDC_OTHER_WHEEL_DOUBLE_CLICK, true}, Case{IDC_OTHER_WHEEL_DOUBLE_CLICK, false},
                          Case{IDC_OTHER_WHEEL_TIMER, true}, Case{IDC_OTHER_WHEEL_TIMER, false}}) {
        open("OPTION_OTHER_DIALOG", otherPageProc);
        click(c.box);
        apply();
        EXPECT_EQ(HookLibraryInUse.module != nullptr, c.hooked) << c.box;
        if (c.hooked) {
            ASSERT_NE(HookLibraryInUse.isMouseHooking, nullptr);
            EXPECT_EQ(HookLibraryInUse.isMouseHooking(), 1) << c.box;
        } else {
            EXPECT_FALSE(KillTimer(main, WheelPollTimerId)) << "the long-press timer is stopped";
        }
    }
    EXPECT_TRUE(boxes.texts().empty()) << boxes.texts()[0];
    unloadHookLibrary();
}

TEST_F(OtherPageTest, WheelBoxWithoutTheHookLibrarySaysSo)
{
    const std::string folder = freshFolder(currentFolder(), "no_hook_library");
    ASSERT_FALSE(folder.empty());
    copyText(ExecutableFolder, sizeof ExecutableFolder, folder.c_str());
    InfoSettings.UseMouseWheelDblClk = 0;
    open("OPTION_OTHER_DIALOG", otherPageProc);
    click(IDC_OTHER_WHEEL_DOUBLE_CLICK);
    apply();
    EXPECT_EQ(InfoSettings.UseMouseWheelDblClk, 1);
    EXPECT_EQ(HookLibraryInUse.module, nullptr);
    const std::vector<std::string> texts = boxes.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].rfind("マウスフック初期化処理に失敗しました", 0), 0u) << texts[0];
    removeTree(folder);
}
