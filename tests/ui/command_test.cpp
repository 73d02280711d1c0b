/*
 * Sends commands and keys to the main window and checks where each one ends up: in a handler from
 * a command table, in a setting, at the tab strip or at the popup launcher. Handlers and dialogs
 * are watched through file-level variables, which a test clears before use. Commands sent directly
 * are checked at once, while posted messages are taken from the queue with takePosted, and modal
 * dialogs are closed by a timer that runs inside their own message loop. Further tests build the
 * main and context menus and read back the state of their items.
 */
#include "window_fixture.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "app/main_commands.h"
#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/restore_globals.h"
#include "ui/command.h"
#include "ui/context_menu.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "win/program_windows.h"

namespace {
using CommandTest = WindowTest;

bool commandSawFlag = false;
int commandCalls = 0;
// Stands in for a real handler and samples the run mode during the call, since the flag is gone
// again once dispatchCommand returns.
void recordSearch(HWND)
{
    ++commandCalls;
    commandSawFlag = hasRunMode(CommandInProgress);
}

std::vector<WPARAM> popupCommands;
void recordPopup(HWND, WORD command) { popupCommands.push_back(command); }

// The popup launcher's entry items, as the program puts them before the window's menus.
HMENU twoEntryItems()
{
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 4096, "entry one");
    AppendMenuA(menu, MF_STRING, 4097, "entry two");
    return menu;
}

// Closes the next dialog that opens on the thread (a command's modal dialog), noting its
// caption and that the window's command was still running.
std::string dialogCaption;
bool dialogSawCommandFlag = false;
// Runs as a timer callback, so it also fires inside a modal dialog's own loop. "#32770" is the
// window class of standard dialogs; any other active window leaves the timer running for another
// try.
void CALLBACK closeDialog(HWND, UINT, UINT_PTR timer, DWORD)
{
    HWND dialog = GetActiveWindow();
    char caption[256] = "";
    if (dialog == nullptr || dialog == MainWindow || !GetClassNameA(dialog, caption, sizeof caption) ||
        lstrcmpA(caption, "#32770") != 0) {
        return;  // not yet open: the timer comes again
    }
    // The timer ends before the caption is taken, so one dialog is noted and closed once.
    KillTimer(nullptr, timer);
    GetWindowTextA(dialog, caption, sizeof caption);
    dialogCaption = caption;
    dialogSawCommandFlag = hasRunMode(CommandInProgress);
    // Posted, not sent, so this callback returns before the dialog starts to close.
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
}

// Runs a command that opens a modal dialog and closes the dialog; its caption ("" when
// none opened within the deadline).
std::string captionOfCommandDialog(HWND window, WPARAM command)
{
    dialogCaption.clear();
    dialogSawCommandFlag = false;
    // Without a window the system chooses the timer id, and the callback gets that same id to end
    // the timer with. It tries every 100 ms.
    UINT_PTR timer = SetTimer(nullptr, 0, 100, closeDialog);
    // The dialog's own loop runs the timer; a dialog that never opens ends the wait.
    PostMessageA(window, WM_COMMAND, command, 0);
    // Twenty seconds at most. While a dialog is open the inner DispatchMessageA call does not
    // return, so the caption is already set when the loop condition is tested again.
    DWORD deadline = GetTickCount() + 20000;
    MSG message;
    while (dialogCaption.empty() && GetTickCount() < deadline) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
    // Needed when no dialog came up, as the timer would otherwise fire into a later test. If
    // closeDialog has already ended it, this call merely fails.
    KillTimer(nullptr, timer);
    return dialogCaption;
}

std::string itemText(HMENU menu, int position)
{
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST_F(CommandTest, TheWindowsAndTheProgramsTablesHoldTheFortySevenCommandsOnce)
{
    // These are the 47 ids of the name; 1085 is added below, so the two tables together must hold
    // 48 entries.
    const WORD expected[] = {16, 18, 21, 22, 23, 24, 27, 28, 32, 33, 37, 34, 35, 36, 40, 41,
                             1055, 1025, 1026, 1048, 1027, 1029, 1049, 1050, 1054, 1051, 1052, 1053,
                             1028, 1034, 1030, 1031, 1032, 1033, 1041, 1042, 1043, 1044, 1045, 1046,
                             1036, 1037, 1038, 1090, 1091, 1056, 1057};
    std::vector<WORD> held;
    for (const CommandEntry& entry : MainCommandTable) {
        held.push_back(entry.Id);
        EXPECT_NE(entry.Handler, nullptr) << entry.Id;
    }
    for (const CommandEntry& entry : ProgramCommandTable) {
        held.push_back(entry.Id);
        EXPECT_NE(entry.Handler, nullptr) << entry.Id;
    }
    // The tab background left the strip's range for the program's table.
    std::vector<WORD> wanted(std::begin(expected), std::end(expected));
    wanted.push_back(1085);
    // Sorting both lists makes the order within and between the tables irrelevant, and it puts
    // equal ids side by side for the duplicate check.
    std::sort(held.begin(), held.end());
    std::sort(wanted.begin(), wanted.end());
    EXPECT_EQ(held, wanted);
    EXPECT_EQ(std::adjacent_find(held.begin(), held.end()), held.end()) << "an id in both tables";
}

TEST_F(CommandTest, ProgramTableCommandRunsWithCommandInProgressAndEndsWithTheEndMessage)
{
    RestoreGlobals restore(ProgramCommandsInUse);
    // Static because ProgramCommandsInUse takes the array's address with a count of one. The table
    // has no handler for other commands.
    static const CommandEntry searchOnly[] = {{32, recordSearch}};
    ProgramCommandsInUse = {searchOnly, 1, nullptr};
    commandCalls = 0;
    dispatchCommand(window, 32, 0);
    EXPECT_EQ(commandCalls, 1);
    EXPECT_TRUE(commandSawFlag);
    EXPECT_FALSE(hasRunMode(CommandInProgress));
    // 0x8007 is the message the dispatch posts to the window after a command from the program's
    // table.
    EXPECT_TRUE(takePosted(window, 0x8007));
}

TEST_F(CommandTest, ProgramCommandsReachTheirSubsystemsWithoutMessage901)
{
    wireMainWindow();
    // A known start value, so the first command must give 1 and the second must switch back to 0.
    InfoSettings.TopMost = 0;
    dispatchCommand(window, 1036, 0);
    EXPECT_EQ(InfoSettings.TopMost, 1) << "the window states' top-most switch";
    dispatchCommand(window, 1036, 0);
    EXPECT_EQ(InfoSettings.TopMost, 0);
    // A dialog command opens its dialog while the command runs.
    EXPECT_EQ(captionOfCommandDialog(window, 41), "バージョン情報");
    EXPECT_TRUE(dialogSawCommandFlag);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandTest, StatusBarCommandsSwitchTheSettingWithoutTheTable)
{
    InfoSettings.StatusBarShow = 1;
    dispatchCommand(window, 1088, 0);
    EXPECT_EQ(InfoSettings.StatusBarShow, 0);
    dispatchCommand(window, 1087, 0);
    EXPECT_EQ(InfoSettings.StatusBarShow, 1);
    // These two ids are handled by the window itself, so the end message that follows table
    // commands must not appear.
    EXPECT_FALSE(takePosted(window, 0x8007));
}

TEST_F(CommandTest, TabCommandsArePostedOnToTheStrip)
{
    // Ten ids, 1075 to 1084. The next one, 1085, is a program table command and is not passed to
    // the strip.
    for (WPARAM command = 1075; command <= 1084; ++command) {
        dispatchCommand(window, command, 0);
        MSG message;
        ASSERT_TRUE(takePosted(strip, WM_COMMAND, &message)) << command;
        EXPECT_EQ(LOWORD(message.wParam), command);
    }
}

TEST_F(CommandTest, UnknownCommandsGoToThePopupLauncher)
{
    popupCommands.clear();
    RestoreGlobals restore(ProgramCommandsInUse);
    ProgramCommandsInUse = programCommands();
    // Only the fallback is replaced and the program's own table stays, so an id arrives in
    // recordPopup only if no table entry took it. Neither 4100 nor 1064 is in the tables.
    ProgramCommandsInUse.otherCommand = recordPopup;
    dispatchCommand(window, 4100, 0);
    dispatchCommand(window, 1064, 0);
    EXPECT_EQ(popupCommands, (std::vector<WPARAM>{4100, 1064}));
    EXPECT_TRUE(takePosted(window, 0x8007));
}

TEST_F(CommandTest, SortCommandsSetTheSortAndMoveTheRadioMark)
{
    addTabs({"Main"});
    struct Case {
        WPARAM command;
        int sort;
    } cases[] = {{22, 2}, {21, 1}, {24, 0}, {23, 3}};
    // Ids 21, 22 and 23 stand for sorts 1, 2 and 3, but 24 stands for 0. After each command all
    // four items are read, so a mark left on the earlier item would show.
    for (const Case& c : cases) {
        dispatchCommand(window, c.command, 0);
        EXPECT_EQ(InfoSettings.Sort, c.sort);
        for (UINT item : {21u, 22u, 23u, 24u}) {
            bool checked = (GetMenuState(MainChildren.MenuBar, item, MF_BYCOMMAND) & MF_CHECKED) != 0;
            EXPECT_EQ(checked, item == c.command) << c.command << " item " << item;
        }
    }
}

TEST_F(CommandTest, HelpWithoutItsFileShowsMessage848)
{
    char folder[MAX_PATH];
    GetCurrentDirectoryA(sizeof folder, folder);
    // A relative name, so it is removed from the current directory; a help file left there would
    // keep the message from appearing.
    DeleteFileA("Zelk.chm");
    dispatchCommand(window, 40, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(848));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
}

TEST_F(CommandTest, NextAndPreviousTabKeysStopAtTheEnds)
{
    addTabs({"One", "Two", "Three"});
    selectTab(strip, 0);
    // With the first tab selected, both keys for "previous" must change nothing. Later three N
    // presses go 0, 1, 2 and stay at 2, so the selection does not wrap round at either end.
    SendMessageA(window, WM_KEYDOWN, 'P', 0);
    SendMessageA(window, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(current(), 0);
    SendMessageA(window, WM_KEYDOWN, 'N', 0);
    EXPECT_EQ(current(), 1);
    SendMessageA(window, WM_KEYDOWN, 'N', 0);
    SendMessageA(window, WM_KEYDOWN, 'N', 0);
    EXPECT_EQ(current(), 2);
    SendMessageA(window, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(current(), 1);
}

TEST_F(CommandTest, PlusAndMinusChangeTheSelectedCountButNeverBelowZero)
{
    addTabs({"Main"});
    selectTab(strip, 0);
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, "C:\\nowhere\\one.exe");
    fields.Count = 1;
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    InfoSettings.Sort = 0;
    // Both plus keys count: 1 becomes 2, then 3. Five minus presses give 2, 1, 0, 0, 0, as the
    // unsigned count must not wrap below zero, and the other minus key is held to the same rule.
    SendMessageA(window, WM_KEYDOWN, VK_ADD, 0);
    SendMessageA(window, WM_KEYDOWN, VK_OEM_PLUS, 0);
    EXPECT_EQ(itemAt(0, 0)->Count, 3u);
    for (int i = 0; i < 5; ++i) {
        SendMessageA(window, WM_KEYDOWN, VK_SUBTRACT, 0);
    }
    EXPECT_EQ(itemAt(0, 0)->Count, 0u);
    SendMessageA(window, WM_KEYDOWN, VK_OEM_MINUS, 0);
    EXPECT_EQ(itemAt(0, 0)->Count, 0u);
}

// Shift as the keyboard's own state (the window's keys read it that way).
void holdShift(bool down)
{
    // Changes the calling thread's key table, not the real keyboard. The high bit 0x80 means down;
    // the current state is read first so that the other keys keep theirs.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = down ? 0x80 : 0;
    keys[VK_LSHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

TEST_F(CommandTest, KeysPostTheirCommandsToTheOneDispatch)
{
    // The same letter can mean two things: P alone selects the previous tab, Shift+P posts 34.
    // Command 1028 is reached by two keys, Delete and Shift+D.
    struct Case {
        bool shift;
        WPARAM key;
        WPARAM command;
    } cases[] = {{false, VK_F2, 36},  {false, VK_F1, 40},  {false, VK_DELETE, 1028}, {true, 'O', 27},
                 {true, 'F', 32},     {true, 'I', 33},     {true, 'P', 34},         {true, 'E', 37},
                 {true, VK_SPACE, 35}, {true, 'B', 1085},  {true, 'T', 1036},       {true, 'M', 1037},
                 {true, 'R', 1038},   {true, 'D', 1028},   {true, 'C', 16}};
    for (const Case& c : cases) {
        holdShift(c.shift);
        SendMessageA(window, WM_KEYDOWN, c.key, 0);
        // Released before the assertion, which leaves the test when it fails and would otherwise
        // leave Shift held for the tests that follow.
        holdShift(false);
        MSG message;
        ASSERT_TRUE(takePosted(window, WM_COMMAND, &message)) << c.key;
        EXPECT_EQ(message.wParam, c.command) << c.key;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(CommandTest, MainMenuGreysItsModalItemsWhileADialogIsOpen)
{
    HMENU menu = buildMainMenu();
    EXPECT_EQ(GetMenuState(menu, 16, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(itemText(menu, GetMenuItemCount(menu) - 1), "ランチャーを終了");
    DestroyMenu(menu);

    // The menu is built anew after the mode is set, because the items get their grey state while
    // it is built.
    setRunMode(ModalDialogOpen);
    menu = buildMainMenu();
    for (UINT id : {16u, 27u, 32u, 33u, 21u, 22u, 23u, 24u, 41u}) {
        EXPECT_NE(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    }
    // GetMenuState gives -1, with every bit set, for an id that does not exist, so this comparison
    // also proves that the items are in the menu.
    for (UINT id : {34u, 35u, 36u, 37u, 40u, 18u}) {
        EXPECT_EQ(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    }
    DestroyMenu(menu);
}

TEST_F(CommandTest, ContextMenuExistsOnlyWithPopupMenuEntries)
{
    addTabs({"Main"});
    // Neither a null menu nor an empty one yields a context menu, so a caller must be ready for
    // null.
    EXPECT_EQ(buildGridContextMenu(nullptr), nullptr);
    EXPECT_EQ(buildGridContextMenu(CreatePopupMenu()), nullptr) << "an empty list";

    InfoSettings.TopMost = 1;
    HMENU menu = buildGridContextMenu(twoEntryItems());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemID(menu, 0), 4096u);
    EXPECT_EQ(GetMenuItemID(menu, 1), 4097u);
    int count = GetMenuItemCount(menu);
    // The entry items open the menu and the main menu hangs as a submenu on the last item, which
    // is why it is looked up from the end.
    HMENU mainMenu = GetSubMenu(menu, count - 1);
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_NE(GetMenuState(mainMenu, 18, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(menu, 1036, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_NE(GetMenuState(menu, 1041, MF_BYCOMMAND) & MF_CHECKED, 0u);  // style 0
    DestroyMenu(menu);
}
}

namespace {
// The running test program is a file that is sure to exist, so commands which need a real file can
// be tried on it.
std::string ownPath()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}
}

TEST_F(CommandTest, SignatureCommandChecksTheEntryUnderTheCursor)
{
    wireMainWindow();
    addTabs({"Main"});
    selectTab(strip, 0);
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, ownPath().c_str());
    lstrcpyA(fields.Name, "tests");
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    // Drops whatever the setup may have shown, so the single box expected below comes from the
    // command.
    boxes.clear();
    dispatchCommand(window, 1057, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // The test program is not signed.
    EXPECT_NE(boxes[0].text.find(stringText(894).substr(4)), std::string::npos) << boxes[0].text;
}

TEST_F(CommandTest, EntryEditorCommandOpensTheEditorOnTheCursorEntry)
{
    wireMainWindow();
    addTabs({"Main"});
    selectTab(strip, 0);
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, ownPath().c_str());
    // The first entry of the selected tab lies under the grid's cursor, and that is the entry the
    // command works on.
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    boxes.clear();
    EXPECT_EQ(captionOfCommandDialog(window, 1029), "登録情報の編集");
    EXPECT_TRUE(boxes.empty()) << "no command says it is not available";
}
