// The page "通常設定": the transparency preview, the Shift+Ctrl hotkey field, the entry
// limit, the start-up shortcut and the hotkey that brings the window to the pointer.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <string>

#include "dialogs/option_pages.h"
#include "dialogs/startup_shortcut.h"
#include "launch/shortcut_resolve.h"
#include "option_pages_fixture.h"
#include "win/hotkey_modifiers.h"
#include "../../src/resources/dialogs_options_ids.h"

namespace {
int modernVersion() { return 12; }
int oldVersion() { return 7; }

BYTE shownAlpha(HWND window)
{
    BYTE alpha = 0;
    DWORD flags = 0;
    COLORREF key = 0;
    EXPECT_TRUE(GetLayeredWindowAttributes(window, &key, &alpha, &flags));
    return alpha;
}

class NormalPageTest : public OptionPagesTest {
protected:
    void SetUp() override
    {
        OptionPagesTest::SetUp();
        TestSystemInUse.versionCode = modernVersion;
        InfoSettings.Alpha = 200;
        SetLayeredWindowAttributes(main, 0, 200, LWA_ALPHA);
    }
    void slideTo(int position)
    {
        HWND bar = GetDlgItem(page, IDC_NORMAL_ALPHA);
        SendMessageA(bar, TBM_SETPOS, TRUE, position);
        SendMessageA(page, WM_HSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(bar));
    }
    std::string startupLink()
    {
        char path[PathCapacity] = {};
        EXPECT_TRUE(startupShortcutPath(path, sizeof path));
        return path;
    }
};
}

TEST_F(NormalPageTest, SliderPreviewsAndCancelPutsTheAlphaBack)
{
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    EXPECT_EQ(SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_GETPOS, 0, 0), 200);
    EXPECT_EQ(SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_GETRANGEMIN, 0, 0), 20);
    slideTo(90);
    EXPECT_EQ(shownAlpha(main), 90) << "moving the slider shows the value at once";
    reset();
    EXPECT_EQ(shownAlpha(main), 200);
    EXPECT_EQ(InfoSettings.Alpha, 200);
    DestroyWindow(page);
    EXPECT_EQ(shownAlpha(main), 200) << "closing after Cancel changes nothing more";
}

TEST_F(NormalPageTest, OkKeepsTheNewAlphaAndClosingWithoutOkRestoresIt)
{
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    slideTo(120);
    apply();
    DestroyWindow(page);
    EXPECT_EQ(InfoSettings.Alpha, 120);
    EXPECT_EQ(shownAlpha(main), 120);

    open("OPTION_NORMAL_DIALOG", normalPageProc);
    slideTo(60);
    DestroyWindow(page);  // the sheet went away without OK or Cancel reaching the page
    EXPECT_EQ(shownAlpha(main), 120);
    EXPECT_EQ(InfoSettings.Alpha, 120);
}

TEST_F(NormalPageTest, SystemsWithoutLayeredWindowsGetNoTransparency)
{
    TestSystemInUse.versionCode = oldVersion;
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    for (int control : {IDC_NORMAL_ALPHA_GROUP, IDC_NORMAL_ALPHA, IDC_NORMAL_ALPHA_CLEAR, IDC_NORMAL_ALPHA_OPAQUE}) {
        EXPECT_FALSE(enabled(control)) << control;
    }
    SendDlgItemMessageA(page, IDC_NORMAL_ALPHA, TBM_SETPOS, TRUE, 30);
    apply();
    EXPECT_EQ(InfoSettings.Alpha, 200);
}

TEST_F(NormalPageTest, HotkeyFieldAlwaysHoldsShiftAndCtrl)
{
    struct Case {
        WPARAM key;
        int32_t expected;
    };
    const Case cases[] = {
        {'A', HOTKEYF_SHIFT << 8 | HOTKEYF_CONTROL << 8 | 'A'},
        {VK_F5, HOTKEYF_SHIFT << 8 | HOTKEYF_CONTROL << 8 | VK_F5},
        {VK_SHIFT, 0},
        {VK_CONTROL, 0},
        {VK_LMENU, 0},
    };
    for (const Case& c : cases) {
        InfoSettings.MainHotKey = 0;
        open("OPTION_NORMAL_DIALOG", normalPageProc);
        HWND field = GetDlgItem(page, IDC_NORMAL_HOTKEY);
        SendMessageA(field, WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(SendMessageA(field, HKM_GETHOTKEY, 0, 0) & 0xFFFF, c.expected) << "key " << c.key;
        apply();
        EXPECT_EQ(InfoSettings.MainHotKey, c.expected) << "key " << c.key;
    }
}

TEST_F(NormalPageTest, BoxesToggleAndTheLimitFollowsItsBoxWithinOneTo999)
{
    InfoSettings.AddFileLimit = 0;
    InfoSettings.DeleteCheck = 1;
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    EXPECT_FALSE(enabled(IDC_NORMAL_LIMIT_COUNT));
    click(IDC_NORMAL_LIMIT);
    EXPECT_TRUE(enabled(IDC_NORMAL_LIMIT_COUNT));
    click(IDC_NORMAL_DELETE_CHECK);
    click(IDC_NORMAL_TOOLTIP);
    const bool tooltipBefore = InfoSettings.Tooltip != 0;
    struct Case {
        const char* typed;
        int32_t stored;
    };
    for (const Case& c : {Case{"42", 42}, Case{"0", 1}, Case{"1500", 999}, Case{"", 1}, Case{"x", 1}, Case{"999", 999}}) {
        setText(IDC_NORMAL_LIMIT_COUNT, c.typed);
        apply();
        EXPECT_EQ(InfoSettings.AddFileLimitCount, c.stored) << '"' << c.typed << '"';
    }
    EXPECT_EQ(InfoSettings.AddFileLimit, 1);
    EXPECT_EQ(InfoSettings.DeleteCheck, 0);
    EXPECT_EQ(InfoSettings.Tooltip != 0, !tooltipBefore);
    click(IDC_NORMAL_LIMIT);
    EXPECT_FALSE(enabled(IDC_NORMAL_LIMIT_COUNT));
}

TEST_F(NormalPageTest, StartupBoxMakesTheShortcutWithStartupAndUntickedDeletesIt)
{
    const std::string link = startupLink();
    ASSERT_FALSE(link.empty());
    DeleteFileA(link.c_str());
    char folder[MAX_PATH] = {};
    ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, folder, CSIDL_STARTUP, TRUE));
    EXPECT_EQ(link, std::string(folder) + "\\zelk.lnk");

    open("OPTION_NORMAL_DIALOG", normalPageProc);
    EXPECT_FALSE(ticked(IDC_NORMAL_STARTUP_LINK));
    click(IDC_NORMAL_STARTUP_LINK);
    apply();
    ASSERT_NE(GetFileAttributesA(link.c_str()), INVALID_FILE_ATTRIBUTES);
    ResolvedShortcut resolved{};
    ASSERT_EQ(resolveShortcut(link.c_str(), &resolved), 1);
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, sizeof self);
    EXPECT_EQ(lstrcmpiA(resolved.TargetPath, self), 0) << resolved.TargetPath;
    EXPECT_STREQ(resolved.Arguments, "/startup");
    EXPECT_STREQ(resolved.Description, "Zelk ポータブルランチャー");

    open("OPTION_NORMAL_DIALOG", normalPageProc);
    EXPECT_TRUE(ticked(IDC_NORMAL_STARTUP_LINK)) << "the box shows that the shortcut is there";
    reset();
    EXPECT_NE(GetFileAttributesA(link.c_str()), INVALID_FILE_ATTRIBUTES) << "Cancel leaves it";
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    click(IDC_NORMAL_STARTUP_LINK);
    apply();
    EXPECT_EQ(GetFileAttributesA(link.c_str()), INVALID_FILE_ATTRIBUTES);
}

namespace {
void pressCombination(WORD key)
{
    INPUT input[6] = {};
    const WORD keys[3] = {VK_SHIFT, VK_CONTROL, key};
    for (int n = 0; n < 3; ++n) {
        input[n].type = INPUT_KEYBOARD;
        input[n].ki.wVk = keys[n];
        input[5 - n].type = INPUT_KEYBOARD;
        input[5 - n].ki.wVk = keys[n];
        input[5 - n].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    SendInput(6, input, sizeof(INPUT));
}
}

TEST_F(NormalPageTest, AfterAHotkeyChangeOnlyTheNewCombinationFires)
{
    const int32_t oldValue = (HOTKEYF_SHIFT | HOTKEYF_CONTROL) << 8 | VK_F9;
    const int32_t newValue = (HOTKEYF_SHIFT | HOTKEYF_CONTROL) << 8 | VK_F10;
    InfoSettings.MainHotKey = oldValue;
    ASSERT_TRUE(replaceWindowHotKey(main, IDC_NORMAL_HOTKEY, oldValue));
    open("OPTION_NORMAL_DIALOG", normalPageProc);
    SendDlgItemMessageA(page, IDC_NORMAL_HOTKEY, HKM_SETHOTKEY, newValue, 0);
    apply();
    EXPECT_EQ(InfoSettings.MainHotKey, newValue);
    SetForegroundWindow(main);
    // Input arrives in order: had the old combination still fired, its message would come first.
    pressCombination(VK_F9);
    pressCombination(VK_F10);
    EXPECT_TRUE(pumpUntil([] { return !hotkeys.empty(); })) << "the new combination never fired";
    ASSERT_EQ(hotkeys.size(), 1u);
    EXPECT_EQ(hotkeys[0].first, static_cast<WPARAM>(IDC_NORMAL_HOTKEY));
    EXPECT_EQ(HIWORD(hotkeys[0].second), VK_F10);
    EXPECT_EQ(LOWORD(hotkeys[0].second), MOD_SHIFT | MOD_CONTROL);
    UnregisterHotKey(main, IDC_NORMAL_HOTKEY);
}
