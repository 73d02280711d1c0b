/*
 * Exercises the in-memory cache store and the parts it rests on: entries found by directory, name
 * and archive index, archive files as seen through save, verify and load, file replacement by way
 * of a temporary, and the building of cache directory paths. A change to an archive sets its dirty
 * flag and a successful save clears it. Archives and flags are globals, so the fixture resets them
 * before and after each of its tests. Tests that go through a file empty the archive between save
 * and load, so what they read back must come from disk. One test changes an archive from several
 * threads while it is being saved.
 */
#include "cache/cache_paths.h"
#include "base/safe_file.h"
#include "cache/cache_store.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
struct CacheStoreTest : ::testing::Test {
    void SetUp() override
    {
        for (int i = 0; i < CacheArchiveCount; ++i) {
            clearArchive(i);
            CacheDirty[i] = 0;
        }
    }
    void TearDown() override { SetUp(); }

    // Reads in two steps: a null buffer asks for the size, then a buffer of just that size takes
    // the bytes. A size of 0 gives "<missing>", so an empty entry and an absent one look alike
    // here.
    std::string read(const char* dir, const char* name, int archive)
    {
        uint32_t size = readEntry(dir, name, nullptr, 0, archive);
        std::string out(size, '\0');
        if (size > 0 && readEntry(dir, name, out.data(), size, archive) != size) {
            return "<failed>";
        }
        return size == 0 ? "<missing>" : out;
    }
};

std::string fileText(const char* path)
{
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) {
        return "<none>";
    }
    return std::string(bytes.begin(), bytes.end());
}

void writeText(const char* path, const std::string& text)
{
    ASSERT_TRUE(writeFileReplacing(path, text.data(), text.size()));
}
}

TEST_F(CacheStoreTest, StoreReadAndTheDirtyFlag)
{
    EXPECT_TRUE(storeEntry("Cache\\T\\C:", "a.exe", "abc", 3, IconCacheArchive));
    EXPECT_EQ(CacheDirty[IconCacheArchive], 1u);
    EXPECT_EQ(CacheDirty[SmallIconCacheArchive], 0u);
    EXPECT_EQ(read("Cache\\T\\C:", "a.exe", IconCacheArchive), "abc");
    char small[2];
    EXPECT_EQ(readEntry("Cache\\T\\C:", "a.exe", small, sizeof small, IconCacheArchive), 0u)
        << "a buffer smaller than the entry gets nothing";
    EXPECT_EQ(read("Cache\\T\\C:", "a.exe", SmallIconCacheArchive), "<missing>");
    // Looks for the outermost folder, so it would also notice a parent left behind by the failed
    // read.
    EXPECT_EQ(CacheArchives[SmallIconCacheArchive].findDirectory("Cache"), nullptr) << "reads create nothing";
    EXPECT_TRUE(storeEntry("Cache\\T\\C:", "a.exe", "xy", 2, IconCacheArchive));
    EXPECT_EQ(read("Cache\\T\\C:", "a.exe", IconCacheArchive), "xy");
    // Storing under an existing name replaces the entry, here with shorter data, and adds no
    // second one.
    EXPECT_EQ(CacheArchives[IconCacheArchive].findDirectory("Cache\\T\\C:")->entries().size(), 1u);
}

TEST_F(CacheStoreTest, BadArgumentsFailAndChangeNothing)
{
    std::string longName(512, 'n');
    std::string longPath(512, 'p');
    EXPECT_FALSE(storeEntry(nullptr, "a", "x", 1, 0));
    EXPECT_FALSE(storeEntry("d", nullptr, "x", 1, 0));
    EXPECT_FALSE(storeEntry("d", "", "x", 1, 0));
    EXPECT_FALSE(storeEntry("d", longName.c_str(), "x", 1, 0));
    EXPECT_FALSE(storeEntry(longPath.c_str(), "a", "x", 1, 0));
    // 5 and -1 lie just outside the archive indexes, which run from 0 to 4.
    EXPECT_FALSE(storeEntry("d", "a", "x", 1, 5));
    EXPECT_FALSE(storeEntry("d", "a", "x", 1, -1));
    EXPECT_EQ(readEntry("d", "a", nullptr, 0, 5), 0u);
    EXPECT_FALSE(replaceEntry("d", "a", "x", 1, 0));
    EXPECT_EQ(renameEntry("d", "a", "b", 0), 0);
    // The target directory comes before the source: archive, target, source, name. moveEntry takes
    // the same order.
    EXPECT_FALSE(copyEntry(0, "e", "d", "a"));
    EXPECT_FALSE(moveEntry(7, "e", "d", "a"));
    for (uint32_t dirty : CacheDirty) {
        EXPECT_EQ(dirty, 0u);
    }
    // Nothing follows the root, so the refused calls did not leave an empty directory "d" behind
    // either.
    EXPECT_EQ(CacheArchives[0].root().next(), nullptr);
}

TEST_F(CacheStoreTest, ReplaceOnlyExistingEntries)
{
    // Unlike storeEntry, a replace creates neither the directory nor the entry; the name must
    // already be there.
    EXPECT_FALSE(replaceEntry("d", "a", "x", 1, 0));
    EXPECT_EQ(CacheArchives[0].findDirectory("d"), nullptr);
    storeEntry("d", "a", "x", 1, 0);
    EXPECT_FALSE(replaceEntry("d", "b", "y", 1, 0));
    EXPECT_TRUE(replaceEntry("d", "a", "yz", 2, 0));
    EXPECT_EQ(read("d", "a", 0), "yz");
}

TEST_F(CacheStoreTest, RenameCopyMove)
{
    storeEntry("Cache\\A\\C:", "old.exe", "pic", 3, 0);
    EXPECT_EQ(renameEntry("Cache\\A\\C:", "old.exe", "new.exe", 0), 1);
    EXPECT_EQ(read("Cache\\A\\C:", "new.exe", 0), "pic");
    EXPECT_EQ(read("Cache\\A\\C:", "old.exe", 0), "<missing>");

    EXPECT_FALSE(copyEntry(0, "Cache\\A\\C:", "Cache\\A\\C:", "new.exe")) << "same directory";
    EXPECT_FALSE(copyEntry(0, "Cache\\B\\C:", "Cache\\A\\C:", "none.exe"));
    EXPECT_EQ(CacheArchives[0].findDirectory("Cache\\B"), nullptr) << "a failed copy creates nothing";
    EXPECT_TRUE(copyEntry(0, "Cache\\B\\C:", "Cache\\A\\C:", "new.exe"));
    EXPECT_EQ(read("Cache\\B\\C:", "new.exe", 0), "pic");
    EXPECT_EQ(read("Cache\\A\\C:", "new.exe", 0), "pic");

    storeEntry("Cache\\C\\C:", "new.exe", "older", 5, 0);
    // The target already has a new.exe. The move still succeeds and adds its entry behind the old
    // one, so the directory ends with two entries of that name and a lookup finds the first,
    // "older".
    EXPECT_TRUE(moveEntry(0, "Cache\\C\\C:", "Cache\\A\\C:", "new.exe"));
    EXPECT_EQ(read("Cache\\A\\C:", "new.exe", 0), "<missing>");
    EXPECT_EQ(read("Cache\\C\\C:", "new.exe", 0), "older") << "the entry already there stays first";
    EXPECT_EQ(CacheArchives[0].findDirectory("Cache\\C\\C:")->entries().size(), 2u);
}

TEST_F(CacheStoreTest, TabFoldersAreRenamedAndDropped)
{
    for (int a = 0; a < CacheArchiveCount; ++a) {
        storeEntry("Cache\\Old\\C:", "x.exe", "p", 1, a);
        // Storing has just set the flag; clearing it means that a 1 after the renaming comes from
        // the renaming.
        CacheDirty[a] = 0;
    }
    renameTabCacheFolders("Old", "New");
    for (int a : {0, 1, 3, 4}) {
        EXPECT_EQ(read("Cache\\New\\C:", "x.exe", a), "p") << a;
        EXPECT_EQ(CacheDirty[a], 1u) << a;
    }
    EXPECT_EQ(read("Cache\\Old\\C:", "x.exe", RegionCacheArchive), "p") << "regions keep their folder";
    EXPECT_EQ(CacheDirty[RegionCacheArchive], 0u);

    for (uint32_t& dirty : CacheDirty) {
        dirty = 0;
    }
    dropTabCacheFolders("New");
    EXPECT_EQ(read("Cache\\New\\C:", "x.exe", 0), "<missing>");
    EXPECT_EQ(read("Cache\\New\\C:", "x.exe", 1), "<missing>");
    EXPECT_EQ(read("Cache\\New\\C:", "x.exe", 3), "p") << "custom icons stay";
    // Each flag is 0 or 1, so a sum of 2 means both icon archives were changed, and the 0 below
    // means neither custom icon archive was.
    EXPECT_EQ(CacheDirty[0] + CacheDirty[1], 2u);
    EXPECT_EQ(CacheDirty[3] + CacheDirty[4], 0u);
    dropTabCacheFolders("Missing");
    EXPECT_EQ(CacheDirty[3], 0u);
}

TEST_F(CacheStoreTest, SaveAndLoadAFile)
{
    const char* path = "store_roundtrip.arc";
    std::string picture(4096, '\x11');
    storeEntry("Cache\\T\\C:\\Tools", "app.exe", picture.data(), 4096, 0);
    ASSERT_TRUE(saveArchive(path, 0));
    EXPECT_EQ(CacheDirty[0], 0u);
    EXPECT_TRUE(verifyArchiveFile(path));

    clearArchive(0);
    // Set by hand, so that the 0 below is the work of the load and not left over from the save.
    CacheDirty[0] = 1;
    EXPECT_TRUE(loadArchive(path, 0));
    EXPECT_EQ(CacheDirty[0], 0u);
    EXPECT_EQ(read("Cache\\T\\C:\\Tools", "app.exe", 0), picture);
    std::remove(path);
    EXPECT_FALSE(loadArchive(path, 0));
    EXPECT_FALSE(verifyArchiveFile(path));
}

TEST_F(CacheStoreTest, EmptyArchiveFileIs26Bytes)
{
    const char* path = "store_empty.arc";
    // The flag is clear here, yet a file is written: saveArchive does not look at the flag, while
    // saveCacheArchives skips archives that are not dirty.
    ASSERT_TRUE(saveArchive(path, RegionCacheArchive));
    EXPECT_EQ(fileText(path).size(), 26u);
    std::remove(path);
}

TEST_F(CacheStoreTest, PicturesOfTheWrongSizeAreNotLoaded)
{
    const char* path = "store_sizes.arc";
    // A large picture is 32 * 32 pixels of 4 bytes, 4096 in all; its mask has 2 bytes a pixel,
    // 2048; a small picture is 16 * 16 * 4 = 1024. 100 bytes fits none of them.
    std::string large(4096, 'L'), mask(2048, 'M'), small(1024, 's'), odd(100, 'o');
    storeEntry("d", "large", large.data(), 4096, 0);
    storeEntry("d", "mask", mask.data(), 2048, 0);
    storeEntry("d", "small", small.data(), 1024, 0);
    storeEntry("d", "odd", odd.data(), 100, 0);
    ASSERT_TRUE(saveArchive(path, 0));
    clearArchive(0);
    ArchiveReadReport report = readArchiveFile(path, 0);
    // Skipped entries do not make the read a failure. The two skipped are "small", which is no
    // large-icon size, and "odd".
    EXPECT_EQ(report.result, ArchiveReadResult::Complete);
    EXPECT_EQ(report.entriesSkipped, 2u);
    EXPECT_EQ(read("d", "large", 0), large);
    EXPECT_EQ(read("d", "mask", 0), mask);
    EXPECT_EQ(read("d", "small", 0), "<missing>");
    // The same file read as a small-icon archive keeps only the small picture.
    ArchiveReadReport asSmall = readArchiveFile(path, 1);
    EXPECT_EQ(asSmall.entriesRead, 1u);
    EXPECT_EQ(read("d", "small", 1), small);
    std::remove(path);
}

TEST_F(CacheStoreTest, RegionArchiveAcceptsOnlyValidRegionData)
{
    // Laid out like a Windows RGNDATAHEADER, low byte first: header size 32, type 1, one
    // rectangle, 16 bytes of rectangle data, then zero bounds. One 16-byte rectangle follows, so
    // 48 bytes are needed and 40 are too few.
    uint8_t region[32 + 16] = {32, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 16};
    EXPECT_TRUE(acceptsCacheEntry(RegionCacheArchive, region, sizeof region));
    EXPECT_FALSE(acceptsCacheEntry(RegionCacheArchive, region, 40)) << "announces more rectangles";
    // Byte 8 is the low byte of the rectangle count. With no rectangles the 32-byte header is
    // enough, even though the data size in it still says 16.
    region[8] = 0;
    EXPECT_TRUE(acceptsCacheEntry(RegionCacheArchive, region, 32));
    region[4] = 2;
    EXPECT_FALSE(acceptsCacheEntry(RegionCacheArchive, region, sizeof region));
    EXPECT_FALSE(acceptsCacheEntry(RegionCacheArchive, region, 31));
    EXPECT_FALSE(acceptsCacheEntry(9, region, sizeof region));
}

TEST_F(CacheStoreTest, FailedSaveKeepsTheOldFileAndTheDirtyFlag)
{
    const char* path = "no_such_folder/inner.arc";
    storeEntry("d", "a", "x", 1, 0);
    EXPECT_FALSE(saveArchive(path, 0));
    EXPECT_EQ(CacheDirty[0], 1u);

    const char* existing = "store_keep.arc";
    writeText(existing, "previous content");
    // A folder in the temporary file's place makes the write fail half-way.
    std::string blocker = std::string(existing) + ".tmp";
    // A file left under this name by an interrupted run would make create_directory fail.
    std::remove(blocker.c_str());
    std::error_code error;
    ASSERT_TRUE(std::filesystem::create_directory(blocker, error));
    EXPECT_FALSE(saveArchive(existing, 0));
    EXPECT_EQ(CacheDirty[0], 1u);
    EXPECT_EQ(fileText(existing), "previous content");
    std::filesystem::remove(blocker, error);
    EXPECT_TRUE(saveArchive(existing, 0));
    EXPECT_EQ(CacheDirty[0], 0u);
    EXPECT_TRUE(verifyArchiveFile(existing));
    std::remove(existing);
}

TEST(SafeFile, ReplacesAnExistingFileAndLeavesNoTemporary)
{
    const char* path = "safe_replace.txt";
    writeText(path, "one");
    writeText(path, "two two");
    EXPECT_EQ(fileText(path), "two two");
    EXPECT_EQ(fileText("safe_replace.txt.tmp"), "<none>");
    std::vector<uint8_t> bytes;
    // The third argument limits the size. "two two" has 7 bytes, more than 3, and the read fails
    // with an empty vector instead of handing out the first three.
    EXPECT_FALSE(readWholeFile(path, bytes, 3)) << "larger than the limit";
    EXPECT_TRUE(bytes.empty());
    std::remove(path);
    EXPECT_FALSE(writeFileReplacing(nullptr, "x", 1));
    EXPECT_FALSE(writeFileReplacing("", "x", 1));
}

// The head (a checksum of the rest, in the cache files) is completed while the file is
// written, and the file holds the completed head; a write that cannot start never asks.
TEST(SafeFile, HeadIsFinishedAfterTheRestAndWrittenOverIt)
{
    const char* path = "safe_head.bin";
    writeText(path, "old");
    // The four dots hold the place of the head, which finish overwrites with "HEAD"; the last two
    // arguments of the write are the head's length and this function.
    std::string content = "....BODY";
    int calls = 0;
    auto finish = [&](uint8_t* bytes) {
        ++calls;
        std::memcpy(bytes, "HEAD", 4);
    };
    ASSERT_TRUE(writeFileReplacing(path, reinterpret_cast<uint8_t*>(content.data()), content.size(), 4, finish));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fileText(path), "HEADBODY");
    EXPECT_EQ(fileText("safe_head.bin.tmp"), "<none>");

    EXPECT_FALSE(writeFileReplacing("no_such_folder/safe_head.bin", reinterpret_cast<uint8_t*>(content.data()),
                                    content.size(), 4, finish));
    // Still 1: the folder does not exist, the write could not start and finish was not called
    // again.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(writeFileReplacing(path, reinterpret_cast<uint8_t*>(content.data()), 3, 4, finish))
        << "a head longer than the content";
    EXPECT_EQ(fileText(path), "HEADBODY") << "a failed write keeps the file";
    std::remove(path);
}

TEST(CacheDirectoryPath, FolderOfTheFileUnderTheBase)
{
    struct Case {
        const char* base;
        const char* file;
        const char* expected;
    };
    // One trailing slash or backslash of the base is dropped before joining. A file without a
    // folder is appended whole, and so is one whose single backslash is its first character, which
    // gives "\\\\" in the middle of the result.
    const Case cases[] = {
        {"Cache\\Tab1", "C:\\Tools\\app.exe", "Cache\\Tab1\\C:\\Tools"},
        {"Cache\\Tab1\\", "C:\\app.exe", "Cache\\Tab1\\C:"},
        {"Cache\\Tab1/", "C:\\app.exe", "Cache\\Tab1\\C:"},
        {"Cache\\RgnDir", "noslash.bmp", "Cache\\RgnDir\\noslash.bmp"},
        {"Cache\\RgnDir", "\\root.bmp", "Cache\\RgnDir\\\\root.bmp"},
        // 表 (0x95 0x5C) ends the tab name: its second byte is not a separator to remove.
        {"Cache\\\x95\x5c", "C:\\a.exe", "Cache\\\x95\x5c\\C:"},
        // ソ (0x83 0x5C) inside the file's folder is not a cut.
        {"Cache\\T", "C:\\\x83\x5c\\x.exe", "Cache\\T\\C:\\\x83\x5c"},
        {"Cache\\T", "C:\\d\\\x83\x5c.exe", "Cache\\T\\C:\\d"},
    };
    for (const Case& c : cases) {
        // Room for 512 characters and the terminator, the longest result the next test finds
        // accepted.
        char out[513];
        size_t n = cacheDirectoryPath(out, c.base, c.file);
        EXPECT_STREQ(out, c.expected) << c.file;
        EXPECT_EQ(n, std::strlen(c.expected));
    }
}

TEST(CacheDirectoryPath, RefusesResultsOf513BytesOrMore)
{
    char out[513];
    std::string folder = "C:\\" + std::string(500, 'f');
    std::string file = folder + "\\a.exe";
    // The folder has 3 + 500 = 503 characters and this base 1 + 6 = 7, so with the joining
    // backslash the result has 7 + 1 + 503 = 511. Each base below is one longer: 512 still fits,
    // 513 is refused with 0.
    std::string base511 = "B" + std::string(511 - 1 - folder.size() - 1, 'b');
    EXPECT_EQ(cacheDirectoryPath(out, base511.c_str(), file.c_str()), 511u);
    std::string base512 = base511 + "b";
    EXPECT_EQ(cacheDirectoryPath(out, base512.c_str(), file.c_str()), 512u);
    std::string base513 = base512 + "b";
    EXPECT_EQ(cacheDirectoryPath(out, base513.c_str(), file.c_str()), 0u);
    EXPECT_TRUE(tabCacheDirectory(out, "Tab1", "C:\\Tools\\app.exe"));
    EXPECT_STREQ(out, "Cache\\Tab1\\C:\\Tools");
    EXPECT_FALSE(tabCacheDirectory(out, std::string(600, 't').c_str(), "C:\\a.exe"));
    EXPECT_STREQ(fileNameOfPath("C:\\Tools\\app.exe"), "app.exe");
    EXPECT_STREQ(fileNameOfPath("C:\\d\\\x83\x5c.exe"), "\x83\x5c.exe");
    EXPECT_STREQ(fileNameOfPath("plain"), "plain");
}

TEST_F(CacheStoreTest, ConcurrentChangesAndReadsOfOneArchiveStayConsistent)
{
    // The main thread and synchronisation workers change the same archive; every operation
    // holds the cache lock, so entries are never seen half-written.
    auto worker = [](int id) {
        // Each worker has its own letter and its own "Cache\\T<id>" folders. The threads share the
        // archive but not their entries, so a worker must read back exactly what it has just
        // stored.
        std::string picture(1024, static_cast<char>('a' + id));
        for (int i = 0; i < 300; ++i) {
            std::string directory = "Cache\\T" + std::to_string(id) + "\\C:\\" + std::to_string(i % 13);
            std::string name = "e" + std::to_string(i);
            storeEntry(directory.c_str(), name.c_str(), picture.data(), 1024, SmallIconCacheArchive);
            std::string back(1024, '\0');
            if (readEntry(directory.c_str(), name.c_str(), back.data(), 1024, SmallIconCacheArchive) != 1024 ||
                back != picture) {
                return false;
            }
            if (i % 3 == 0) {
                dropEntry(directory.c_str(), name.c_str(), SmallIconCacheArchive);
            }
            // Removes folder 0 at i = 0, 50, 100 and so on, and later entries create it anew. At i
            // = 50 it holds e13 and e26, as e0 and e39 were dropped earlier for being multiples of
            // 3.
            if (i % 50 == 0) {
                removeCacheDirectory(SmallIconCacheArchive, ("Cache\\T" + std::to_string(id) + "\\C:\\0").c_str());
            }
        }
        return true;
    };
    bool results[4] = {};
    std::vector<std::thread> threads;
    for (int id = 0; id < 4; ++id) {
        // The id is captured by value because the loop variable moves on. Each thread writes its
        // own element of results, which is read after all threads are joined.
        threads.emplace_back([&, id] { results[id] = worker(id); });
    }
    for (int i = 0; i < 20; ++i) {
        // Saves while the workers are changing the archive. What such a file holds depends on
        // timing, so the content is verified with the save after the joins.
        saveArchive("store_concurrent.arc", SmallIconCacheArchive);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (bool ok : results) {
        EXPECT_TRUE(ok);
    }
    EXPECT_TRUE(saveArchive("store_concurrent.arc", SmallIconCacheArchive));
    EXPECT_TRUE(verifyArchiveFile("store_concurrent.arc"));
    std::remove("store_concurrent.arc");
}

// Loaded entries share the file's bytes, two entries of equal pictures even the same ones:
// changing one must leave the other as it was.
TEST_F(CacheStoreTest, ChangingALoadedEntryLeavesItsTwinAlone)
{
    const char* path = "store_twins.arc";
    std::string picture(4096, '\x22');
    std::string other(4096, '\x33');
    storeEntry("Cache\\T\\C:\\A", "one.txt", picture.data(), 4096, 0);
    storeEntry("Cache\\T\\C:\\B", "two.txt", picture.data(), 4096, 0);
    ASSERT_TRUE(saveArchive(path, 0));
    clearArchive(0);
    ASSERT_TRUE(loadArchive(path, 0));
    // Deleted before the entries are read or changed: loaded entries must not need the file any
    // more.
    std::remove(path);

    ASSERT_TRUE(replaceEntry("Cache\\T\\C:\\A", "one.txt", other.data(), 4096, 0));
    EXPECT_EQ(read("Cache\\T\\C:\\A", "one.txt", 0), other);
    EXPECT_EQ(read("Cache\\T\\C:\\B", "two.txt", 0), picture);
    // The second round shows that the pictures, equal in the first file and different now, are
    // also kept apart on disk.
    ASSERT_TRUE(saveArchive(path, 0));
    clearArchive(0);
    ASSERT_TRUE(loadArchive(path, 0));
    EXPECT_EQ(read("Cache\\T\\C:\\A", "one.txt", 0), other);
    EXPECT_EQ(read("Cache\\T\\C:\\B", "two.txt", 0), picture);
    std::remove(path);
}
