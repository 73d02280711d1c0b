/*
 * Checks how a tab's background bitmap is loaded, how its magenta pixels are cut out of the tab's
 * region, and how that region is kept in the region archive. The fixture writes a small bitmap
 * with known marks; tests load it into a tab and look at the tab's holder, the archive's entries
 * and the dirty flag. Later tests use a holder on its own for damaged files, blank buffers and the
 * layer hash. Holders and the archive are global, so SetUp resets them.
 */
#include "base/program_paths.h"
#include "base/le_bytes.h"
#include "base/run_mode.h"
#include "base/safe_file.h"
#include "cache/bitmap_holder.h"
#include "cache/cache_store.h"
#include "cache/tab_backgrounds.h"
#include "model/tab_record.h"
#include "settings/system_settings.h"
#include "support/test_bitmaps.h"
#include "support/test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
// Red and blue are equal here, so the value reads the same whether the bytes are taken in RGB or
// BGR order.
constexpr uint32_t Magenta = 0xFF00FF;

std::string absolutePath(const char* relative)
{
    char full[MAX_PATH];
    GetFullPathNameA(relative, sizeof full, full, nullptr);
    return full;
}

// Magenta in the bottom-left corner, a magenta column at x = 2 and a magenta dot at (5, 1).
uint32_t sample(int x, int y)
{
    // The marks are not symmetrical, so a picture turned upside down is noticed: with 6 rows the
    // dot at (5, 1) would land on (5, 4).
    if ((x == 0 && y == 5) || x == 2 || (x == 5 && y == 1)) {
        return Magenta;
    }
    return 0x336699;
}

struct TabBackgroundTest : ::testing::Test {
    void SetUp() override
    {
        // Creating the holders comes first because holder() dereferences them. The dirty flag
        // starts at 0 so that a later 1 points to a store or removal in the test, and useCache is
        // set again because one test turns it off.
        installTabBackgroundHooks();
        createTabBackgrounds();
        clearArchive(RegionCacheArchive);
        CacheDirty[RegionCacheArchive] = 0;
        SystemSettings.useCache = 1;
        clearRunMode(OnCdRomDrive);
        CreateDirectoryA("backgrounds", nullptr);
        path = absolutePath("backgrounds\\shape.bmp");
        ASSERT_TRUE(writeFileBytes(path, bitmapFile24(8, 6, sample)));
    }
    void TearDown() override
    {
        deleteTabBackgrounds();
        clearArchive(RegionCacheArchive);
        clearRunMode(OnCdRomDrive);
    }
    CBitmapRgnDC& holder(int tab) { return *TabRecords[tab].Background; }
    // Counts the whole archive directory that path's key belongs to. Bitmaps from the same folder
    // share it, so shape.bmp and other.bmp together give 2. A key that cannot be made counts as 0.
    size_t regionEntries()
    {
        char directory[PathCapacity], name[PathCapacity];
        if (!regionCacheKey(path.c_str(), directory, name)) {
            return 0;
        }
        CacheLock lock;
        CDirectory* d = CacheArchives[RegionCacheArchive].findDirectory(directory);
        return d == nullptr ? 0 : d->entries().size();
    }
    bool hasEntryFor(const std::string& bitmap)
    {
        char directory[PathCapacity], name[PathCapacity];
        if (!regionCacheKey(bitmap.c_str(), directory, name)) {
            return false;
        }
        CacheLock lock;
        CDirectory* d = CacheArchives[RegionCacheArchive].findDirectory(directory);
        return d != nullptr && d->findEntry(name) != nullptr;
    }
    std::string path;
};
}

// Compares region and sample pixel by pixel, so a shifted or flipped cut fails with its
// coordinates. The first load must also store one entry and mark the archive as changed.
TEST_F(TabBackgroundTest, RegionLeavesOutEveryMagentaPixel)
{
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    HRGN region = holder(0).Region;
    ASSERT_NE(region, nullptr);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            EXPECT_EQ(PtInRegion(region, x, y) != 0, sample(x, y) != Magenta) << x << "," << y;
        }
    }
    EXPECT_EQ(regionEntries(), 1u);
    EXPECT_EQ(CacheDirty[RegionCacheArchive], 1u);
    HRGN copy = holder(0).copyRegion();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(EqualRgn(copy, region));
    DeleteObject(copy);
}

TEST_F(TabBackgroundTest, PictureWithoutTheKeyColourGivesItsFullRectangle)
{
    CBitmapRgnDC plain;
    ASSERT_TRUE(writeFileBytes(path, bitmapFile24(7, 5, [](int, int) { return 0x123456u; })));
    ASSERT_EQ(plain.loadBitmap(nullptr, path.c_str()), 1);
    ASSERT_EQ(plain.makeRegion(Magenta), 1);
    // CreateRectRgn leaves out the right and bottom edges, so (0, 0, 7, 5) covers x 0 to 6 and y 0
    // to 4, the whole 7 x 5 picture.
    HRGN full = CreateRectRgn(0, 0, 7, 5);
    EXPECT_TRUE(EqualRgn(plain.Region, full));
    DeleteObject(full);
}

// Both tabs load the same path and so share one key. Dropping it for tab 0 frees that tab's
// region, but the entry stays while tab 1 shows the file.
TEST_F(TabBackgroundTest, OneEntryForTwoTabsKeptUntilTheLastClearsIt)
{
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 1, true), 1);
    EXPECT_EQ(regionEntries(), 1u);
    EXPECT_TRUE(EqualRgn(holder(0).Region, holder(1).Region));

    dropRegionCacheEntry(0, path.c_str());
    EXPECT_EQ(regionEntries(), 1u) << "tab 1 still uses the file";
    EXPECT_EQ(holder(0).Region, nullptr);
    EXPECT_TRUE(holder(0).hasBitmap()) << "the bitmap stays loaded";
    holder(0).releaseAll();  // the dialog clears the tab's bitmap

    // The flag is still 1 from the first store; clearing it shows that removing the last entry
    // sets it again.
    CacheDirty[RegionCacheArchive] = 0;
    dropRegionCacheEntry(1, path.c_str());
    EXPECT_EQ(regionEntries(), 0u);
    EXPECT_EQ(CacheDirty[RegionCacheArchive], 1u);
}

// A tab that moved on to another bitmap drops the old one's entry and keeps its new region.
TEST_F(TabBackgroundTest, DroppingTheOldBitmapLeavesTheNewOneAlone)
{
    std::string other = absolutePath("backgrounds\\other.bmp");
    ASSERT_TRUE(writeFileBytes(other, bitmapFile24(4, 4, sample)));
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    ASSERT_EQ(loadTabBackground(other.c_str(), "", 0, true), 1);
    HRGN fresh = holder(0).Region;
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(regionEntries(), 2u);

    dropRegionCacheEntry(0, path.c_str());
    EXPECT_EQ(holder(0).Region, fresh) << "the region just made is kept";
    EXPECT_EQ(regionEntries(), 1u);
    EXPECT_TRUE(tabShowsBitmap(0, other.c_str()));
    EXPECT_FALSE(tabShowsBitmap(0, path.c_str()));

    dropRegionCacheEntry(0, other.c_str());
    EXPECT_EQ(holder(0).Region, nullptr);
    EXPECT_EQ(regionEntries(), 0u);
}

// Loaded from the relative path, the entry is still kept under the expanded absolute one,
// so the drop finds it.
TEST_F(TabBackgroundTest, RelativeFallbackIsStoredAndDroppedUnderTheAbsolutePath)
{
    copyText(ExecutableFolder, PathCapacity, absolutePath(".").c_str());
    const std::string moved = absolutePath("backgrounds\\moved.bmp");
    ASSERT_TRUE(writeFileBytes(moved, bitmapFile24(8, 6, sample)));
    // With the absolute file gone, the load has to fall back to moved.bmp. SourcePath then names
    // the file really read, while the key and tabShowsBitmap go by the requested path.
    ASSERT_TRUE(DeleteFileA(path.c_str()));
    ASSERT_EQ(loadTabBackground(path.c_str(), "backgrounds\\moved.bmp", 0, true), 1);
    EXPECT_STREQ(holder(0).SourcePath, moved.c_str());
    EXPECT_TRUE(hasEntryFor(path));
    EXPECT_FALSE(hasEntryFor(moved));
    EXPECT_TRUE(tabShowsBitmap(0, path.c_str()));
    dropRegionCacheEntry(0, path.c_str());
    EXPECT_EQ(regionEntries(), 0u);
    EXPECT_EQ(holder(0).Region, nullptr);
}

// The expanded path is 3 + 500 + 10 = 513 characters long. The relative path supplies the picture
// and the region is made, but RegionKey stays empty and nothing reaches the archive.
TEST_F(TabBackgroundTest, PathWhoseExpansionDoesNotFitGetsNoEntry)
{
    copyText(ExecutableFolder, PathCapacity, absolutePath(".").c_str());
    _putenv(("ZELK_LONG_FOLDER=" + std::string(500, 'x')).c_str());
    // A destructor does the clean-up because a failed ASSERT returns at once and would leave the
    // variable set for later tests.
    struct Unset {
        ~Unset() { _putenv("ZELK_LONG_FOLDER="); }
    } unset;
    ASSERT_EQ(loadTabBackground("C:\\%ZELK_LONG_FOLDER%\\shape.bmp", "backgrounds\\shape.bmp", 0, true), 1);
    EXPECT_NE(holder(0).Region, nullptr) << "the region is still made";
    EXPECT_EQ(holder(0).RegionKey[0], '\0');
    CacheLock lock;
    EXPECT_EQ(CacheArchives[RegionCacheArchive].root().firstChild(), nullptr) << "nothing stored";
    EXPECT_EQ(CacheDirty[RegionCacheArchive], 0u);
}

TEST_F(TabBackgroundTest, SecondStartTakesTheRegionFromTheCacheFile)
{
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    // A copy is needed because deleteTabBackgrounds takes away the holder with its region, and the
    // comparison comes after that.
    HRGN computed = holder(0).copyRegion();
    ASSERT_TRUE(saveArchive("backgrounds\\CacheRgn.arc", RegionCacheArchive));
    deleteTabBackgrounds();
    clearArchive(RegionCacheArchive);

    // Next start: the pixels no longer hold any magenta, so a fresh computation would give
    // the full rectangle; the cached region must be used instead.
    ASSERT_TRUE(writeFileBytes(path, bitmapFile24(8, 6, [](int, int) { return 0x336699u; })));
    ASSERT_TRUE(loadArchive("backgrounds\\CacheRgn.arc", RegionCacheArchive));
    createTabBackgrounds();
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    ASSERT_NE(holder(0).Region, nullptr);
    EXPECT_TRUE(EqualRgn(holder(0).Region, computed));
    EXPECT_EQ(CacheDirty[RegionCacheArchive], 0u) << "a hit stores nothing";
    DeleteObject(computed);
}

// The 12 bytes are stored under the key the load will look up. The load still succeeds with the
// bitmap, but a found entry that is not a region is not replaced by a computed one.
TEST_F(TabBackgroundTest, CachedDataThatIsNotARegionLeavesNoRegion)
{
    char directory[PathCapacity], name[PathCapacity];
    ASSERT_TRUE(regionCacheKey(path.c_str(), directory, name));
    storeEntry(directory, name, "not a region", 12, RegionCacheArchive);
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    EXPECT_EQ(holder(0).Region, nullptr);
    EXPECT_TRUE(holder(0).hasBitmap());
}

// The fourth argument asks for the region and useCache decides on storing it. Loading again with
// false leaves the tab without a region.
TEST_F(TabBackgroundTest, WithoutUseCacheTheRegionIsMadeButNotStored)
{
    SystemSettings.useCache = 0;
    ASSERT_EQ(loadTabBackground(path.c_str(), "", 0, true), 1);
    EXPECT_NE(holder(0).Region, nullptr);
    EXPECT_EQ(regionEntries(), 0u);
    EXPECT_EQ(loadTabBackground(path.c_str(), "", 0, false), 1);
    EXPECT_EQ(holder(0).Region, nullptr) << "reloading frees the previous region";
}

TEST_F(TabBackgroundTest, EnvironmentPathGetsItsEntryUnderTheExpandedFolder)
{
    std::string folder = absolutePath("backgrounds");
    _putenv(("ZELK_BACKGROUNDS=" + folder).c_str());
    ASSERT_EQ(loadTabBackground("%ZELK_BACKGROUNDS%\\shape.bmp", "", 0, true), 1);
    EXPECT_EQ(regionEntries(), 1u);
    EXPECT_STREQ(holder(0).SourcePath, path.c_str());
}

// The two pictures differ in width, 8 against 3, so bmWidth tells which file was read.
TEST_F(TabBackgroundTest, RelativePathIsTheFallbackAndComesFirstOnACdRom)
{
    copyText(ExecutableFolder, PathCapacity, absolutePath(".").c_str());
    std::string other = absolutePath("backgrounds\\other.bmp");
    ASSERT_TRUE(writeFileBytes(other, bitmapFile24(3, 3, [](int, int) { return 0x00FF00u; })));
    const char* relative = "backgrounds\\other.bmp";

    ASSERT_EQ(loadTabBackground(path.c_str(), relative, 0, false), 1);
    EXPECT_EQ(holder(0).BitmapDesc.bmWidth, 8) << "absolute first";
    ASSERT_EQ(loadTabBackground("C:\\no\\such.bmp", relative, 0, false), 1);
    EXPECT_EQ(holder(0).BitmapDesc.bmWidth, 3) << "relative when the absolute one fails";
    setRunMode(OnCdRomDrive);
    ASSERT_EQ(loadTabBackground(path.c_str(), relative, 0, false), 1);
    EXPECT_EQ(holder(0).BitmapDesc.bmWidth, 3) << "relative first on a CD-ROM";
    // The load returns 0 when both files are missing, for tab index 30, and for a null absolute
    // path.
    EXPECT_EQ(loadTabBackground("C:\\no\\such.bmp", "no\\such.bmp", 0, false), 0);
    EXPECT_EQ(loadTabBackground(path.c_str(), "", 30, false), 0);
    EXPECT_EQ(loadTabBackground(nullptr, "", 0, false), 0);
}

TEST_F(TabBackgroundTest, DamagedBitmapsAreRefusedOrCutToTheSection)
{
    std::vector<uint8_t> good = bitmapFile24(8, 6, sample);
    ASSERT_GE(good.size(), 54u);
    std::vector<uint8_t> huge = good;
    writeU32(&huge.at(10), 0x7FFFFFF0);
    std::vector<uint8_t> notBitmap = good;
    notBitmap[1] = 'X';
    // The refused files are one cut off inside its 54 bytes of headers, one whose pixel offset
    // points far past the end, one without the BM signature and an empty one. A refused load
    // leaves neither bitmap nor file header in the holder.
    for (const auto& bad : {std::vector<uint8_t>(good.begin(), good.begin() + 30), huge, notBitmap,
                            std::vector<uint8_t>{}}) {
        ASSERT_TRUE(writeFileBytes(path, bad));
        CBitmapRgnDC h;
        EXPECT_EQ(h.loadBitmap(nullptr, path.c_str()), 0);
        EXPECT_FALSE(h.hasBitmap());
        EXPECT_EQ(h.FileHeader.bfType, 0);
    }
    // More pixel bytes than the picture holds: only the section's size is copied.
    std::vector<uint8_t> longer = good;
    longer.resize(good.size() + 100000, 0xAB);
    ASSERT_TRUE(writeFileBytes(path, longer));
    CBitmapRgnDC h;
    ASSERT_EQ(h.loadBitmap(nullptr, path.c_str()), 1);
    EXPECT_EQ(h.makeRegion(-1), 1);
    // Fewer pixel bytes than the picture holds: the rest stays zero.
    std::vector<uint8_t> shorter(good.begin(), good.begin() + 54 + 10);
    ASSERT_TRUE(writeFileBytes(path, shorter));
    ASSERT_EQ(h.loadBitmap(nullptr, path.c_str()), 1);
    // The file keeps 10 pixel bytes, which fill Bits[0] to Bits[9], so Bits[10] is the first byte
    // that must be zero.
    EXPECT_EQ(h.Bits[10], 0);
}

TEST_F(TabBackgroundTest, LowDepthBitmapsGetNoRegion)
{
    // Builds a 1-bit bitmap by hand: 14 + 40 bytes of headers and two palette entries of 4 bytes
    // put the pixels at offset 62, and each of the 8 rows is padded to 4 bytes.
    std::vector<uint8_t> mono(62 + 4 * 8, 0);
    writeU16(mono.data(), 0x4D42);
    writeU32(mono.data() + 10, 62);
    writeU32(mono.data() + 14, 40);
    writeU32(mono.data() + 18, 8);
    writeU32(mono.data() + 22, 8);
    writeU16(mono.data() + 26, 1);
    writeU16(mono.data() + 28, 1);
    ASSERT_TRUE(writeFileBytes(path, mono));
    CBitmapRgnDC h;
    ASSERT_EQ(h.loadBitmap(nullptr, path.c_str()), 1);
    EXPECT_EQ(h.makeRegion(-1), 0);
    EXPECT_EQ(h.Region, nullptr);
}

TEST_F(TabBackgroundTest, BlankBuffersAndRegionsFromBitmaps)
{
    HDC screen = GetDC(nullptr);
    CBitmapRgnDC buffer;
    // With true the pixels can be read through Bits. With false there is no such pointer, and
    // makeRegion, which needs the pixels, returns 0.
    ASSERT_EQ(buffer.createBlank(screen, 20, 10, true), 1);
    EXPECT_NE(buffer.Bits, nullptr);
    EXPECT_EQ(buffer.BitmapDesc.bmWidth, 20);
    ASSERT_EQ(buffer.createBlank(screen, 20, 10, false), 1);
    EXPECT_EQ(buffer.Bits, nullptr);
    EXPECT_EQ(buffer.makeRegion(-1), 0);
    ReleaseDC(nullptr, screen);

    CBitmapRgnDC shape;
    ASSERT_EQ(shape.loadBitmap(nullptr, path.c_str()), 1);
    // The caller deletes the region returned here, which must equal what makeRegion(-1) gives for
    // the same picture.
    HRGN fromBitmap = regionFromBitmap(shape.Bitmap);
    ASSERT_NE(fromBitmap, nullptr);
    ASSERT_EQ(shape.makeRegion(-1), 1);
    EXPECT_TRUE(EqualRgn(fromBitmap, shape.Region));
    DeleteObject(fromBitmap);
    EXPECT_EQ(regionFromBitmap(nullptr), nullptr);
}

TEST_F(TabBackgroundTest, LayerHashFollowsTheImage)
{
    CBitmapRgnDC icon;
    ASSERT_TRUE(writeFileBytes(path, bitmapFile24(32, 32, [](int x, int y) { return static_cast<uint32_t>(x * 7 + y); })));
    ASSERT_EQ(icon.loadBitmap(nullptr, path.c_str()), 1);
    uint32_t first = layerImageHash(icon);
    EXPECT_EQ(layerImageHash(icon), first);
    // Turning one bit of one pixel byte has to change the hash. A holder without a picture hashes
    // to 0.
    icon.Bits[100] ^= 0x80;
    EXPECT_NE(layerImageHash(icon), first);
    CBitmapRgnDC empty;
    EXPECT_EQ(layerImageHash(empty), 0u);
}
