/*
 * Checks the code that reads bitmap files, finds the opaque parts of a picture and chooses icon
 * keys by file name. The inputs are byte arrays built in memory, so no window, drawing surface or
 * disk file is needed. Bitmap cases start from a well-formed image and mostly damage one field, so
 * that a refusal can be tied to that field. The region tests pass pixels through the run collector
 * and then pack the runs into region data, whose header is read back. The key test is a plain
 * table of names and results.
 */
#include "cache/bitmap_file.h"
#include "base/le_bytes.h"
#include "cache/icon_key.h"
#include "cache/region_data.h"
#include "cache/region_scan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A ".bmp" image: file header, 40-byte information header, `table` colour bytes, pixels.
std::vector<uint8_t> bitmapFile(int32_t width, int32_t height, uint16_t bits, size_t table = 0,
                                uint32_t compression = 0)
{
    // Rows are padded to four bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 whole
    // words, so 12 bytes.
    size_t row = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
    // A negative height marks a top-down picture. The header keeps the sign, but the pixel size
    // needs the plain number of rows.
    size_t rows = static_cast<size_t>(height < 0 ? -height : height);
    std::vector<uint8_t> file(14 + 40 + table + row * rows, 0);
    writeU16(file.data(), 0x4D42);
    writeU32(file.data() + 2, static_cast<uint32_t>(file.size()));
    // Pixels start after both headers and the colour table: 54 with no table, 54 + 1024 with a
    // full 256-colour one.
    writeU32(file.data() + 10, static_cast<uint32_t>(14 + 40 + table));
    writeU32(file.data() + 14, 40);
    writeU32(file.data() + 18, static_cast<uint32_t>(width));
    writeU32(file.data() + 22, static_cast<uint32_t>(height));
    writeU16(file.data() + 26, 1);
    writeU16(file.data() + 28, bits);
    writeU32(file.data() + 30, compression);
    return file;
}
}

TEST(BitmapFile, AcceptsWellFormedFiles)
{
    BitmapFileLayout layout;
    std::vector<uint8_t> file = bitmapFile(3, 2, 24);
    ASSERT_TRUE(parseBitmapFile(file.data(), file.size(), layout));
    EXPECT_EQ(layout.bitsOffset, 54u);
    EXPECT_EQ(layout.infoSize, 40u);
    // 9 bytes of pixels are padded to 12, and two such rows make the 24 image bytes below.
    EXPECT_EQ(layout.rowBytes, 12u);
    EXPECT_EQ(layout.imageBytes, 24u);
    EXPECT_EQ(layout.copyBytes(), 24u);

    std::vector<uint8_t> palette = bitmapFile(8, 8, 8, 256 * 4);
    EXPECT_TRUE(parseBitmapFile(palette.data(), palette.size(), layout));
    std::vector<uint8_t> topDown = bitmapFile(4, -4, 32);
    ASSERT_TRUE(parseBitmapFile(topDown.data(), topDown.size(), layout));
    // 4 pixels of 4 bytes make 16 a row, times 4 rows is 64: the sign of the height must not reach
    // the size.
    EXPECT_EQ(layout.imageBytes, 64u);
    // Compression 3 means bit fields, and the 12 table bytes are room for its three colour masks.
    std::vector<uint8_t> fields = bitmapFile(4, 4, 16, 12, 3);
    EXPECT_TRUE(parseBitmapFile(fields.data(), fields.size(), layout));
}

TEST(BitmapFile, CopiesAtMostWhatTheSectionHolds)
{
    BitmapFileLayout layout;
    std::vector<uint8_t> file = bitmapFile(4, 4, 24);
    // The image needs 48 bytes, and the surplus must not raise the amount copied, or the copy
    // would overrun a section sized for the picture.
    file.resize(file.size() + 5000, 0xEE);  // trailing bytes beyond the picture
    ASSERT_TRUE(parseBitmapFile(file.data(), file.size(), layout));
    EXPECT_EQ(layout.copyBytes(), layout.imageBytes);
    std::vector<uint8_t> shortFile = bitmapFile(4, 4, 24);
    shortFile.resize(60);  // pixels cut short: only what is there is copied
    ASSERT_TRUE(parseBitmapFile(shortFile.data(), shortFile.size(), layout));
    // 60 bytes of file less the 54 before the pixels leaves 6. A short picture is accepted, so
    // callers must copy copyBytes() and not imageBytes.
    EXPECT_EQ(layout.copyBytes(), 6u);
}

TEST(BitmapFile, RefusesDamagedOrForeignFiles)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    // The file is taken by value, so "f" is copied into the case and can be altered again for the
    // next one.
    auto add = [&](const char* what, std::vector<uint8_t> file) { cases.push_back({what, std::move(file)}); };
    std::vector<uint8_t> good = bitmapFile(4, 4, 24);
    add("empty", {});
    add("header only", std::vector<uint8_t>(good.begin(), good.begin() + 14));
    // 40 bytes leave 26 for an information header that claims 40, so its later fields lie outside
    // the data.
    add("cut in the information header", std::vector<uint8_t>(good.begin(), good.begin() + 40));
    std::vector<uint8_t> f = good;
    f[0] = 'X';
    add("not BM", f);
    f = good;
    writeU32(f.data() + 10, 0xFFFFFFF0u);
    // An offset this close to the 32-bit limit would wrap round if a size were added to it in 32
    // bits and could then look small.
    add("bits offset past the end", f);
    f = good;
    writeU32(f.data() + 10, 20);
    add("bits offset inside the header", f);
    f = good;
    writeU32(f.data() + 14, 0xFFFFFF00u);
    add("huge header size", f);
    f = good;
    writeU32(f.data() + 14, 12);
    add("old core header", f);
    // An 8-bit picture with no colour count given needs the full 256 colours, and none are
    // present.
    add("palette not in the file", bitmapFile(8, 8, 8));
    f = bitmapFile(8, 8, 8, 16);
    writeU32(f.data() + 46, 4);  // four colours used: 16 table bytes are enough
    // This file has to pass first. It shows that the next refusal comes from the colour count and
    // not from the short table.
    EXPECT_TRUE(([&] { BitmapFileLayout l; return parseBitmapFile(f.data(), f.size(), l); })());
    // 8 bits can number 256 colours, so 300 can't be right whatever the file holds.
    writeU32(f.data() + 46, 300);
    add("more colours than the depth has", f);
    add("bit fields without masks", bitmapFile(4, 4, 32, 0, 3));
    // The table is complete here, which leaves the compression value as the reason to refuse.
    add("run-length compressed", bitmapFile(4, 4, 8, 1024, 1));
    add("zero width", bitmapFile(0, 4, 24));
    add("zero height", bitmapFile(4, 0, 24));
    f = good;
    writeU16(f.data() + 28, 7);
    add("seven bits per pixel", f);
    f = good;
    writeU16(f.data() + 26, 2);
    add("two planes", f);
    f = good;
    // A row would take about 6.4 thousand million bytes, and over two thousand million rows give
    // about 1.4e19, which is more than a signed 64-bit number can hold.
    writeU32(f.data() + 18, 0x7FFFFFFF);
    writeU32(f.data() + 22, 0x7FFFFFFF);
    add("absurd size", f);
    for (const Case& c : cases) {
        BitmapFileLayout layout;
        EXPECT_FALSE(parseBitmapFile(c.file.data(), c.file.size(), layout)) << c.what;
    }
}

TEST(RegionScan, RunsOfPixelsThatDifferFromTheKey)
{
    // 24-bit, 5 x 2, bottom-up: memory row 0 is the picture's bottom row.
    const uint8_t M[3] = {0xFF, 0x00, 0xFF};  // magenta as blue, green, red
    const uint8_t W[3] = {0xFF, 0xFF, 0xFF};
    // 5 pixels of 3 bytes are 15, padded to 16. The spare byte in each row must not be read as
    // part of a pixel.
    std::vector<uint8_t> bits(2 * pixelRowBytes(5, 3), 0);
    auto set = [&](int memoryRow, int x, const uint8_t* c) {
        std::memcpy(bits.data() + memoryRow * pixelRowBytes(5, 3) + x * 3, c, 3);
    };
    // bottom row: M W W M W ; top row: W W W W W
    const uint8_t* bottom[5] = {M, W, W, M, W};
    for (int x = 0; x < 5; ++x) {
        set(0, x, bottom[x]);
        set(1, x, W);
    }
    PixelRows pixels{bits.data(), 5, 2, 3, false};
    // The key is the first pixel in memory, which is the left end of the bottom row. The top left
    // pixel of this picture is white.
    uint32_t key = firstPixelColour(pixels);
    EXPECT_EQ(key, 0xFF00FFu);
    std::vector<RegionRun> runs;
    ASSERT_TRUE(collectOpaqueRuns(pixels, key, runs));
    // Runs come from the top of the picture down and from left to right, although memory starts
    // with the bottom row. The right edge is exclusive: 1 to 3 covers pixels 1 and 2.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].left, 0);  // top row: one full run
    EXPECT_EQ(runs[0].right, 5);
    EXPECT_EQ(runs[0].top, 0);
    EXPECT_EQ(runs[1].left, 1);  // bottom row: 1..3 and 4..5
    EXPECT_EQ(runs[1].right, 3);
    EXPECT_EQ(runs[1].top, 1);
    EXPECT_EQ(runs[2].left, 4);
    EXPECT_EQ(runs[2].right, 5);
    // Counting must agree with collecting, so a count can be used to size storage beforehand.
    EXPECT_EQ(countOpaqueRuns(pixels, key), 3u);
    std::vector<uint8_t> data = regionDataOf(runs);
    EXPECT_TRUE(isValidRegionData(data.data(), data.size()));
    // The header holds the number of rectangles at offset 8 and the bounds as left, top, right and
    // bottom from offset 16. The bounds enclose the three runs: 5 wide and 2 high.
    EXPECT_EQ(readU32(data.data() + 8), 3u);
    EXPECT_EQ(readU32(data.data() + 24), 5u);  // bounds right
    EXPECT_EQ(readU32(data.data() + 28), 2u);  // bounds bottom
}

TEST(RegionScan, NoTransparentPixelGivesTheFullRectangleRowByRow)
{
    std::vector<uint8_t> bits(4 * pixelRowBytes(3, 4), 0x10);
    PixelRows pixels{bits.data(), 3, 4, 4, false};
    std::vector<RegionRun> runs;
    ASSERT_TRUE(collectOpaqueRuns(pixels, 0x00FF00FF, runs));
    // Equal runs in neighbouring rows aren't merged into one tall rectangle, so a fully opaque
    // picture costs one run per row.
    ASSERT_EQ(runs.size(), 4u);
    for (const RegionRun& r : runs) {
        EXPECT_EQ(r.left, 0);
        EXPECT_EQ(r.right, 3);
    }
    EXPECT_FALSE(collectOpaqueRuns(PixelRows{}, 0, runs));
    // Five bytes per pixel is no supported depth, and the call reports that instead of stepping
    // through the rows with it.
    EXPECT_FALSE(collectOpaqueRuns(PixelRows{bits.data(), 3, 4, 5, false}, 0, runs));
}

// The key is the lower-cased text after the last dot, cut to 15 bytes. A name without a dot, or
// with just a leading one, gives "Unknown", while a trailing dot gives an empty key. In the last
// case 14 letters and a two-byte character make 16 bytes, so the whole character is dropped. The
// byte 0x41 would be a capital A by itself, which is why lowering has to step over character
// pairs.
TEST(IconKey, KeysByTypeAndWhoKeepsOwnPictures)
{
    struct Case {
        const char* name;
        bool folder;
        const char* key;
        bool own;
    };
    const Case cases[] = {
        {"a.TXT", false, "txt", false},
        {"b.txt", false, "txt", false},
        {"readme", false, "Unknown", false},
        {".profile", false, "Unknown", false},
        {"archive.tar.GZ", false, "gz", false},
        {"name.", false, "", false},
        {"setup.exe", false, "exe", true},
        {"Link.LNK", false, "lnk", true},
        {"x.url", false, "url", true},
        {"Tools", true, "Directory", true},
        {"long.abcdefghijklmnopqrst", false, "abcdefghijklmno", false},
        // A two-byte character is never lowered or cut in half.
        {"x.\x83\x41", false, "\x83\x41", false},
        {"x.abcdefghijklmn\x83\x41", false, "abcdefghijklmn", false},
    };
    for (const Case& c : cases) {
        char key[IconKeyCapacity];
        iconKeyOf(key, c.name, c.folder);
        EXPECT_STREQ(key, c.key) << c.name;
        // Folders, programs and both kinds of shortcut have pictures of their own, so for them the
        // shared key isn't enough to choose an icon.
        EXPECT_EQ(keepsOwnIcon(c.name, c.folder), c.own) << c.name;
    }
}
