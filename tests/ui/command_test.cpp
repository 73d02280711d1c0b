#include "window_fixture.h"

#include <commctrl.h>

#include <vector>

#include "app/window_wiring.h"
#include "base/run_mode.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "ui/command.h"
#include "ui/context_menu.h"
#include "ui/grid_layout.h"
#include "ui/main_window.h"
#include "ui/tab_strip.h"
#include "ui/window_parts.h"

namespace {
using CommandTest = WindowTest;

bool commandSawFlag = false;
int commandCalls = 0;
void recordSearch(HWND)
{
    ++commandCalls;
    commandSawFlag = hasRunMode(CommandInProgress);
}

std::vector<WPARAM> popupCommands;
void recordPopup(HWND, WPARAM command) { popupCommands.push_back(command); }

int entryItems = 0;
int appendTwoEntries(HMENU menu)
{
    AppendMenuA(menu, MF_STRING, 4096, "entry one");
    AppendMenuA(menu, MF_STRING, 4097, "entry two");
    return entryItems = 2;
}

std::string itemText(HMENU menu, int position)
{
    char text[256] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST_F(CommandTest, CommandTableHoldsTheFortySevenRowsInTheirSearchOrder)
{
    const WORD expected[] = {16, 18, 21, 22, 23, 24, 27, 28, 32, 33, 37, 34, 35, 36, 40, 41,
                             1055, 1025, 1026, 1048, 1027, 1029, 1049, 1050, 1054, 1051, 1052, 1053,
                             1028, 1034, 1030, 1031, 1032, 1033, 1041, 1042, 1043, 1044, 1045, 1046,
                             1036, 1037, 1038, 1090, 1091, 1056, 1057};
    ASSERT_EQ(sizeof expected / sizeof expected[0], MainCommandCount);
    for (size_t i = 0; i < MainCommandCount; ++i) {
        EXPECT_EQ(MainCommandTable[i].Id, expected[i]) << i;
        EXPECT_NE(MainCommandTable[i].Handler, nullptr) << i;
    }
}

TEST_F(CommandTest, TableCommandRunsWithCommandInProgressAndEndsWithTheEndMessage)
{
    WindowParts.openSearch = recordSearch;
    commandCalls = 0;
    dispatchCommand(window, 32, 0);
    EXPECT_EQ(commandCalls, 1);
    EXPECT_TRUE(commandSawFlag);
    EXPECT_FALSE(hasRunMode(CommandInProgress));
    EXPECT_TRUE(takePosted(window, 0x8007));
}

TEST_F(CommandTest, CommandsOfMissingPartsSayTheyAreNotAvailableYet)
{
    for (WPARAM command : {27, 32, 33, 34, 35, 36, 37, 41, 1025, 1028, 1036, 1090}) {
        boxes.clear();
        dispatchCommand(window, command, 0);
        ASSERT_EQ(boxes.size(), 1u) << command;
        EXPECT_EQ(boxes[0].text, stringText(901)) << command;
        EXPECT_FALSE(boxes[0].text.empty());
        EXPECT_EQ(boxes[0].caption, stringText(769));
    }
}

TEST_F(CommandTest, StatusBarCommandsSwitchTheSettingWithoutTheTable)
{
    InfoSettings.StatusBarShow = 1;
    dispatchCommand(window, 1088, 0);
    EXPECT_EQ(InfoSettings.StatusBarShow, 0);
    dispatchCommand(window, 1087, 0);
    EXPECT_EQ(InfoSettings.StatusBarShow, 1);
    EXPECT_FALSE(takePosted(window, 0x8007));
}

TEST_F(CommandTest, TabCommandsArePostedOnToTheStrip)
{
    for (WPARAM command = 1075; command <= 1085; ++command) {
        dispatchCommand(window, command, 0);
        MSG message;
        ASSERT_TRUE(takePosted(strip, WM_COMMAND, &message)) << command;
        EXPECT_EQ(LOWORD(message.wParam), command);
    }
}

TEST_F(CommandTest, UnknownCommandsGoToThePopupLauncher)
{
    popupCommands.clear();
    WindowParts.onPopupCommand = recordPopup;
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

TEST_F(CommandTest, KeysOfMissingPartsSayTheyAreNotAvailableYet)
{
    SendMessageA(window, WM_KEYDOWN, VK_F2, 0);  // posts command 36
    pump();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, stringText(901));
}

TEST_F(CommandTest, MainMenuGreysItsModalItemsWhileADialogIsOpen)
{
    HMENU menu = buildMainMenu();
    EXPECT_EQ(GetMenuState(menu, 16, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(itemText(menu, GetMenuItemCount(menu) - 1), "ランチャーを終了");
    DestroyMenu(menu);

    setRunMode(ModalDialogOpen);
    menu = buildMainMenu();
    for (UINT id : {16u, 27u, 32u, 33u, 21u, 22u, 23u, 24u, 41u}) {
        EXPECT_NE(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    }
    for (UINT id : {34u, 35u, 36u, 37u, 40u, 18u}) {
        EXPECT_EQ(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED, 0u) << id;
    }
    DestroyMenu(menu);
}

TEST_F(CommandTest, ContextMenuExistsOnlyWithPopupMenuEntries)
{
    addTabs({"Main"});
    EXPECT_EQ(buildGridContextMenu(), nullptr);

    WindowParts.appendEntryCommands = appendTwoEntries;
    InfoSettings.TopMost = 1;
    HMENU menu = buildGridContextMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemID(menu, 0), 4096u);
    EXPECT_EQ(GetMenuItemID(menu, 1), 4097u);
    int count = GetMenuItemCount(menu);
    HMENU mainMenu = GetSubMenu(menu, count - 1);
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_NE(GetMenuState(mainMenu, 18, MF_BYCOMMAND), static_cast<UINT>(-1));
    EXPECT_NE(GetMenuState(menu, 1036, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_NE(GetMenuState(menu, 1041, MF_BYCOMMAND) & MF_CHECKED, 0u);  // style 0
    DestroyMenu(menu);
}
}

namespace {
std::string ownPath()
{
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}
}

TEST_F(CommandTest, SignatureCommandChecksTheEntryUnderTheCursor)
{
    installWindowParts();
    addTabs({"Main"});
    selectTab(strip, 0);
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, ownPath().c_str());
    lstrcpyA(fields.Name, "tests");
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    boxes.clear();
    dispatchCommand(window, 1057, 0);
    ASSERT_EQ(boxes.size(), 1u);
    // The test program is not signed.
    EXPECT_NE(boxes[0].text.find(stringText(894).substr(4)), std::string::npos) << boxes[0].text;
}

TEST_F(CommandTest, EntryCommandsNoPartHasTakenStillSayTheyAreNotAvailable)
{
    installWindowParts();
    addTabs({"Main"});
    selectTab(strip, 0);
    ItemFields fields = {};
    lstrcpyA(fields.FilePath, ownPath().c_str());
    ASSERT_EQ(addItem(fields, 0, 0, nullptr), 0);
    for (WPARAM command : {1029, 1052}) {
        boxes.clear();
        dispatchCommand(window, command, 0);
        ASSERT_EQ(boxes.size(), 1u) << command;
        EXPECT_EQ(boxes[0].text, stringText(901)) << command;
    }
}
