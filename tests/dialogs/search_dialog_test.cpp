#include <windows.h>
#include <commctrl.h>

#include <cstring>
#include <string>

#include "../../src/resources/dialogs_finder_ids.h"
#include "support/recording_shell.h"
#include "app/finder_parts.h"
#include "base/run_mode.h"
#include "dialogs/dialog_common.h"
#include "dialogs/search_dialog.h"
#include "finder_fixture.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "ui/grid_scroll.h"
#include "ui/tab_strip.h"

namespace {
using SearchDialogTest = FinderTest;

struct SearchDialog : OpenDialog {
    explicit SearchDialog(HWND owner) : OpenDialog("SEARCH_DIALOG", owner, searchDialogProc) {}
    void search(const std::string& query) const
    {
        setText(IDC_SEARCH_QUERY, query);
        press(IDC_SEARCH_RUN);
    }
};

TEST_F(SearchDialogTest, TwoWordsFindEitherInNameOrCommentWithOneBasedPositions)
{
    addTabs({"Tools", "Docs"});
    addEntry(0, "C:\\bin\\Editor.exe");
    addEntry(0, "C:\\bin\\calc.exe", "pocket CALCULATOR");
    addEntry(1, "C:\\doc\\readme.txt");
    addEntry(1, "C:\\doc\\editor-notes.txt");
    SearchDialog dialog(window);
    ASSERT_NE(dialog.get(), nullptr);
    dialog.search("EDITOR;calculator");
    ASSERT_EQ(dialog.lineCount(IDC_SEARCH_RESULTS), 3);
    EXPECT_EQ(dialog.line(IDC_SEARCH_RESULTS, 0), "タブ名:\"Tools\", 1番に発見 : Editor.exe");
    EXPECT_EQ(dialog.line(IDC_SEARCH_RESULTS, 1), "タブ名:\"Tools\", 2番に発見 : calc.exe");
    EXPECT_EQ(dialog.line(IDC_SEARCH_RESULTS, 2), "タブ名:\"Docs\", 2番に発見 : editor-notes.txt");
    EXPECT_EQ(dialog.text(IDC_SEARCH_COUNT), "検索ヒット数: 3");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SearchDialogTest, AnEmptyQueryIsRefusedWith827)
{
    SearchDialog dialog(window);
    dialog.search("");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(827));
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(SearchDialogTest, ChoosingAHitSelectsItsTabAndEntryAndShowsNameAndComment)
{
    // Quotes and colons in a tab's name cannot mislead the way back to the hit.
    addTabs({"First", "a\"b:c", "Tail"});
    addEntry(1, "C:\\x\\one.exe");
    addEntry(1, "C:\\x\\two.exe", "the second: \"two\"");
    addEntry(2, "C:\\x\\two.exe", "decoy in a later tab");
    selectTab(strip, 0);
    SearchDialog dialog(window);
    dialog.search("two");
    ASSERT_EQ(dialog.lineCount(IDC_SEARCH_RESULTS), 2);
    dialog.chooseLine(IDC_SEARCH_RESULTS, 0, false);
    EXPECT_EQ(current(), 1);
    EXPECT_EQ(cursorEntryIndex(), 1);
    EXPECT_EQ(dialog.text(IDC_SEARCH_NAME), "two.exe");
    EXPECT_EQ(dialog.text(IDC_SEARCH_COMMENT), "the second: \"two\"");
    dialog.chooseLine(IDC_SEARCH_RESULTS, 1, false);
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(cursorEntryIndex(), 0);
}

TEST_F(SearchDialogTest, WithTheKeepCursorBoxTheTabAndSelectionStayAndTheSettingFollowsAtOnce)
{
    addTabs({"A", "B"});
    addEntry(0, "C:\\a0.exe");
    addEntry(1, "C:\\b0.exe");
    addEntry(1, "C:\\target.exe", "kept");
    selectTab(strip, 0);
    setCursorToEntry(0);
    SearchDialog dialog(window);
    dialog.tick(IDC_SEARCH_KEEP_CURSOR, true);
    EXPECT_EQ(InfoSettings.SearchNotSeekCursor, 1);
    dialog.search("target");
    dialog.chooseLine(IDC_SEARCH_RESULTS, 0, false);
    EXPECT_EQ(current(), 0);
    EXPECT_EQ(cursorEntryIndex(), 0);
    EXPECT_EQ(dialog.text(IDC_SEARCH_COMMENT), "kept");
    dialog.tick(IDC_SEARCH_KEEP_CURSOR, false);
    EXPECT_EQ(InfoSettings.SearchNotSeekCursor, 0);
}

TEST_F(SearchDialogTest, ADoubleClickStartsTheHitButAfterASortAnOldHitGives830)
{
    RecordingShell shell;
    const std::string folder = freshFolder(currentFolder(), "search_launch");
    ASSERT_FALSE(folder.empty());
    for (const char* name : {"zeta.txt", "alpha.txt"}) {
        ASSERT_TRUE(writeFileBytes(folder + "\\" + name, "x"));
    }
    addTabs({"Main"});
    addEntry(0, (folder + "\\zeta.txt").c_str());
    addEntry(0, (folder + "\\alpha.txt").c_str());
    SearchDialog dialog(window);
    dialog.search("zeta;alpha");
    ASSERT_EQ(dialog.lineCount(IDC_SEARCH_RESULTS), 2);
    dialog.chooseLine(IDC_SEARCH_RESULTS, 0, true);
    ASSERT_TRUE(shell.waitForCalls(1, 20000));
    EXPECT_EQ(shell.calls()[0].file, folder + "\\zeta.txt");
    EXPECT_TRUE(boxes.empty());

    ASSERT_TRUE(swapItems(itemAt(0, 0), itemAt(0, 1), 0));
    dialog.chooseLine(IDC_SEARCH_RESULTS, 0, true);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(830));
    EXPECT_EQ(shell.calls().size(), 1u);
}

TEST_F(SearchDialogTest, EnterSearchesFromTheFieldAndStartsTheChosenHitFromTheList)
{
    RecordingShell shell;
    const std::string folder = freshFolder(currentFolder(), "search_enter");
    ASSERT_FALSE(folder.empty());
    ASSERT_TRUE(writeFileBytes(folder + "\\enter.txt", "x"));
    addTabs({"Main"});
    addEntry(0, (folder + "\\enter.txt").c_str());
    SearchDialog dialog(window);
    ShowWindow(dialog.get(), SW_SHOWNOACTIVATE);
    dialog.setText(IDC_SEARCH_QUERY, "ENTER");
    SetFocus(dialog.control(IDC_SEARCH_QUERY));
    SendMessageA(dialog.get(), WM_COMMAND, IDOK, 0);
    ASSERT_EQ(dialog.lineCount(IDC_SEARCH_RESULTS), 1);
    // With hits, the focus moves on to the list, where Enter starts the chosen line.
    EXPECT_EQ(GetFocus(), dialog.control(IDC_SEARCH_RESULTS));
    EXPECT_TRUE(shell.calls().empty());
    SendMessageA(dialog.control(IDC_SEARCH_RESULTS), LB_SETCURSEL, 0, 0);
    SendMessageA(dialog.get(), WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(shell.waitForCalls(1, 20000));
    EXPECT_EQ(shell.calls()[0].file, folder + "\\enter.txt");
}

TEST_F(SearchDialogTest, ATextLongerThanItsBufferIsCutAtACharacterBoundary)
{
    SearchDialog dialog(window);
    dialog.setText(IDC_SEARCH_QUERY, "ああああ");
    struct Case {
        size_t capacity;
        const char* expected;
    } cases[] = {{6, "ああ"}, {5, "ああ"}, {4, "あ"}, {9, "ああああ"}, {1, ""}};
    for (const Case& c : cases) {
        char text[16];
        std::memset(text, 'x', sizeof text);
        readControlText(dialog.get(), IDC_SEARCH_QUERY, text, c.capacity);
        EXPECT_STREQ(text, c.expected) << c.capacity;
    }
}

bool hotkeyTaken(UINT modifiers, UINT key)
{
    HWND probe = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    bool taken = RegisterHotKey(probe, 1, modifiers, key) == FALSE;
    if (!taken) {
        UnregisterHotKey(probe, 1);
    }
    DestroyWindow(probe);
    return taken;
}

TEST_F(SearchDialogTest, ClosingRegistersOnlyTheNewHotkeyAndNothingForZero)
{
    const WORD first = MAKEWORD(VK_F9, HOTKEYF_CONTROL | HOTKEYF_ALT);
    const WORD second = MAKEWORD(VK_F10, HOTKEYF_CONTROL | HOTKEYF_ALT);
    {
        SearchDialog dialog(window);
        SendMessageA(dialog.control(IDC_SEARCH_HOTKEY), HKM_SETHOTKEY, first, 0);
        dialog.press(IDC_SEARCH_CLOSE);
    }
    EXPECT_EQ(InfoSettings.DialogSearchHotKey, first);
    EXPECT_TRUE(hotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F9));
    {
        SearchDialog dialog(window);
        // Open, the dialog holds the combination itself and frees the global one.
        EXPECT_FALSE(hotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F9));
        EXPECT_EQ(SendMessageA(dialog.control(IDC_SEARCH_HOTKEY), HKM_GETHOTKEY, 0, 0), first);
        SendMessageA(dialog.control(IDC_SEARCH_HOTKEY), HKM_SETHOTKEY, second, 0);
        dialog.press(IDC_SEARCH_CLOSE);
    }
    EXPECT_FALSE(hotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F9));
    EXPECT_TRUE(hotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F10));
    {
        SearchDialog dialog(window);
        SendMessageA(dialog.control(IDC_SEARCH_HOTKEY), HKM_SETHOTKEY, 0, 0);
        dialog.press(IDC_SEARCH_CLOSE);
    }
    EXPECT_EQ(InfoSettings.DialogSearchHotKey, 0);
    EXPECT_FALSE(hotkeyTaken(MOD_CONTROL | MOD_ALT, VK_F10));
    EXPECT_FALSE(UnregisterHotKey(window, 311));
}

// Closes the first search dialog that opens, from inside its modal loop.
bool searchDialogSeen = false;
void CALLBACK closeSearchDialog(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", "検索ダイアログ");
    if (dialog == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    searchDialogSeen = hasRunMode(ModalDialogOpen);
    SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

TEST_F(SearchDialogTest, HotkeyThreeElevenOpensTheDialogThroughCommand32)
{
    installFinderParts();
    searchDialogSeen = false;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, closeSearchDialog);
    SendMessageA(window, WM_HOTKEY, 311, 0);
    // The hotkey posts command 32; the dialog's modal loop runs inside the pump.
    DWORD deadline = GetTickCount() + 20000;
    while (!searchDialogSeen && GetTickCount() < deadline) {
        pump();
        Sleep(10);
    }
    KillTimer(nullptr, timer);
    EXPECT_TRUE(searchDialogSeen);
    EXPECT_FALSE(hasRunMode(ModalDialogOpen));
}
}
