/*
 * Saves the cache archives to disk and loads them back, checking which files get written and what
 * the user is asked when one is altered, damaged or unreadable. The fixture points the archive
 * paths at a scratch folder and replaces the system message box with a recorder that returns a
 * preset answer. A typical case writes a good file through the store, empties the archive in
 * memory, changes the bytes on disk, loads, then checks the boxes, the entries and the dirty flag.
 * Paths, archives, flags and recorded boxes are process-wide, so SetUp must reset them before each
 * case.
 */
#include "base/le_bytes.h"
#include "base/program_paths.h"
#include "base/safe_file.h"
#include "cache/cache_files.h"
#include "cache/cache_store.h"
#include "settings/system_settings.h"
#include "support/test_system.h"
#include "win/program_windows.h"
#include "win/save_report.h"
#include "win/show_message.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {
struct Box {
    std::string text;
    std::string caption;
    UINT style;
    HWND owner;
};
std::vector<Box> boxes;
// Returned by answerBox for each box. SetUp puts it back to IDNO, so a test that wants Yes sets it
// afterwards.
int answer = IDNO;

int WINAPI answerBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    boxes.push_back({text, caption, style, owner});
    return answer;
}

std::vector<uint8_t> bytesOf(const char* path)
{
    std::vector<uint8_t> bytes;
    readWholeFile(path, bytes);
    return bytes;
}

// Returns void because ASSERT_TRUE needs that. A failed assertion leaves this helper and marks the
// test as failed, but the calling test runs on.
void writeBytes(const char* path, const std::vector<uint8_t>& bytes)
{
    ASSERT_TRUE(writeFileReplacing(path, bytes.data(), bytes.size()));
}

struct CacheFilesTest : ::testing::Test {
    void SetUp() override
    {
        // Start-up loads the caches once the main window exists; the boxes belong to it.
        if (MainWindow == nullptr) {
            // Has no WS_VISIBLE, so it stays hidden; it serves as a real, non-null owner that
            // recorded boxes can be compared with.
            MainWindow = CreateWindowExA(0, "STATIC", "zelk cache files test", WS_POPUP, 0, 0, 10, 10, nullptr,
                                         nullptr, GetModuleHandleA(nullptr), nullptr);
        }
        TestSystemInUse.messageBox = answerBox;
        boxes.clear();
        answer = IDNO;
        SystemSettings.useCache = 1;
        CreateDirectoryA("files_test", nullptr);
        copyText(CacheFolderPath, PathCapacity, "files_test\\Cache");
        for (int i = 0; i < CacheArchiveCount; ++i) {
            std::snprintf(CacheFilePaths[i], PathCapacity, "files_test\\Cache\\%s", CacheFileNames[i]);
            DeleteFileA(CacheFilePaths[i]);
            clearArchive(i);
            CacheDirty[i] = 0;
        }
    }
    void TearDown() override
    {
        TestSystemInUse.messageBox = nullptr;
        for (int i = 0; i < CacheArchiveCount; ++i) {
            DeleteFileA(CacheFilePaths[i]);
            clearArchive(i);
            CacheDirty[i] = 0;
        }
        // Succeeds only on an empty folder, so the archive files are deleted first.
        RemoveDirectoryA(CacheFolderPath);
        DestroyWindow(MainWindow);
        MainWindow = nullptr;
    }

    // A good "Cache.arc" with one large picture.
    std::vector<uint8_t> writeGoodIconCache()
    {
        std::string picture(4096, '\x42');
        storeEntry("Cache\\Tab1\\C:\\Tools", "app.exe", picture.data(), 4096, IconCacheArchive);
        saveCacheArchives();
        // From here only the file holds the picture, so a later iconLoaded() proves a load and not
        // a leftover in memory.
        clearArchive(IconCacheArchive);
        CacheDirty[IconCacheArchive] = 0;
        return bytesOf(CacheFilePaths[IconCacheArchive]);
    }

    bool iconLoaded()
    {
        return readEntry("Cache\\Tab1\\C:\\Tools", "app.exe", nullptr, 0, IconCacheArchive) == 4096;
    }
};
}

TEST_F(CacheFilesTest, SaveCreatesTheFolderAndWritesOnlyChangedArchives)
{
    std::vector<uint8_t> image = writeGoodIconCache();
    EXPECT_EQ(GetFileAttributesA(CacheFolderPath) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_FALSE(image.empty());
    // Index 0 is the icon archive written above. The others were not dirty, so the save must leave
    // no file for them.
    for (int i = 1; i < CacheArchiveCount; ++i) {
        EXPECT_EQ(GetFileAttributesA(CacheFilePaths[i]), INVALID_FILE_ATTRIBUTES) << i;
    }
    EXPECT_TRUE(verifyArchiveFile(CacheFilePaths[IconCacheArchive]));
}

TEST_F(CacheFilesTest, AFailedArchiveWriteIsToldOncePerStreakAndKeptForTheNextSave)
{
    resetSaveReports();
    ASSERT_TRUE(CreateDirectoryA(CacheFolderPath, nullptr));
    // The archive's name is taken by a folder that holds something.
    std::string blocked = std::string(CacheFilePaths[IconCacheArchive]);
    ASSERT_TRUE(CreateDirectoryA(blocked.c_str(), nullptr));
    ASSERT_TRUE(writeFileReplacing((blocked + "\\inside").c_str(), "x", 1));
    CacheDirty[IconCacheArchive] = 1;
    // The first save shows the box and the second stays silent, hence one box in all. The flag
    // stays 1 through both, which is what makes the save after the folder is gone try again.
    saveCacheArchives();
    saveCacheArchives();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(blocked), std::string::npos);
    EXPECT_EQ(boxes[0].owner, MainWindow);
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1);
    char failing[PathCapacity];
    DWORD error = 0;
    EXPECT_TRUE(firstFailingSave(failing, error));
    DeleteFileA((blocked + "\\inside").c_str());
    RemoveDirectoryA(blocked.c_str());
    saveCacheArchives();
    EXPECT_EQ(CacheDirty[IconCacheArchive], 0);
    EXPECT_FALSE(firstFailingSave(failing, error));
    EXPECT_EQ(boxes.size(), 1u);
    resetSaveReports();
}

TEST_F(CacheFilesTest, NothingHappensWithCachesOff)
{
    writeGoodIconCache();
    SystemSettings.useCache = 0;
    loadCacheArchives();
    EXPECT_FALSE(iconLoaded());
    storeEntry("d", "x", "1", 1, SmallIconCacheArchive);
    saveCacheArchives();
    EXPECT_EQ(GetFileAttributesA(CacheFilePaths[SmallIconCacheArchive]), INVALID_FILE_ATTRIBUTES);
    // Entries are still taken in memory with caches off; since no file was written, the flag stays
    // set.
    EXPECT_EQ(CacheDirty[SmallIconCacheArchive], 1u);
}

TEST_F(CacheFilesTest, GoodFileLoadsCleanWithoutQuestions)
{
    writeGoodIconCache();
    loadCacheArchives();
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(iconLoaded());
    EXPECT_EQ(CacheDirty[IconCacheArchive], 0u);
    EXPECT_EQ(CacheDirty[SmallIconCacheArchive], 0u) << "missing files stay clean";
}

TEST_F(CacheFilesTest, ChangedByteAsksAndNoLoadsNothing)
{
    std::vector<uint8_t> image = writeGoodIconCache();
    // One flipped bit breaks the checksum but leaves the structure readable: the test that answers
    // Yes flips the same bit and still finds the picture.
    image[image.size() - 100] ^= 0x01;
    writeBytes(CacheFilePaths[IconCacheArchive], image);
    answer = IDNO;
    loadCacheArchives();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "エラー");
    // 0x114 is MB_DEFBUTTON2 (0x100), MB_ICONHAND (0x10) and MB_YESNO (0x4), so No is the
    // preselected button.
    EXPECT_EQ(boxes[0].style, 0x114u);
    EXPECT_EQ(boxes[0].owner, MainWindow);
    EXPECT_NE(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, std::string(CacheFilePaths[IconCacheArchive]) +
                                 "\r\nキャッシュの内容が変更されています\r\n正確なロードが行われないかもしれませんが、"
                                 "ロードを続行しますか？(非推奨)\r\n＊続行しない時はキャッシュはクリアされます");
    EXPECT_FALSE(iconLoaded());
    EXPECT_EQ(CacheDirty[IconCacheArchive], 0u);
}

TEST_F(CacheFilesTest, ChangedByteYesLoadsAndMarksForRewriting)
{
    std::vector<uint8_t> image = writeGoodIconCache();
    image[image.size() - 100] ^= 0x01;
    writeBytes(CacheFilePaths[IconCacheArchive], image);
    answer = IDYES;
    loadCacheArchives();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(iconLoaded());
    // The loaded content is marked although nothing in it changed, because the file still has the
    // wrong checksum. The save then corrects it.
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u);
    saveCacheArchives();
    EXPECT_TRUE(verifyArchiveFile(CacheFilePaths[IconCacheArchive])) << "rewritten with a correct checksum";
}

TEST_F(CacheFilesTest, DamagedFilesEndInAQuestionWithoutCrashing)
{
    std::vector<uint8_t> good = writeGoodIconCache();
    std::vector<uint8_t> random(3000);
    uint32_t seed = 12345;
    for (uint8_t& b : random) {
        // A fixed seed gives the same bytes on each run, so a failure can be repeated. Bits 16 to
        // 23 are taken because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    std::vector<uint8_t> countOutside = good;
    writeU32(countOutside.data() + 12, 0x7FFFFFFF);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"shorter than its header", std::vector<uint8_t>(good.begin(), good.begin() + 12)},
        {"truncated inside a record", std::vector<uint8_t>(good.begin(), good.begin() + 200)},
        {"counts pointing outside", countOutside},
        {"random bytes", random},
    };
    for (const Case& c : cases) {
        // Called again for each input to empty the archives and the box list. It also deletes the
        // file and resets the answer, so it must come before both lines below; the Cache folder
        // remains from writeGoodIconCache.
        SetUp();
        writeBytes(CacheFilePaths[IconCacheArchive], c.bytes);
        answer = IDYES;
        loadCacheArchives();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text.find("キャッシュの内容が変更されています") != std::string::npos, true) << c.what;
        EXPECT_EQ(CacheDirty[IconCacheArchive], 1u) << c.what;
    }
}

TEST_F(CacheFilesTest, VerifiedFileThatCannotBeReadIsReportedAndEmptied)
{
    std::vector<uint8_t> good = writeGoodIconCache();
    storeEntry("Cache\\Before", "kept?", "x", 1, IconCacheArchive);
    // Another signature, with a checksum that matches again.
    std::vector<uint8_t> foreign = good;
    writeU32(foreign.data(), 0x12345678);
    writeBytes(CacheFilePaths[IconCacheArchive], foreign);
    answer = IDYES;
    loadCacheArchives();
    ASSERT_EQ(boxes.size(), 1u);
    // The style shows which path was taken: a bare MB_ICONHAND box has just an OK button, so this
    // is the failure report and not the Yes/No question, and the preset IDYES has no influence.
    EXPECT_EQ(boxes[0].style, static_cast<UINT>(MB_ICONHAND));
    EXPECT_EQ(boxes[0].owner, MainWindow);
    EXPECT_NE(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text.find(std::string(CacheFilePaths[IconCacheArchive]) + "\r\n上記キャッシュの読込に失敗しました"), 0u);
    EXPECT_EQ(readEntry("Cache\\Before", "kept?", nullptr, 0, IconCacheArchive), 0u) << "emptied";
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u);
    saveCacheArchives();
    EXPECT_EQ(bytesOf(CacheFilePaths[IconCacheArchive]).size(), 26u) << "replaced by an empty archive";
}

TEST_F(CacheFilesTest, PicturesOfWrongSizeAreDroppedAndTheFileRewritten)
{
    storeEntry("d", "odd", "12345", 5, IconCacheArchive);
    std::string picture(4096, '\x42');
    storeEntry("d", "good", picture.data(), 4096, IconCacheArchive);
    saveCacheArchives();
    clearArchive(IconCacheArchive);
    // The file was saved normally, so its checksum is right and no question comes. The save also
    // cleared the flag, so the 1 found below comes from dropping the five-byte entry.
    loadCacheArchives();
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(readEntry("d", "odd", nullptr, 0, IconCacheArchive), 0u);
    EXPECT_EQ(readEntry("d", "good", nullptr, 0, IconCacheArchive), 4096u);
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u);
}
