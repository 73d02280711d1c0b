// Saving while a watched folder fills: every periodic save writes a file that loads.
#include "../app/lifecycle_fixture.h"

#include <windows.h>

#include <atomic>
#include <thread>

#include "app/lifecycle.h"
#include "model/item_files.h"
#include "model/item_store.h"
#include "settings/ini.h"
#include "support/test_files.h"
#include "sync/tab_sync.h"

namespace {

size_t occurrences(const std::string& text, const std::string& word)
{
    size_t count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

// Quoted texts of the settings file double their "\".
std::string escaped(const std::string& path)
{
    std::string out;
    for (char c : path) {
        out += c;
        if (c == '\\') {
            out += c;
        }
    }
    return out;
}

void pumpFor(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(20);
    } while (GetTickCount64() < end);
}

TEST_F(LifecycleTest, PeriodicSavesDuringASyncBurstWriteFilesThatLoad)
{
    const std::string watched = freshFolder(folder, "watched");
    ASSERT_FALSE(watched.empty());
    writeSettings("[Info]\r\nVersionMajor = 1\r\nVersionMiner = 5\r\n\r\n"
                  "[TabInfo]\r\nTabCount = 1\r\nTabName_0 = \"Synced\"\r\nTabSyncUseDefault_0 = 1\r\n"
                  "TabSyncDirPath_0 = \"" + escaped(watched) + "\"\r\nTabSyncExtension_0 = \"exe;\"\r\n"
                  "TabSyncFilterMode_0 = 3\r\n\r\n");
    initialise();
    ASSERT_TRUE(isTabSyncing(0));
    // The first change may come before the watcher reads: probes until one is registered.
    bool watching = false;
    for (int probe = 0; probe < 10 && !watching; ++probe) {
        writeFileBytes(watched + "\\probe" + std::to_string(probe) + ".exe", "p");
        for (int wait = 0; wait < 30 && !watching; ++wait) {
            pumpFor(100);
            watching = itemCount(0) > 0;
        }
    }
    ASSERT_TRUE(watching);
    pumpFor(1500);
    const int32_t before = itemCount(0);

    constexpr int Files = 400;
    std::atomic<bool> written{false};
    std::thread writer([&] {
        for (int i = 0; i < Files; ++i) {
            writeFileBytes(watched + "\\burst" + std::to_string(i) + ".exe", "x");
        }
        written.store(true);
    });
    int saves = 0;
    const ULONGLONG end = GetTickCount64() + 60000;
    while (GetTickCount64() < end && (!written.load() || itemCount(0) < before + Files)) {
        pumpFor(150);
        onPeriodicSaveTimer();
        ++saves;
        const std::string text = readFolderFile("default.ini");
        const std::string total = iniValue(text, "Tab_Synced", "Synced_Total");
        ASSERT_NE(total, "<missing>") << "save " << saves;
        EXPECT_EQ(static_cast<size_t>(std::stoi(total)), occurrences(text, "Synced_FilePath_")) << "save " << saves;
    }
    writer.join();
    EXPECT_EQ(itemCount(0), before + Files);
    stopAllTabSync();
    freeDirectoryChangeFunctions();
    ASSERT_TRUE(saveAll());

    // The last file loads with every entry.
    const int32_t saved = itemCount(0);
    clearItemStore();
    ASSERT_EQ(loadSettingsDocument(), 1);
    loadItems(false, false, false);
    EXPECT_EQ(itemCount(0), saved);
    EXPECT_GT(saves, 1);
    removeTree(watched);
}

}
