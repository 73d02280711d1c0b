// The options sheet run for real in this process: its pages and their order, the page it
// opens at for each caller, ModalDialogOpen while it runs, and Enter in a field.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/dialog_parts.h"
#include "app/main_commands.h"
#include "base/run_mode.h"
#include "dialogs/options_sheet.h"
#include "popup/popup_menu_list.h"
#include "settings/settings_tables.h"
#include "support/restore_globals.h"
#include "support/test_system.h"
#include "sheet_visit.h"
#include "ui/command.h"
#include "ui/style_records.h"
#include "win/program_windows.h"
#include "../../src/resources/dialogs_options_ids.h"

namespace {
class OptionsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_HOTKEY_CLASS | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        setInfoDefaults();
        clearHotKeySettings();
        setDefaultStyles(Styles);
        installDefaultPopupMenuList();
        owner = CreateWindowExA(WS_EX_LAYERED, "STATIC", "owner", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr,
                                ProgramInstance, nullptr);
        MainWindow = owner;
    }
    void TearDown() override
    {
        DestroyWindow(owner);
        MainWindow = nullptr;
        clearPopupMenuList();
        clearStyles(Styles);
    }
    HWND owner = nullptr;
    RecordingMessageBoxes boxes;
};
}

TEST_F(OptionsSheetTest, EachCallerOpensTheSevenPagesAtItsOwnPage)
{
    const std::vector<std::string> order = {"通常設定", "システム設定", "ポップアップメニュー", "スタイル",
                                            "ホットキー設定", "スタートアップタイマー設定", "その他"};
    struct Case {
        const char* name;
        std::function<void(HWND)> open;
        int page;
    };
    const Case cases[] = {
        {"command 27", openOptionsSheet, 0},
        {"command 28", openStyleSheet, 3},
        {"startup timer", openStartupTimerSheet, 5},
        {"a title no page has", [](HWND window) { showOptionsSheet(window, "OPTION_NO_SUCH_DIALOG"); }, 0},
        {"no title", [](HWND window) { showOptionsSheet(window, nullptr); }, 0},
        {"the last page", [](HWND window) { showOptionsSheet(window, "その他"); }, 6},
    };
    for (const Case& c : cases) {
        std::vector<std::string> titles;
        int selected = -1;
        RECT place = {};
        SetCursorPos(40, 30);
        SheetVisit visit;
        visit.step = [&](HWND sheet) {
            titles = tabTitles(sheet, &selected);
            GetWindowRect(sheet, &place);
        };
        runSheet(visit, [&] { c.open(owner); });
        ASSERT_TRUE(visit.visited) << c.name;
        EXPECT_EQ(titles, order) << c.name;
        EXPECT_EQ(selected, c.page) << c.name;
        EXPECT_TRUE(visit.modalSeen) << c.name;
        EXPECT_EQ(visit.caption, "全体設定");
        EXPECT_EQ(place.left, 40) << "the sheet opens at the pointer";
        EXPECT_EQ(place.top, 30);
        EXPECT_FALSE(hasRunMode(ModalDialogOpen)) << c.name;
    }
    EXPECT_TRUE(boxes.texts().empty());
}

TEST_F(OptionsSheetTest, CommandsReachTheSheetThroughTheProgramsCommandTable)
{
    RestoreGlobals restore(ProgramCommandsInUse);
    installDialogParts();
    ProgramCommandsInUse = programCommands();
    for (WPARAM command : {27, 28}) {
        int selected = -1;
        SheetVisit visit;
        visit.step = [&](HWND sheet) { tabTitles(sheet, &selected); };
        runSheet(visit, [&] { dispatchCommand(owner, command, 0); });
        ASSERT_TRUE(visit.visited) << command;
        EXPECT_EQ(selected, command == 27 ? 0 : 3) << "command 28 opens the style page";
    }
}

namespace {
SHORT WINAPI enterHeld(int key) { return key == VK_RETURN ? static_cast<SHORT>(0x8000) : 0; }
}

TEST_F(OptionsSheetTest, EnterInTheLimitFieldDoesNotCloseTheSheet)
{
    RestoreGlobals restore(TestSystemInUse);
    InfoSettings.AddFileLimit = 1;
    InfoSettings.AddFileLimitCount = 100;
    int32_t countAfterEnter = -1;
    bool openAfterEnter = false;
    SheetVisit visit;
    visit.button = PSBTN_OK;
    visit.step = [&](HWND sheet) {
        HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        HWND field = GetDlgItem(page, IDC_NORMAL_LIMIT_COUNT);
        SetDlgItemTextA(page, IDC_NORMAL_LIMIT_COUNT, "42");
        SetFocus(field);
        TestSystemInUse.keyState = enterHeld;
        SendMessageA(sheet, WM_COMMAND, IDOK, 0);
        countAfterEnter = InfoSettings.AddFileLimitCount;
        openAfterEnter = IsWindowVisible(sheet) != FALSE;
        TestSystemInUse.keyState = nullptr;
    };
    runSheet(visit, [&] { openOptionsSheet(owner); });
    ASSERT_TRUE(visit.visited);
    EXPECT_EQ(countAfterEnter, 100) << "Enter in the field applied the pages";
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(InfoSettings.AddFileLimitCount, 42) << "OK from the button applies them";
}
