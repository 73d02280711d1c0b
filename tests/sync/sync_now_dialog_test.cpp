/*
 * Drives the one-off sync dialog from its fields to the entries it registers, and calls the
 * exploring code directly where no dialog is needed. A DialogScript is built before each modal
 * call and supplies the button presses, because the call does not return until the dialog closes.
 * boxAnswer decides the confirmation boxes in the same way. The progress dialog is named
 * separately as allowed, so it does not count as unexpected. Results are read from the tab's
 * entries and the recorded boxes.
 */
#include "sync_dialogs_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../../src/resources/dialogs_sync_ids.h"
#include "dialog_script.h"
#include "model/item_store.h"
#include "settings/settings_tables.h"
#include "support/tab_paths.h"
#include "support/test_files.h"
#include "sync/explore_run.h"
#include "sync/sync_now_dialog.h"
#include "sync/sync_settings_dialog.h"
#include "ui/registration.h"
#include "ui/tab_strip.h"
#include "ui/tab_strip_proc.h"

namespace {
using SyncNowDialogTest = SyncDialogsTest;

// The order in which a folder is listed is not part of what is tested, so both sides of a
// comparison are sorted.
std::vector<std::string> sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Presses "登録を行う" with the fields as they are.
DialogStep pressRun()
{
    return {SyncNowTitle, [](HWND dialog) { pressButton(dialog, IDC_SYNC_RUN); }};
}

// The step runs later, inside the modal call, so the vector behind asked must outlive the script.
DialogStep answerQuestion(int button, std::vector<std::string>* asked = nullptr)
{
    return {QuestionTitle, [button, asked](HWND dialog) {
                if (asked != nullptr) {
                    asked->push_back(fieldText(dialog, IDC_SYNC_QUESTION_NAME));
                }
                pressButton(dialog, button);
            }};
}

TEST_F(SyncNowDialogTest, FieldsShowTheTabsBlockWithEveryModeItsOwnButton)
{
    addTabs({"Main"});
    const int buttons[] = {IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_REFUSE, IDC_SYNC_MODE_ASK, IDC_SYNC_MODE_NONE};
    // -1 and 4 lie just outside the valid modes 0 to 3 and must show the "none" button, as 3 does.
    for (int32_t mode = -1; mode <= 4; ++mode) {
        setBlock(0, folder, 4, "exe;", "tmp", mode);
        int shown = 0;
        std::string path;
        DialogScript script({{SyncNowTitle, [&](HWND dialog) {
                                  for (int button : buttons) {
                                      // Keeps the last checked button of the list; 0 remains if
                                      // none is checked.
                                      shown = isChecked(dialog, button) ? button : shown;
                                  }
                                  path = fieldText(dialog, IDC_SYNC_PATH);
                                  pressButton(dialog, IDC_SYNC_CANCEL);
                              }}});
        EXPECT_EQ(runSyncNowDialog(window), SyncDialogCancelled);
        EXPECT_EQ(shown, mode >= 0 && mode <= 3 ? buttons[mode] : IDC_SYNC_MODE_NONE) << mode;
        EXPECT_EQ(path, folder);
    }
}

TEST_F(SyncNowDialogTest, LoadRefillsFromTheTabAndSaveAsksBeforeWritingTheBlock)
{
    addTabs({"Main"});
    setBlock(0, folder, 1, "exe;", "", 3);
    TabRecords[0].TabSyncUseDefault = 0;
    std::string reloaded;
    boxAnswer = IDNO;
    DialogScript script({{SyncNowTitle, [&](HWND dialog) {
                              setField(dialog, IDC_SYNC_EXTENSION, "bat;");
                              checkRadio(dialog, IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_NONE, IDC_SYNC_MODE_ASK);
                              // Sent, so the box has been answered and the block can be checked on
                              // the next line.
                              SendMessageA(dialog, WM_COMMAND, IDC_SYNC_SAVE_BASE, 0);  // answered No
                              EXPECT_STREQ(TabRecords[0].Sync.TabSyncExtension, "exe;");
                              SendMessageA(dialog, WM_COMMAND, IDC_SYNC_LOAD_BASE, 0);
                              reloaded = fieldText(dialog, IDC_SYNC_EXTENSION);
                              setField(dialog, IDC_SYNC_EXTENSION, "cmd;");
                              checkRadio(dialog, IDC_SYNC_MODE_ONLY, IDC_SYNC_MODE_NONE, IDC_SYNC_MODE_ASK);
                              // The answer is switched while the dialog is open, so the same
                              // command now goes through.
                              boxAnswer = IDYES;
                              SendMessageA(dialog, WM_COMMAND, IDC_SYNC_SAVE_BASE, 0);
                              pressButton(dialog, IDC_SYNC_CANCEL);
                          }}});
    EXPECT_EQ(runSyncNowDialog(window), SyncDialogCancelled);
    EXPECT_EQ(reloaded, "exe;");
    EXPECT_STREQ(TabRecords[0].Sync.TabSyncExtension, "cmd;");
    EXPECT_EQ(TabRecords[0].Sync.TabSyncFilterMode, 2);  // the one-off dialog keeps asking
    EXPECT_EQ(TabRecords[0].TabSyncUseDefault, 0);
    // Two boxes for two saves: loading replaces the edited fields without asking.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, stringText(801));
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

TEST_F(SyncNowDialogTest, EmptyPathClosesDoingNothingAndAMissingOneGives796)
{
    addTabs({"Main"});
    setBlock(0, "", 0, "exe;", "", 3);
    DialogScript empty({pressRun()});
    // An empty path still ends with the "saved" result, though no box appears and nothing is
    // explored.
    EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
    EXPECT_TRUE(boxes.empty());

    setBlock(0, folder + "\\missing", 0, "exe;", "", 3);
    bool stayedOpen = false;
    // The second step has the same title and can run only if the dialog is still open after the
    // refused path.
    DialogScript missing({pressRun(), {SyncNowTitle, [&](HWND dialog) {
                                           stayedOpen = true;
                                           pressButton(dialog, IDC_SYNC_CANCEL);
                                       }}});
    EXPECT_EQ(runSyncNowDialog(window), SyncDialogCancelled);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{stringText(796)});
    EXPECT_EQ(itemCount(0), 0);
}

// With depth 2, a.exe is at level 1 and one\b.EXE at level 2, while one\two\c.exe at level 3 is
// left out. The upper-case extension still matches "exe;", and readme.txt and noext do not. Mode 1
// refuses names containing "zz", which none of these do.
TEST_F(SyncNowDialogTest, RunAsksWithTheSettingsThenRegistersTheTreeToItsDepth)
{
    makeFile("a.exe");
    makeFile("readme.txt");
    makeFile("noext");
    makeFile("one\\b.EXE");
    makeFile("one\\two\\c.exe");
    addTabs({"Main"});
    setBlock(0, folder, 2, "exe;", "zz", 1);
    boxAnswer = IDNO;
    bool stayedOpen = false;
    DialogScript refused({pressRun(), {SyncNowTitle, [&](HWND dialog) {
                                           stayedOpen = true;
                                           // The first run was answered No and left the dialog
                                           // open; this lets the second press of the same button
                                           // start the exploring.
                                           boxAnswer = IDYES;
                                           pressButton(dialog, IDC_SYNC_RUN);
                                       }}},
                         {ProgressTitle});
    EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(refused.unexpected().empty());
    ASSERT_EQ(boxes.size(), 2u);
    char expected[2048];
    // The question repeats the settings about to be used: path, depth, extensions, filter and the
    // text for the mode.
    std::snprintf(expected, sizeof expected, stringText(800).c_str(), folder.c_str(), 2, "exe;", "zz",
                  stringText(810).c_str());
    EXPECT_EQ(boxes[0].text, expected);
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(sorted(tabPaths(0)), sorted({folder + "\\a.exe", folder + "\\one\\b.EXE"}));
}

TEST_F(SyncNowDialogTest, PathsTheTabHoldsAreNeverAddedAgainWhateverAddMultiFileSays)
{
    makeFile("a.exe");
    makeFile("b.exe");
    addTabs({"Main"});
    setBlock(0, folder, 0, "exe;", "", 3);
    InfoSettings.AddMultiFile = 0;  // plain registration would take a second a.exe
    // Registered in upper case while the file on disk is a.exe, so the duplicate check has to
    // ignore case to find it.
    ASSERT_EQ(registerFile((folder + "\\A.EXE").c_str(), 0, false), 1);
    boxAnswer = IDYES;
    // The first run adds b.exe alone; the second finds both paths held and adds nothing.
    for (int run = 0; run < 2; ++run) {
        DialogScript script({pressRun()}, {ProgressTitle});
        EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
    }
    EXPECT_EQ(tabPaths(0), (std::vector<std::string>{folder + "\\A.EXE", folder + "\\b.exe"}));
}

TEST_F(SyncNowDialogTest, AskModeAddAllCoversTheRestOfThatRunOnlyAndSkipSkips)
{
    makeFile("tmp1.exe");
    makeFile("tmp2.exe");
    makeFile("tmp3.exe");
    makeFile("plain.exe");
    addTabs({"Main"});
    setBlock(0, folder, 0, "exe;", "tmp", 2);
    boxAnswer = IDYES;
    std::vector<std::string> asked;
    {
        // A single answer is scripted for three matching files; a second question would have no
        // step to meet it.
        DialogScript script({pressRun(), answerQuestion(IDC_SYNC_QUESTION_ADD_ALL, &asked)}, {ProgressTitle});
        EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
        EXPECT_TRUE(script.unexpected().empty());
    }
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].substr(0, 3), "tmp");
    // The three tmp files and plain.exe, which does not contain the filter text and is added
    // without a question.
    EXPECT_EQ(itemCount(0), 4);

    // The next run asks again: skip one, add one, skip the last.
    while (itemCount(0) > 0) {
        removeItem(0, 0);
    }
    asked.clear();
    {
        DialogScript script({pressRun(), answerQuestion(IDC_SYNC_QUESTION_SKIP, &asked),
                             answerQuestion(IDC_SYNC_QUESTION_ADD, &asked),
                             answerQuestion(IDC_SYNC_QUESTION_SKIP, &asked)},
                            {ProgressTitle});
        EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
        EXPECT_TRUE(script.unexpected().empty());
    }
    ASSERT_EQ(asked.size(), 3u);
    // Which file is asked about second depends on the listing order, so the expected name is taken
    // from the question itself.
    std::vector<std::string> expected = {folder + "\\plain.exe", folder + "\\" + asked[1]};
    EXPECT_EQ(sorted(tabPaths(0)), sorted(expected));
}

TEST_F(SyncNowDialogTest, ClosingTheQuestionRepeatsTheLastAnswerAndSkipsTheFirstTime)
{
    makeFile("tmp1.exe");
    makeFile("tmp2.exe");
    makeFile("tmp3.exe");
    addTabs({"Main"});
    setBlock(0, folder, 0, "exe;", "tmp", 2);
    boxAnswer = IDYES;
    std::vector<std::string> asked;
    auto closeQuestion = [&asked](HWND dialog) {
        asked.push_back(fieldText(dialog, IDC_SYNC_QUESTION_NAME));
        // Posted, so this step returns before the dialog handles the close.
        PostMessageA(dialog, WM_CLOSE, 0, 0);
    };
    // The first close has no earlier answer to repeat and skips; the second question is answered
    // Add; the third is closed and repeats that Add. So the second and third names are registered.
    DialogScript script({pressRun(), {QuestionTitle, closeQuestion}, answerQuestion(IDC_SYNC_QUESTION_ADD, &asked),
                         {QuestionTitle, closeQuestion}},
                        {ProgressTitle});
    EXPECT_EQ(runSyncNowDialog(window), SyncDialogSaved);
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(sorted(tabPaths(0)), sorted({folder + "\\" + asked[1], folder + "\\" + asked[2]}));
}

// The joined path counts the "\" it adds: 512 bytes register, 513 do not.
TEST_F(SyncNowDialogTest, ExploredPathsStopAt512BytesWithTheSeparatorCounted)
{
    addTabs({"Main"});
    struct Join {
        std::string dir;
        size_t nameLength;
        bool added;
    };
    const std::string deep = "C:\\" + std::string(496, 'd');  // 499 bytes
    const Join cases[] = {
        {deep, 12, true},    // 499 + 1 + 12 = 512
        {deep, 13, false},   // 513
        {"C:\\", 509, true}, // a root gets no second "\": 512
        {"C:\\", 510, false},
    };
    for (const Join& join : cases) {
        while (itemCount(0) > 0) {
            removeItem(0, 0);
        }
        ExploreRun run;
        // Clears the texts and the depth, so mode 3 set below is the one setting that is not zero.
        std::memset(&run.settings, 0, sizeof run.settings);
        run.settings.TabSyncFilterMode = 3;
        run.tab = 0;
        // The extension takes 4 of the bytes: a length of 12 gives eight "n" and ".exe".
        std::string name = std::string(join.nameLength - 4, 'n') + ".exe";
        // Called without a walk, so these long paths need not exist on disk.
        registerExploredFile(join.dir.c_str(), name.c_str(), false, &run);
        EXPECT_EQ(itemCount(0), join.added ? 1 : 0) << join.dir.size() << "+" << join.nameLength;
        if (join.added && itemCount(0) == 1) {
            EXPECT_EQ(std::strlen(itemAt(0, 0)->FilePath), 512u);
        }
    }
}

// Mode 0 adds only names containing the filter, mode 1 only those without it, and modes 3 and 9
// add both. The filter is "TMP" and the file keep_tmp.exe, so the match must also ignore case.
TEST_F(SyncNowDialogTest, FilterModesDecideWhatTheWalkAdds)
{
    makeFile("keep_tmp.exe");
    makeFile("plain.exe");
    addTabs({"Main"});
    struct ModeCase {
        int32_t mode;
        std::vector<std::string> added;
    };
    const ModeCase cases[] = {
        {0, {"keep_tmp.exe"}}, {1, {"plain.exe"}}, {3, {"keep_tmp.exe", "plain.exe"}},
        {9, {"keep_tmp.exe", "plain.exe"}},  // outside 0..3: the filter is not used
    };
    for (const ModeCase& mode : cases) {
        while (itemCount(0) > 0) {
            removeItem(0, 0);
        }
        ExploreRun run;
        setBlock(0, folder, 0, "exe;", "TMP", mode.mode);
        // The run works from its own copy of the block, so it has to be taken after setBlock.
        run.settings = TabRecords[0].Sync;
        run.tab = 0;
        boxAnswer = IDYES;
        DialogScript script({}, {ProgressTitle});
        runExploreWithProgress(window, run);
        std::vector<std::string> expected;
        for (const std::string& name : mode.added) {
            expected.push_back(folder + "\\" + name);
        }
        // expected is not sorted here, so the names in each case must be listed alphabetically.
        EXPECT_EQ(sorted(tabPaths(0)), expected) << mode.mode;
        EXPECT_TRUE(script.unexpected().empty()) << mode.mode;
    }
}

TEST_F(SyncNowDialogTest, ATreeLinkingBackToItsParentEnds)
{
    // The build makes loop_tree\inner\a.exe and loop_tree\inner\back, a link to loop_tree.
    const char* build = std::getenv("ZELK_BINARY_DIR");
    ASSERT_NE(build, nullptr);
    const std::string loop = windowsPathOfUnix(std::string(build) + "/tests/sync/loop_tree");
    // Reaches the file through the link, which proves that the link exists and is followed before
    // the walk relies on it.
    ASSERT_NE(GetFileAttributesA((loop + "\\inner\\back\\inner\\a.exe").c_str()), INVALID_FILE_ATTRIBUTES);
    addTabs({"Main"});
    ExploreRun run;
    // Depth 0 sets no limit, so depth cannot be what ends this walk. Each trip through the link
    // adds "\inner\back", 11 bytes, until the paths become too long to register.
    setBlock(0, loop, 0, "exe;", "", 3);
    run.settings = TabRecords[0].Sync;
    run.tab = 0;
    DialogScript script({}, {ProgressTitle});
    int added = runExploreWithProgress(window, run);
    EXPECT_GT(added, 1);  // the file is found again through the link
    // The returned count covers exactly the entries that reached the tab, which was empty before.
    EXPECT_EQ(added, itemCount(0));
    for (const std::string& path : tabPaths(0)) {
        EXPECT_LE(path.size(), 512u);
    }
}

TEST_F(SyncNowDialogTest, TabCommandOpensTheDialogWhenTheTabIsNotSyncing)
{
    addTabs({"Main"});
    // The empty path does not keep the command from opening the dialog; it matters only once the
    // run button is pressed.
    setBlock(0, "", 0, "exe;", "", 3);
    DialogScript script({{SyncNowTitle, [](HWND dialog) { pressButton(dialog, IDC_SYNC_CANCEL); }}});
    runTabCommand(strip, SyncNowCommand);
    // One finished step shows that the dialog did open, since the command itself returns nothing
    // checked here.
    EXPECT_EQ(script.stepsDone(), 1u);
    EXPECT_TRUE(boxes.empty());
}
}
