/*
 * Runs the folder chooser without a real dialog by putting scriptedBrowser into TestSystemInUse. A
 * test sets Script.answer, calls browseForFolder and then compares the path buffer with what
 * Script recorded. In between, scriptedBrowser notes the request and runs the start-up callback on
 * a window whose procedure, recordSelection, catches the initial selection. Script is shared by
 * all of them and is emptied in SetUp, so an answer has to be set after that.
 */
#include "win/folder_browser.h"
#include "support/restore_globals.h"
#include "support/test_files.h"
#include "support/test_system.h"

#include <gtest/gtest.h>
#include <shlobj.h>

#include <cstring>
#include <string>

namespace {

// What the stand-in browser saw and what it answers.
struct BrowserScript {
    std::string title;
    UINT flags = 0;
    bool shown = false;
    std::string selected;  // the path the browser was told to select at start
    int selections = 0;
    // Null plays a cancelled dialog.
    LPITEMIDLIST answer = nullptr;
};
BrowserScript Script;

LRESULT CALLBACK recordSelection(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // TRUE in wParam means that lParam is a path string; with FALSE it would be an item list and
    // could not be read as text.
    if (message == BFFM_SETSELECTIONA && wParam == TRUE) {
        Script.selected = reinterpret_cast<const char*>(lParam);
        ++Script.selections;
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Plays the browser: records the request, runs its start-up callback on a window of its own
// and answers the scripted item list.
LPITEMIDLIST scriptedBrowser(BROWSEINFOA* info)
{
    Script.shown = true;
    Script.title = info->lpszTitle != nullptr ? info->lpszTitle : "";
    Script.flags = info->ulFlags;
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = recordSelection;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "FolderBrowserStandIn";
    // From the second call on this fails because the class already exists, and CreateWindowA
    // simply uses the registered one.
    RegisterClassA(&windowClass);
    HWND browser = CreateWindowA("FolderBrowserStandIn", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                                 windowClass.hInstance, nullptr);
    if (info->lpfn != nullptr) {
        // The window must still exist here, as the callback sends its selection to it.
        info->lpfn(browser, BFFM_INITIALIZED, 0, info->lParam);
    }
    DestroyWindow(browser);
    return Script.answer;
}

LPITEMIDLIST itemListOf(const std::string& folder)
{
    // Gives null for a path that does not exist, so the folder has to be created first.
    return ILCreateFromPathA(folder.c_str());
}

struct FolderBrowserTest : ::testing::Test {
    RestoreGlobals<TestSystem> restore{TestSystemInUse};
    std::string root;

    void SetUp() override
    {
        Script = BrowserScript{};
        TestSystemInUse.browseForFolder = scriptedBrowser;
        root = freshFolder(currentFolder(), "browse_root");
        ASSERT_FALSE(root.empty());
        ASSERT_TRUE(CreateDirectoryA((root + "\\chosen").c_str(), nullptr));
        // Lets a test put a variable into the field and see whether it is expanded before the
        // browser gets it.
        _putenv_s("ZELK_BROWSE_ROOT", root.c_str());
    }
    void TearDown() override
    {
        // An empty value removes the variable from the environment.
        _putenv_s("ZELK_BROWSE_ROOT", "");
        removeTree(root);
    }
};

}

TEST_F(FolderBrowserTest, OpensOnTheExpandedFieldAndTakesTheChoice)
{
    Script.answer = itemListOf(root + "\\chosen");
    ASSERT_NE(Script.answer, nullptr);
    char path[FolderBrowserPathSize] = "%ZELK_BROWSE_ROOT%";

    EXPECT_TRUE(browseForFolder(nullptr, "同期を取るディレクトリを選択して下さい", path));

    EXPECT_EQ(Script.title, "同期を取るディレクトリを選択して下さい");
    EXPECT_EQ(Script.flags, UINT(BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS));
    EXPECT_EQ(Script.selections, 1);
    EXPECT_EQ(Script.selected, root);
    EXPECT_STREQ(path, (root + "\\chosen").c_str());
}

TEST_F(FolderBrowserTest, EmptyFieldOpensWithoutSelecting)
{
    Script.answer = itemListOf(root);
    char path[FolderBrowserPathSize] = "";

    EXPECT_TRUE(browseForFolder(nullptr, "t", path));

    EXPECT_EQ(Script.selections, 0);
    EXPECT_STREQ(path, root.c_str());
}

// Both ways of getting no path, a null answer and an item list without one, must return false and
// leave the buffer as it was.
TEST_F(FolderBrowserTest, CancelOrAFolderWithoutPathKeepsTheField)
{
    char path[FolderBrowserPathSize] = "C:\\kept";
    EXPECT_FALSE(browseForFolder(nullptr, "t", path));
    EXPECT_TRUE(Script.shown);
    EXPECT_STREQ(path, "C:\\kept");

    // "My Computer" is a shell folder with no file-system path.
    Script = BrowserScript{};
    // Script was just reset, so shown proves that this second call reached the browser too.
    ASSERT_EQ(SHGetSpecialFolderLocation(nullptr, CSIDL_DRIVES, &Script.answer), S_OK);
    EXPECT_FALSE(browseForFolder(nullptr, "t", path));
    EXPECT_TRUE(Script.shown);
    EXPECT_STREQ(path, "C:\\kept");
}

TEST_F(FolderBrowserTest, UnterminatedFieldIsReadWithinItsBuffer)
{
    Script.answer = nullptr;
    char path[FolderBrowserPathSize];
    // Fills the whole buffer and leaves no terminator, so a read that relied on one would run past
    // the end.
    std::memset(path, 'a', sizeof path);

    EXPECT_FALSE(browseForFolder(nullptr, "t", path));

    // One byte less than the buffer, as the last place is kept for the terminator.
    EXPECT_EQ(Script.selected.size(), FolderBrowserPathSize - 1);
}
