/*
 * Prepares and clears away what the sync dialog tests share: neutral settings, a wired main
 * window, and a fresh folder on disk. SetUp runs the base window setup first and TearDown runs it
 * last, so the window exists for as long as anything here uses it. In between, tests put real
 * files under the folder and write a tab's sync block directly, without going through a dialog.
 */
#include "sync_dialogs_fixture.h"

#include <cstring>

#include "app/window_wiring.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "sync/tab_sync.h"

const char SettingsTitle[] = "ディレクトリ同期設定ダイアログ";
const char SyncNowTitle[] = "ディレクトリ探索/登録ダイアログ";
const char ProgressTitle[] = "ディレクトリと同期中";
const char QuestionTitle[] = "フィルタリング追加確認ダイアログ";

void SyncDialogsTest::SetUp()
{
    WindowTest::SetUp();
    InfoSettings.UseCache = 0;
    InfoSettings.FilterFile = 0;
    InfoSettings.ShortcutFull = 0;
    InfoSettings.AddMultiFile = 0;
    InfoSettings.Sort = 0;
    loadDirectoryChangeFunctions();
    wireMainWindow();
    folder = freshFolder(currentFolder(), "sync_dialogs_tree");
    ASSERT_FALSE(folder.empty());
}

void SyncDialogsTest::TearDown()
{
    // Watching ends first, before the directory functions are released and the folder it may be
    // reading is removed.
    stopAllTabSync();
    freeDirectoryChangeFunctions();
    removeTree(folder);
    WindowTest::TearDown();
}

void SyncDialogsTest::makeFolder(const std::string& relative)
{
    std::string path = folder;
    size_t start = 0;
    // For "one\two" the passes make "\one" and then "\one\two"; start becomes 8, past the size of
    // 7, and the loop ends.
    while (start <= relative.size()) {
        size_t end = relative.find('\\', start);
        if (end == std::string::npos) {
            end = relative.size();
        }
        path += "\\" + relative.substr(start, end - start);
        // The result is ignored because a parent may already exist from an earlier call.
        CreateDirectoryA(path.c_str(), nullptr);
        start = end + 1;
    }
}

void SyncDialogsTest::makeFile(const std::string& relative)
{
    size_t slash = relative.rfind('\\');
    if (slash != std::string::npos) {
        makeFolder(relative.substr(0, slash));
    }
    ASSERT_TRUE(writeFileBytes(folder + "\\" + relative, std::string("zelk")));
}

void SyncDialogsTest::setBlock(int32_t tab, const std::string& path, int32_t depth, const std::string& extensions,
                               const std::string& filter, int32_t mode)
{
    TabSyncSettings& block = TabRecords[tab].Sync;
    // Strictly less leaves a byte for the terminating zero. A failure leaves this helper before
    // the block is touched, but does not by itself end the calling test.
    ASSERT_LT(path.size(), sizeof block.TabSyncDirPath);
    std::strcpy(block.TabSyncDirPath, path.c_str());
    block.TabSyncDirDeep = depth;
    std::strcpy(block.TabSyncExtension, extensions.c_str());
    std::strcpy(block.TabSyncFilter, filter.c_str());
    block.TabSyncFilterMode = mode;
}

std::vector<std::string> SyncDialogsTest::boxTexts() const
{
    std::vector<std::string> texts;
    for (const RecordedBox& box : boxes) {
        texts.push_back(box.text);
    }
    return texts;
}
