/*
 * Operates the style options page by window messages and checks both its controls and the global
 * Styles list behind it. The fixture fills Styles with the defaults, then creates the dialog under
 * a plain parent window, and TearDown clears the list again. Small helpers write fields, send
 * clicks and selections and read texts back, while boxes collects the message texts, so a refusal
 * can be checked like any other result.
 */
#include "ui/style_page.h"

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../src/resources/dialogs_style_ids.h"
#include "support/test_system.h"
#include "ui/style_records.h"
#include "win/show_message.h"

namespace {
class StylePage : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_UPDOWN_CLASS | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        // Has to come before the dialog is created, since the page lists the styles when it opens.
        setDefaultStyles(Styles);
        parent = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 600, 500, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        page = CreateDialogParamA(GetModuleHandleA(nullptr), "OPTION_STYLE_DIALOG", parent, stylePageProc, 0);
        ASSERT_NE(page, nullptr);
    }
    void TearDown() override
    {
        DestroyWindow(page);
        DestroyWindow(parent);
        clearStyles(Styles);
    }

    // Only the notification is sent. The control is not pressed, so a check box keeps its state
    // and a test has to set it first.
    void click(int control) { SendMessageA(page, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED), 0); }
    void setText(int control, const char* text) { SetDlgItemTextA(page, control, text); }
    std::string text(int control)
    {
        char buffer[256] = {};
        GetDlgItemTextA(page, control, buffer, sizeof buffer);
        return buffer;
    }
    int lines() { return static_cast<int>(SendDlgItemMessageA(page, IDC_STYLE_LIST, LB_GETCOUNT, 0, 0)); }
    std::string line(int index)
    {
        char buffer[256] = {};
        // LB_GETTEXT is told no buffer size, so a line must fit into 256 bytes with its null.
        SendDlgItemMessageA(page, IDC_STYLE_LIST, LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    void choose(int index)
    {
        SendDlgItemMessageA(page, IDC_STYLE_LIST, LB_SETCURSEL, index, 0);
        // LB_SETCURSEL does not notify the parent, so the selection change is sent by hand.
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_STYLE_LIST, LBN_SELCHANGE), 0);
    }
    void fill(const char* name, const char* columns, const char* rows, bool desktop, const char* division)
    {
        setText(IDC_STYLE_NAME, name);
        setText(IDC_STYLE_COLUMNS, columns);
        setText(IDC_STYLE_ROWS, rows);
        // Sets the box without a notification, so the page does not switch its fields here. The
        // texts arrive all the same, as a disabled control still accepts them.
        CheckDlgButton(page, IDC_STYLE_USE_DESKTOP, desktop ? BST_CHECKED : BST_UNCHECKED);
        setText(IDC_STYLE_DIVISION, division);
    }
    bool enabled(int control) { return IsWindowEnabled(GetDlgItem(page, control)) != FALSE; }

    RecordingMessageBoxes boxes;
    HWND parent = nullptr;
    HWND page = nullptr;
};

}  // namespace

TEST_F(StylePage, OpensWithClearedFieldsAndOneLinePerStyle)
{
    EXPECT_EQ(text(IDC_STYLE_NAME), "");
    EXPECT_EQ(text(IDC_STYLE_COLUMNS), "10");
    EXPECT_EQ(text(IDC_STYLE_ROWS), "1");
    EXPECT_EQ(text(IDC_STYLE_DIVISION), "1");
    ASSERT_EQ(lines(), 2);
    EXPECT_EQ(line(0), "横長, 横:0, 縦:1, デスクトップ画面利用: OK, 割: 1");
    EXPECT_EQ(line(1), "ハーフ横長, 横:0, 縦:1, デスクトップ画面利用: OK, 割: 2");
    EXPECT_TRUE(enabled(IDC_STYLE_COLUMNS));
    // The desktop box starts cleared, so the columns can be edited and the division cannot.
    EXPECT_FALSE(enabled(IDC_STYLE_DIVISION));
    EXPECT_FALSE(enabled(IDC_STYLE_DIVISION_SPIN));
}

TEST_F(StylePage, TheDesktopBoxSwitchesWhichCountsCanBeEdited)
{
    CheckDlgButton(page, IDC_STYLE_USE_DESKTOP, BST_CHECKED);
    click(IDC_STYLE_USE_DESKTOP);
    EXPECT_FALSE(enabled(IDC_STYLE_COLUMNS));
    EXPECT_FALSE(enabled(IDC_STYLE_COLUMNS_SPIN));
    // Counts through the ids, so the division controls must keep consecutive numbers from label to
    // range.
    for (int id = IDC_STYLE_DIVISION_LABEL; id <= IDC_STYLE_DIVISION_RANGE; ++id) {
        EXPECT_TRUE(enabled(id)) << id;
    }
}

TEST_F(StylePage, RefusedFieldsShowTheirMessageAndChangeNothing)
{
    fill("", "5", "1", false, "1");
    click(IDC_STYLE_ADD);
    fill("bar", "0", "1", false, "1");
    click(IDC_STYLE_ADD);
    // The desktop box does not excuse a missing row count; the message is the one given for
    // missing columns.
    fill("bar", "5", "0", true, "1");
    click(IDC_STYLE_ADD);
    const std::vector<std::string> shown = boxes.texts();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], "スタイル名が入力されていません");
    // With position 0, rfind looks only at the start of the text, so 0 means that it begins with
    // these words.
    EXPECT_EQ(shown[1].rfind("設置数が入力されていないか", 0), 0u);
    EXPECT_EQ(shown[2], shown[1]);
    EXPECT_EQ(Styles.Count, 2);
    EXPECT_EQ(text(IDC_STYLE_NAME), "bar");  // the fields stay for correcting
}

TEST_F(StylePage, AddsUpToFiveStylesThenRefuses)
{
    // Zero columns pass here because the desktop box is ticked.
    fill("desk", "0", "2", true, "3");
    click(IDC_STYLE_ADD);
    EXPECT_TRUE(boxes.texts().empty());
    ASSERT_EQ(Styles.Count, 3);
    EXPECT_STREQ(Styles.Records[2].StyleName, "desk");
    EXPECT_EQ(Styles.Records[2].StyleYCount, 2);
    EXPECT_EQ(Styles.Records[2].StyleDivision, 3);
    EXPECT_EQ(lines(), 3);
    // A successful add clears the fields, whereas a refused one leaves them.
    EXPECT_EQ(text(IDC_STYLE_NAME), "");

    fill("four", "12", "1", false, "1");
    click(IDC_STYLE_ADD);
    fill("five", "13", "1", false, "1");
    click(IDC_STYLE_ADD);
    // Two defaults, "desk", "four" and "five" already make five, so this one is refused and the
    // count stays.
    fill("six", "14", "1", false, "1");
    click(IDC_STYLE_ADD);
    ASSERT_EQ(boxes.texts().size(), 1u);
    EXPECT_EQ(boxes.texts()[0], "スタイル設定の追加に失敗しました。恐らく上限を超えています");
    EXPECT_EQ(Styles.Count, 5);
}

TEST_F(StylePage, ChosenLineFillsTheFieldsAndCanBeReplacedOrDeleted)
{
    choose(1);
    EXPECT_EQ(text(IDC_STYLE_NAME), "ハーフ横長");
    EXPECT_EQ(text(IDC_STYLE_DIVISION), "2");
    EXPECT_EQ(IsDlgButtonChecked(page, IDC_STYLE_USE_DESKTOP), BST_CHECKED);

    fill("narrow", "300", "2", false, "1");  // 300 keeps its low byte
    click(IDC_STYLE_REPLACE);
    EXPECT_STREQ(Styles.Records[1].StyleName, "narrow");
    EXPECT_EQ(Styles.Records[1].StyleXCount, 300 & 0xFF);
    EXPECT_EQ(Styles.Records[1].StyleUseDesktopWidth, 0);
    // The line is made from the stored record, so it shows 300 - 256 = 44 and not the typed
    // number.
    EXPECT_EQ(line(1), "narrow, 横:44, 縦:2, デスクトップ画面利用: NG, 割: 1");

    choose(0);
    click(IDC_STYLE_DELETE);
    EXPECT_EQ(Styles.Count, 1);
    // The replaced style moved up from index 1 when the first one was deleted.
    EXPECT_STREQ(Styles.Records[0].StyleName, "narrow");
    EXPECT_EQ(lines(), 1);
}
