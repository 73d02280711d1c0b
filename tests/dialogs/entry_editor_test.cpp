/*
 * Drives the dialog that edits a registered entry by filling fields, pressing buttons and sending
 * characters and dropped files, then checks the stored ItemRecord, the cached icons or the message
 * boxes. The fixture provides real files and one tab, addMarkedEntry registers an entry with known
 * values, and Editor keeps a modeless dialog open while the test works with it. The last tests go
 * through runInfoEditor and command 1029 instead, where a timer callback closes the dialog that
 * the command opens.
 */
#include <windows.h>

#include <cstring>
#include <string>

#include "../../src/resources/dialogs_finder_ids.h"
#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "cache/cache_store.h"
#include "cache/entry_icons.h"
#include "dialogs/entry_editor.h"
#include "finder_fixture.h"
#include "model/item_fill.h"
#include "model/item_store.h"
#include "support/drops.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "ui/grid_scroll.h"
#include "ui/tab_strip.h"

namespace {
class EntryEditorTest : public FinderTest {
protected:
    void SetUp() override
    {
        FinderTest::SetUp();
        folder = freshFolder(currentFolder(), "editor_files");
        ASSERT_FALSE(folder.empty());
        ASSERT_TRUE(CreateDirectoryA((folder + "\\one").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryA((folder + "\\two").c_str(), nullptr));
        // tool.txt exists in both folders so that a move can change the folder and keep the name,
        // and renamed.txt lets a second move change the name alone.
        for (const char* file : {"\\one\\tool.txt", "\\two\\tool.txt", "\\two\\renamed.txt"}) {
            ASSERT_TRUE(writeFileBytes(folder + file, "x"));
        }
        addTabs({"Edit"});
    }

    // An entry made the way registration makes one, with a comment, the administrator flag
    // and a custom icon.
    void addMarkedEntry(const std::string& path, const char* directory = nullptr)
    {
        ItemFields fields{};
        fillItemTexts(fields, path.c_str(), "-old", folder.c_str(), 7);
        // Relative starts as a wrong value so that renewing it shows, while the administrator flag
        // has to survive a save. When a directory is given, the entry's icons are cached under it.
        std::strcpy(fields.Relative, "stale");
        std::strcpy(fields.Comment, "before");
        fields.AdminExecute = 1;
        fields.Attribute = FILE_ATTRIBUTE_ARCHIVE;
        ASSERT_GE(addItem(fields, 0, 1, directory), 0);
    }

    std::string folder;
};

// Opens the editor on (tab, index) modeless: the creation parameter is the target.
HWND openEditor(HWND owner, EditorTarget& target)
{
    return CreateDialogParamA(GetModuleHandleA(nullptr), "INFOEDIT_DIALOG", owner, entryEditorProc,
                              reinterpret_cast<LPARAM>(&target));
}

// Member order matters: target is initialised before dialog, because openEditor passes its address
// to the dialog as the creation parameter. The destructor destroys the dialog while target still
// exists.
struct Editor {
    EditorTarget target;
    HWND dialog;
    // Shown, so that a save that ends the dialog is seen to hide it.
    Editor(HWND owner, int32_t tab, int32_t index) : target{tab, index}, dialog(openEditor(owner, target))
    {
        ShowWindow(dialog, SW_SHOWNOACTIVATE);
    }
    ~Editor()
    {
        if (IsWindow(dialog)) {
            DestroyWindow(dialog);
        }
    }
    void set(int id, const std::string& text) const { SetDlgItemTextA(dialog, id, text.c_str()); }
    std::string get(int id) const
    {
        char text[1024] = "";
        GetDlgItemTextA(dialog, id, text, sizeof text);
        return text;
    }
    void press(int id) const { SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
    // EndDialog hides a modeless dialog without destroying it, so a window that still exists may
    // already be closed; visibility has to be checked too.
    bool open() const { return IsWindow(dialog) && IsWindowVisible(dialog); }
};

std::string iconDirectory(int32_t tab, const std::string& path)
{
    char directory[PathCapacity];
    return entryIconDirectory(directory, tab, path.c_str()) ? directory : "";
}

TEST_F(EntryEditorTest, TheFieldsShowTheEntry)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    ASSERT_NE(editor.dialog, nullptr);
    EXPECT_EQ(editor.get(IDC_EDIT_PATH), folder + "\\one\\tool.txt");
    EXPECT_EQ(editor.get(IDC_EDIT_ARGUMENTS), "-old");
    EXPECT_EQ(editor.get(IDC_EDIT_FOLDER), folder);
    EXPECT_EQ(editor.get(IDC_EDIT_COMMENT), "before");
    EXPECT_EQ(editor.get(IDC_EDIT_COUNT), "7");
}

TEST_F(EntryEditorTest, AnotherPathMovesTheCachedIconsAndRenewsNameAndRelativePathKeepingTheRest)
{
    RestoreGlobals restore(ItemIcons);
    installItemIconHooks();
    const std::string first = folder + "\\one\\tool.txt";
    const std::string moved = folder + "\\two\\tool.txt";
    const std::string renamed = folder + "\\two\\renamed.txt";
    addMarkedEntry(first, iconDirectory(0, first).c_str());
    ASSERT_TRUE(hasEntry(iconDirectory(0, first).c_str(), "tool.txt", IconCacheArchive));
    {
        Editor editor(window, 0, 0);
        editor.set(IDC_EDIT_PATH, moved);
        editor.set(IDC_EDIT_COMMENT, "after");
        editor.set(IDC_EDIT_COUNT, "12");
        editor.press(IDC_EDIT_SAVE);
        EXPECT_FALSE(editor.open());
    }
    const ItemRecord* entry = itemAt(0, 0);
    EXPECT_STREQ(entry->FilePath, moved.c_str());
    EXPECT_STREQ(entry->Name, "tool.txt");
    EXPECT_STREQ(entry->Relative, ".\\editor_files\\two\\tool.txt");
    EXPECT_STREQ(entry->Comment, "after");
    EXPECT_EQ(entry->Count, 12u);
    EXPECT_EQ(entry->AdminExecute, 1);
    EXPECT_EQ(entry->UserIcon, 1);
    EXPECT_EQ(entry->Attribute, static_cast<int32_t>(GetFileAttributesA(moved.c_str())));
    for (int archive : {IconCacheArchive, SmallIconCacheArchive}) {
        EXPECT_TRUE(hasEntry(iconDirectory(0, moved).c_str(), "tool.txt", archive)) << archive;
        EXPECT_FALSE(hasEntry(iconDirectory(0, first).c_str(), "tool.txt", archive)) << archive;
    }
    {
        // The second move stays in the same folder, so the cached icon has to change its name
        // within one directory.
        Editor editor(window, 0, 0);
        editor.set(IDC_EDIT_PATH, renamed);
        editor.press(IDC_EDIT_SAVE);
    }
    EXPECT_STREQ(itemAt(0, 0)->Name, "renamed.txt");
    EXPECT_TRUE(hasEntry(iconDirectory(0, renamed).c_str(), "renamed.txt", IconCacheArchive));
    EXPECT_FALSE(hasEntry(iconDirectory(0, renamed).c_str(), "tool.txt", IconCacheArchive));
    // The item store and archives are global, so what was cached here is removed before the next
    // test.
    clearItemStore();
    clearArchive(IconCacheArchive);
    clearArchive(SmallIconCacheArchive);
}

// The folder is checked before anything is written: the refused save leaves the comment at
// "before" although that field was valid. The typed text stays in the dialog, so the second save,
// with an empty folder, stores "changed".
TEST_F(EntryEditorTest, AMissingWorkingFolderGives832AndKeepsTheDialogAnEmptyOneIsAccepted)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    editor.set(IDC_EDIT_FOLDER, folder + "\\nowhere");
    editor.set(IDC_EDIT_COMMENT, "changed");
    editor.press(IDC_EDIT_SAVE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(832));
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_TRUE(editor.open());
    EXPECT_STREQ(itemAt(0, 0)->Comment, "before");

    editor.set(IDC_EDIT_FOLDER, "");
    editor.press(IDC_EDIT_SAVE);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(editor.open());
    EXPECT_STREQ(itemAt(0, 0)->WorkPath, "");
    EXPECT_STREQ(itemAt(0, 0)->Comment, "changed");
}

std::string chosenFile;
// Answers with chosenFile in place of the system's open dialog. The >= keeps room for the
// terminating zero, and FALSE is what a cancelled dialog returns.
BOOL WINAPI chooseFile(OPENFILENAMEA* dialog)
{
    if (chosenFile.size() >= dialog->nMaxFile) {
        return FALSE;
    }
    std::strcpy(dialog->lpstrFile, chosenFile.c_str());
    return TRUE;
}

TEST_F(EntryEditorTest, AParameterFileChosenTwiceAppendsTwoQuotedPathsUntilTheTextIsFull)
{
    RestoreGlobals restore(TestSystemInUse);
    TestSystemInUse.openFileDialog = chooseFile;
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    chosenFile = "C:\\my files\\a.txt";
    editor.press(IDC_EDIT_ARGUMENTS_BROWSE);
    chosenFile = "D:\\";
    editor.press(IDC_EDIT_ARGUMENTS_BROWSE);
    EXPECT_EQ(editor.get(IDC_EDIT_ARGUMENTS), "-old \"C:\\my files\\a.txt\" \"D:\\\\\"");
    EXPECT_TRUE(boxes.empty());

    // 500 characters plus a space, two quotes and the 13 of the path would make 516. That is
    // refused with message 833, and the field keeps its old text instead of taking part of a path.
    editor.set(IDC_EDIT_ARGUMENTS, std::string(500, 'p'));
    chosenFile = "C:\\a\\long.txt";
    editor.press(IDC_EDIT_ARGUMENTS_BROWSE);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(833));
    EXPECT_EQ(editor.get(IDC_EDIT_ARGUMENTS), std::string(500, 'p'));
}

TEST_F(EntryEditorTest, ThePathChosenByBrowsingAlsoGivesTheWorkingFolder)
{
    RestoreGlobals restore(TestSystemInUse);
    TestSystemInUse.openFileDialog = chooseFile;
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    chosenFile = folder + "\\two\\renamed.txt";
    // Browsing replaces the folder field too, with the parent of the chosen file.
    editor.press(IDC_EDIT_PATH_BROWSE);
    EXPECT_EQ(editor.get(IDC_EDIT_PATH), chosenFile);
    EXPECT_EQ(editor.get(IDC_EDIT_FOLDER), folder + "\\two");
}

TEST_F(EntryEditorTest, TypedQuotesAreRefusedInPathAndFolderButNotInTheParameters)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    for (int id : {IDC_EDIT_PATH, IDC_EDIT_FOLDER, IDC_EDIT_ARGUMENTS}) {
        editor.set(id, "ab");
        HWND field = GetDlgItem(editor.dialog, id);
        // The caret is put behind "ab" so that typed characters are added there. The c sent after
        // the quote shows that refusing one character does not block the next.
        SendMessageA(field, EM_SETSEL, 2, 2);
        SendMessageA(field, WM_CHAR, '"', 0);
        SendMessageA(field, WM_CHAR, 'c', 0);
        EXPECT_EQ(editor.get(id), id == IDC_EDIT_ARGUMENTS ? "ab\"c" : "abc") << id;
    }
}

TEST_F(EntryEditorTest, DropsReplaceThePathAppendParametersAndTakeOnlyFoldersAsWorkingFolder)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    auto drop = [&](int id, const std::vector<std::string>& names) {
        SendMessageA(GetDlgItem(editor.dialog, id), WM_DROPFILES, reinterpret_cast<WPARAM>(makeDrop(names)), 0);
    };
    const std::string spaced = folder + "\\two\\a b.txt";
    drop(IDC_EDIT_PATH, {folder + "\\two\\renamed.txt", folder + "\\two\\tool.txt"});
    EXPECT_EQ(editor.get(IDC_EDIT_PATH), folder + "\\two\\renamed.txt");

    drop(IDC_EDIT_ARGUMENTS, {folder + "\\two\\tool.txt", spaced});
    EXPECT_EQ(editor.get(IDC_EDIT_ARGUMENTS), "-old " + folder + "\\two\\tool.txt \"" + spaced + "\"");
    // A file that no longer fits ends the appending; what fitted before it stays.
    editor.set(IDC_EDIT_ARGUMENTS, std::string(490, 'p'));
    // 490 characters and the 9 of the first name with its space make 499; the second would need 36
    // more, 535 in all. The third would need just 9, but is not tried after the refusal.
    drop(IDC_EDIT_ARGUMENTS, {"C:\\x.txt", "C:\\a-name-too-long-for-the-rest.txt", "C:\\y.txt"});
    EXPECT_EQ(editor.get(IDC_EDIT_ARGUMENTS), std::string(490, 'p') + " C:\\x.txt");

    drop(IDC_EDIT_FOLDER, {folder + "\\two\\tool.txt"});
    EXPECT_EQ(editor.get(IDC_EDIT_FOLDER), folder);
    drop(IDC_EDIT_FOLDER, {folder + "\\two"});
    EXPECT_EQ(editor.get(IDC_EDIT_FOLDER), folder + "\\two");
}

TEST_F(EntryEditorTest, CountAndCommentBeyondTheirRangeAreCutOrClamped)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    Editor editor(window, 0, 0);
    std::string wide;
    // Each character takes two bytes in the comment, so 150 of them make 300 bytes, more than the
    // 255 that fit.
    for (int i = 0; i < 150; ++i) {
        wide += "あ";
    }
    editor.set(IDC_EDIT_COMMENT, wide);
    editor.set(IDC_EDIT_COUNT, "99999");
    editor.press(IDC_EDIT_SAVE);
    const ItemRecord* entry = itemAt(0, 0);
    EXPECT_EQ(entry->Count, EditorCountLimit);
    // 255 bytes would end in half a character: 127 whole ones stay.
    EXPECT_EQ(std::string(entry->Comment), wide.substr(0, 254));
}

TEST_F(EntryEditorTest, InViewModeTheEditorRefusesWith869AndChangesNothing)
{
    addMarkedEntry(folder + "\\one\\tool.txt");
    setRunMode(ViewMode);
    EXPECT_EQ(runInfoEditor(window, 0, 0), 7);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "現在Viewモードで動作しています\r\nViewモードでは登録情報の編集は行えません");
    // No entry has index 5, and the call returns the same 7 without a message, so the result alone
    // does not tell the two cases apart.
    EXPECT_EQ(runInfoEditor(window, 0, 5), 7);
    EXPECT_EQ(boxes.size(), 1u);
    clearRunMode(ViewMode);
}

// Reads the editor that command 1029 opens, then cancels it.
std::string editedPath;
// The test's SendMessage does not return while the modal editor is open, so a timer run by the
// dialog's message loop has to deal with it. Until the window is found the callback waits for the
// next tick; then it kills the timer first, so that no later tick repeats the work.
void CALLBACK readAndCancelEditor(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialog = FindWindowA("#32770", "登録情報の編集");
    if (dialog == nullptr) {
        return;
    }
    KillTimer(nullptr, id);
    char path[PathCapacity] = "";
    GetDlgItemTextA(dialog, IDC_EDIT_PATH, path, sizeof path);
    editedPath = path;
    SendMessageA(dialog, WM_COMMAND, IDC_EDIT_CANCEL, 0);
}

TEST_F(EntryEditorTest, Command1029EditsTheSelectedEntry)
{
    wireMainWindow();
    addMarkedEntry(folder + "\\one\\tool.txt");
    addMarkedEntry(folder + "\\two\\renamed.txt");
    selectTab(strip, 0);
    setCursorToEntry(1);
    editedPath.clear();
    // The timer has to be running before the command is sent. The KillTimer after the command
    // covers the case where the editor did not appear.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, readAndCancelEditor);
    SendMessageA(window, WM_COMMAND, 1029, 0);
    KillTimer(nullptr, timer);
    EXPECT_EQ(editedPath, folder + "\\two\\renamed.txt");
    EXPECT_STREQ(itemAt(0, 1)->Comment, "before");
    EXPECT_FALSE(hasRunMode(ModalDialogOpen));
}
}
