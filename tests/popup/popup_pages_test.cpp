// The popup-menu page, its add dialog and the hotkey page, driven in this process with
// their message boxes recorded and answered.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "win/show_message.h"
#include "app/startup.h"
#include "popup/hotkey_page.h"
#include "popup/hotkeys.h"
#include "base/program_paths.h"
#include "popup/popup_menu_list.h"
#include "popup/popup_menu_page.h"
#include "app/popup_parts.h"
#include "settings/settings_tables.h"
#include "support/test_system.h"
#include "../src/resources/dialogs_popup_ids.h"

namespace {
std::vector<std::string> Boxes;
int BoxAnswer = IDOK;

int WINAPI recordBox(HWND, LPCSTR text, LPCSTR, UINT)
{
    Boxes.push_back(text);
    return BoxAnswer;
}

class PopupPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ProgramInstance = GetModuleHandleA(nullptr);
        installPopupParts();
        TestSystemInUse.messageBox = recordBox;
        Boxes.clear();
        BoxAnswer = IDOK;
        parent = CreateWindowExA(0, "STATIC", "pages", WS_POPUP, 0, 0, 600, 600, nullptr, nullptr, ProgramInstance, nullptr);
        MainWindow = parent;
        installDefaultPopupMenuList();
    }
    void TearDown() override
    {
        if (dialog != nullptr) {
            DestroyWindow(dialog);
        }
        DestroyWindow(parent);
        MainWindow = nullptr;
        TestSystemInUse.messageBox = nullptr;
        clearPopupMenuList();
        clearHotKeySettings();
    }
    HWND open(const char* name, DLGPROC procedure)
    {
        dialog = CreateDialogParamA(ProgramInstance, name, parent, procedure, 0);
        EXPECT_NE(dialog, nullptr) << name;
        return dialog;
    }
    void click(int control, WORD notification = BN_CLICKED)
    {
        SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, notification), 0);
    }
    int selected() { return static_cast<int>(SendDlgItemMessageA(dialog, IDC_POPUP_LIST, LB_GETCURSEL, 0, 0)); }
    void select(int row)
    {
        SendDlgItemMessageA(dialog, IDC_POPUP_LIST, LB_SETCURSEL, row, 0);
        click(IDC_POPUP_LIST, LBN_SELCHANGE);
    }
    HWND parent = nullptr;
    HWND dialog = nullptr;
};

TEST_F(PopupPagesTest, PageMovesRowsButNotPastTheEnds)
{
    open("POPUPMENU_EDIT_DIALOG", popupMenuPageProc);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_POPUP_LIST, LB_GETCOUNT, 0, 0), 19);
    char line[128] = "";
    SendDlgItemMessageA(dialog, IDC_POPUP_LIST, LB_GETTEXT, 3, reinterpret_cast<LPARAM>(line));
    EXPECT_STREQ(line, "---セパレータ---");
    select(0);
    click(IDC_POPUP_UP);
    EXPECT_EQ(PopupMenuList.Items[0].PopupMenuID, 1026) << "↑ at the top does nothing";
    click(IDC_POPUP_DOWN);
    EXPECT_EQ(PopupMenuList.Items[1].PopupMenuID, 1026);
    EXPECT_EQ(selected(), 1) << "the moved row stays selected";
    select(18);
    click(IDC_POPUP_DOWN);
    EXPECT_EQ(PopupMenuList.Items[18].PopupMenuID, 1024) << "↓ at the bottom does nothing";
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_POPUP_PATH))) << "paths only for custom rows";
}

TEST_F(PopupPagesTest, ResetGivesTheNineteenRowsAndAFullListRefusesMore)
{
    open("POPUPMENU_EDIT_DIALOG", popupMenuPageProc);
    select(0);
    click(IDC_POPUP_REMOVE);
    EXPECT_EQ(PopupMenuList.Count, 18);
    BoxAnswer = IDNO;
    click(IDC_POPUP_RESET);
    EXPECT_EQ(PopupMenuList.Count, 18) << "No keeps the list";
    BoxAnswer = IDYES;
    click(IDC_POPUP_RESET);
    ASSERT_EQ(Boxes.size(), 2u);
    EXPECT_EQ(Boxes[0], "全てのメニューを削除し、初期状態に戻しますがいいですか？");
    EXPECT_EQ(PopupMenuList.Count, 19);
    EXPECT_EQ(PopupMenuList.Items[0].PopupMenuID, 1026);

    PopupMenuItem row = {};
    row.PopupMenuID = 1024;
    while (appendPopupMenuItem(row)) {
    }
    Boxes.clear();
    click(IDC_POPUP_ADD);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].rfind("ポップアップメニューに追加出来る数が上限を上回りました", 0), 0u) << Boxes[0];
}

TEST_F(PopupPagesTest, StoringARowKeepsItsIdAndCutsTheName)
{
    open("POPUPMENU_EDIT_DIALOG", popupMenuPageProc);
    select(2);
    SetDlgItemTextA(dialog, IDC_POPUP_NAME, "自分のフォルダ");
    click(IDC_POPUP_STORE);
    EXPECT_STREQ(PopupMenuList.Items[2].PopupMenuName, "自分のフォルダ");
    EXPECT_EQ(PopupMenuList.Items[2].PopupMenuID, 1048);
    EXPECT_EQ(selected(), 2);
}

TEST_F(PopupPagesTest, AddDialogNeedsANameAndAFreeCustomId)
{
    clearPopupMenuList();
    open("POPUPMENU_ADD_DIALOG", popupMenuAddProc);
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_ADD_KIND, CB_GETCURSEL, 0, 0), 20) << "カスタムメニュー first";
    click(IDC_ADD_OK);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0], "追加するメニュー名を入力してください");
    EXPECT_EQ(PopupMenuList.Count, 0);

    SetDlgItemTextA(dialog, IDC_ADD_NAME, "editor");
    SetDlgItemTextA(dialog, IDC_ADD_PATH, "C:\\tools\\edit.exe");
    SetDlgItemTextA(dialog, IDC_ADD_ARG, "/open ");
    click(IDC_ADD_OK);
    ASSERT_EQ(PopupMenuList.Count, 1);
    EXPECT_EQ(PopupMenuList.Items[0].PopupMenuID, 1064);
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuFilePath, "C:\\tools\\edit.exe");
    EXPECT_STREQ(PopupMenuList.Items[0].PopupMenuArg, "/open ");

    SendDlgItemMessageA(dialog, IDC_ADD_KIND, CB_SETCURSEL, 2, 0);
    click(IDC_ADD_KIND, CBN_SELCHANGE);
    char name[128] = "";
    GetDlgItemTextA(dialog, IDC_ADD_NAME, name, sizeof name);
    EXPECT_STREQ(name, "親ディレクトリを開く");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_ADD_PATH)));
    click(IDC_ADD_OK);
    EXPECT_EQ(PopupMenuList.Items[1].PopupMenuID, 1025);

    for (int32_t id = 1065; id <= 1073; ++id) {
        PopupMenuItem row = {};
        row.PopupMenuID = id;
        appendPopupMenuItem(row);
    }
    SendDlgItemMessageA(dialog, IDC_ADD_KIND, CB_SETCURSEL, 20, 0);
    click(IDC_ADD_KIND, CBN_SELCHANGE);
    SetDlgItemTextA(dialog, IDC_ADD_NAME, "eleventh");
    Boxes.clear();
    const int32_t before = PopupMenuList.Count;
    click(IDC_ADD_OK);
    ASSERT_EQ(Boxes.size(), 1u);
    EXPECT_EQ(Boxes[0].rfind("カスタムメニューIDの割り当てに失敗しました", 0), 0u) << Boxes[0];
    EXPECT_EQ(PopupMenuList.Count, before);
}

TEST_F(PopupPagesTest, PathFieldsRefuseADoubleQuote)
{
    open("POPUPMENU_ADD_DIALOG", popupMenuAddProc);
    HWND path = GetDlgItem(dialog, IDC_ADD_PATH);
    SendMessageA(path, WM_CHAR, 'a', 0);
    SendMessageA(path, WM_CHAR, '"', 0);
    SendMessageA(path, WM_CHAR, 'b', 0);
    char text[16] = "";
    GetWindowTextA(path, text, sizeof text);
    EXPECT_STREQ(text, "ab");
}

TEST(HotKeyDuplicates, SameValueAndWindowsKeyBox)
{
    struct Case {
        int32_t values[5];
        int32_t windows[5];
        int32_t list;
        int32_t listWindows;
        int expected;
    };
    const Case cases[] = {
        {{0x34B, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 0},
        {{0x34B, 0x34B, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 1},
        {{0x34B, 0x34B, 0, 0, 0}, {0, 1, 0, 0, 0}, 0, 0, 0},
        {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 0},
        {{0x34B, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 0x34B, 1, 1},
        {{0x34B, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, 0x34B, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hotKeysDuplicate(c.values, c.windows, c.list, c.listWindows), c.expected);
    }
}

TEST_F(PopupPagesTest, ValidHotKeysNeedTwoModifiersOrTheWindowsKeyAndMustBeFree)
{
    HWND holder = CreateWindowExA(0, "STATIC", "holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, ProgramInstance, nullptr);
    ASSERT_TRUE(RegisterHotKey(holder, 1, MOD_CONTROL | MOD_ALT, 'J'));
    struct Case {
        int32_t value;
        int32_t windows;
        int expected;
    };
    const Case cases[] = {
        {0x600 | 'F', 0, 1},  // Ctrl+Alt+F
        {0x200 | 'F', 0, 0},  // Ctrl+F
        {'K', 1, 1},          // Win+K
        {0x600 | 'J', 0, 0},  // held by another window
    };
    for (const Case& c : cases) {
        EXPECT_EQ(validateHotKey(c.value, c.windows), c.expected) << std::hex << c.value;
    }
    UnregisterHotKey(holder, 1);
    DestroyWindow(holder);
}

TEST_F(PopupPagesTest, HotKeyPageGivesShiftCtrlAndStoresAValueWithoutPathAsNone)
{
    open("HOTKEY_DIALOG", hotKeyPageProc);
    HWND first = GetDlgItem(dialog, IDC_HOTKEY_FIRST);
    SendMessageA(first, WM_KEYDOWN, 'K', 0);
    EXPECT_EQ(SendMessageA(first, HKM_GETHOTKEY, 0, 0), 0x300 | 'K') << "K gives Shift+Ctrl+K";
    HWND second = GetDlgItem(dialog, IDC_HOTKEY_FIRST + 4);
    SetDlgItemTextA(dialog, IDC_HOTKEY_FIRST + 5, "C:\\tools\\b.exe");
    SendMessageA(second, WM_KEYDOWN, 'B', 0);
    NMHDR apply = {dialog, 0, static_cast<UINT>(PSN_APPLY)};
    SendMessageA(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&apply));
    EXPECT_EQ(HotKeySettings.Launch[0].HotKey, 0) << "a value with an empty path is no hotkey";
    EXPECT_EQ(HotKeySettings.Launch[1].HotKey, 0x300 | 'B');
    EXPECT_STREQ(HotKeySettings.Launch[1].HotKeyFilePath, "C:\\tools\\b.exe");
}
}
