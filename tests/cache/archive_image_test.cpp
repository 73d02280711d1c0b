/*
 * Checks the file format of the cache archive by writing archives to memory, reading them back and
 * damaging the bytes in between. Most tests go from put through imageOf and readInto to get, so
 * writer and reader are tested against each other, while some compute byte positions by hand to
 * pin the layout itself. An image is a 20-byte header followed by directory records with their
 * entries. Equal data is stored once, and later entries point to it by offset. The tests tell
 * three outcomes apart: refused, stopped part way, and complete with single entries skipped.
 */
#include "cache/archive_image.h"
#include "base/le_bytes.h"
#include "cache/checksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
std::vector<uint8_t> imageOf(const CArchive& archive)
{
    std::vector<uint8_t> image;
    EXPECT_TRUE(buildArchiveImage(archive, image));
    return image;
}

// A failed ASSERT leaves this helper but not the test that called it, so later checks of that test
// still run.
void put(CArchive& archive, const char* dir, const char* name, const std::string& data)
{
    CDirectory* d = archive.findOrCreateDirectory(dir);
    ASSERT_NE(d, nullptr);
    CFile* f = d->appendEntry(name, std::strlen(name));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->setData(data.data(), static_cast<uint32_t>(data.size())));
}

// The marker text keeps an absent entry apart from one with empty data. The string is built from
// the stored size, so zero bytes in the data are compared too.
std::string get(CArchive& archive, const char* dir, const char* name)
{
    CDirectory* d = archive.findDirectory(dir);
    CFile* f = d != nullptr ? d->findEntry(name) : nullptr;
    if (f == nullptr) {
        return "<missing>";
    }
    return std::string(reinterpret_cast<const char*>(f->data()), f->size());
}

// Loads into whatever the archive already holds; a test that wants just the image's contents
// passes a new archive.
ArchiveReadReport readInto(CArchive& archive, const std::vector<uint8_t>& image,
                           ArchiveEntryCheck check = nullptr)
{
    archive.signature = ArchiveSignature;
    return readArchiveImage(archive, image.data(), image.size(), check);
}

// Three directories, a shared blob and a distinct one: the fixture most cases damage.
CArchive& sample()
{
    static CArchive archive;
    static bool made = false;
    if (!made) {
        made = true;
        put(archive, "Cache\\Tab1\\C:\\Tools", "app.exe", std::string(64, 'A'));
        put(archive, "Cache\\Tab1\\C:\\Tools", "app.exe_Mask", std::string(32, 'M'));
        put(archive, "Cache\\Tab2\\D:", "b.exe", std::string(64, 'A'));
    }
    return archive;
}
}

TEST(ChecksumTable, StaysWhatItIs)
{
    // The table and two sums are pinned because another table would give other checksums for the
    // same bytes, and files written earlier would no longer match.
    std::set<uint32_t> distinct(std::begin(ChecksumTable), std::end(ChecksumTable));
    EXPECT_EQ(distinct.size(), 256u);
    EXPECT_EQ(ChecksumTable[0], 0x00263FCFu);
    EXPECT_EQ(ChecksumTable[255], 0xE3150F9Cu);
    std::vector<uint8_t> tableBytes(1024);
    for (int i = 0; i < 256; ++i) {
        // Written through writeU32 so that the bytes, and with them the expected sum, do not
        // depend on the byte order of the machine.
        writeU32(tableBytes.data() + 4 * i, ChecksumTable[i]);
    }
    EXPECT_EQ(checksumBytes(tableBytes.data(), tableBytes.size()), 0x2F5B81E7u);
    std::vector<uint8_t> ramp(256);
    for (int i = 0; i < 256; ++i) {
        ramp[i] = static_cast<uint8_t>(i);
    }
    EXPECT_EQ(checksumBytes(ramp.data(), ramp.size()), 0x704305F6u);
}

TEST(ContentHash, EvenBytesInTheLowHalfOddBytesInTheHighHalf)
{
    // Even and odd refer to positions counted from 0, not to values: 1, 3 and 5 stand at 0, 2 and
    // 4 and feed the low half, 2 and 4 feed the high half.
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    const uint8_t even[] = {1, 3, 5};
    const uint8_t odd[] = {2, 4};
    uint64_t h = contentHash(bytes, sizeof bytes);
    EXPECT_EQ(static_cast<uint32_t>(h), checksumBytes(even, 3));
    EXPECT_EQ(static_cast<uint32_t>(h >> 32), checksumBytes(odd, 2));
    EXPECT_EQ(contentHash(nullptr, 0), 0u);
}

TEST(ArchiveImage, EmptyArchiveIs26Bytes)
{
    CArchive archive;
    std::vector<uint8_t> image = imageOf(archive);
    // The 20 header bytes are followed by the root's record: a path length of 2 bytes, no path,
    // and an entry count of 4.
    ASSERT_EQ(image.size(), 26u);
    EXPECT_EQ(readU32(image.data()), ArchiveSignature);
    // The header holds the signature at 0, the checksum at 4, the file size at 8, the number of
    // directories at 12 and the number of entries at 16. The root counts as a directory, so even
    // an empty archive has one.
    EXPECT_EQ(readU32(image.data() + 8), 26u);
    EXPECT_EQ(readU32(image.data() + 12), 1u);
    EXPECT_EQ(readU32(image.data() + 16), 0u);
    EXPECT_EQ(readU16(image.data() + 20), 0u);
    EXPECT_EQ(readU32(image.data() + 22), 0u);
    EXPECT_TRUE(archiveChecksumMatches(image.data(), image.size()));
}

TEST(ArchiveImage, EqualDataInTwoDirectoriesSharesOneCopy)
{
    CArchive archive;
    put(archive, "Cache\\T\\C:", "a.txt", "same bytes");
    put(archive, "Cache\\U\\D:", "a.txt", "same bytes");
    std::vector<uint8_t> shared = imageOf(archive);

    CArchive distinct;
    put(distinct, "Cache\\T\\C:", "a.txt", "same bytes");
    put(distinct, "Cache\\U\\D:", "a.txt", "other byte");
    std::vector<uint8_t> apart = imageOf(distinct);
    // The second record has neither hash nor data: 8 + 10 bytes shorter than a stored one.
    EXPECT_EQ(apart.size() - shared.size(), 8u + 10u);

    // The root's record (6 bytes) comes first, then "Cache\T\C:" with the stored copy.
    size_t at = 26 + 2 + std::strlen("Cache\\T\\C:") + 4 + 2 + 5 + 4;
    uint32_t firstOffset = readU32(shared.data() + at);
    // A stored copy begins right behind its own offset field, here at 57, with the 8-byte hash and
    // then the data. The offset therefore points at the hash, not at the data.
    ASSERT_EQ(firstOffset, at + 4);
    std::vector<uint8_t> hash(shared.begin() + firstOffset, shared.begin() + firstOffset + 8);
    std::vector<uint8_t> expected(8);
    writeU64(expected.data(), contentHash(reinterpret_cast<const uint8_t*>("same bytes"), 10));
    EXPECT_EQ(hash, expected);

    CArchive back;
    EXPECT_EQ(readInto(back, shared).result, ArchiveReadResult::Complete);
    EXPECT_EQ(get(back, "Cache\\U\\D:", "a.txt"), "same bytes");
}

TEST(ArchiveImage, DirectoriesFollowTheirDescendants)
{
    CArchive archive;
    put(archive, "Cache\\T\\C:", "x", "1");
    put(archive, "Cache", "y", "2");
    std::vector<uint8_t> image = imageOf(archive);
    std::vector<std::string> paths;
    // Walks the records by hand, starting behind the 20-byte header, so that the order is seen in
    // the bytes themselves and not through the reader.
    ByteReader in{image.data(), image.size(), 20};
    for (uint32_t d = 0; d < readU32(image.data() + 12); ++d) {
        uint16_t length = 0;
        ASSERT_TRUE(in.u16(length));
        paths.emplace_back(reinterpret_cast<const char*>(image.data() + in.at), length);
        in.skip(length);
        uint32_t entries = 0;
        ASSERT_TRUE(in.u32(entries));
        for (uint32_t e = 0; e < entries; ++e) {
            uint16_t n = 0;
            uint32_t size = 0, offset = 0;
            ASSERT_TRUE(in.u16(n) && in.skip(n) && in.u32(size) && in.u32(offset));
            // An offset equal to the current position marks data stored in place, which has to be
            // stepped over to reach the next record. Any other offset points to a copy elsewhere,
            // and nothing follows the record.
            if (offset == in.at) {
                ASSERT_TRUE(in.skip(8 + size));
            }
        }
    }
    // The root comes first; below it a directory is written after its children, so "Cache" is last
    // although it has an entry of its own.
    EXPECT_EQ(paths, (std::vector<std::string>{"", "Cache\\T\\C:", "Cache\\T", "Cache"}));
    // Ending exactly at the file size shows that no bytes are left over behind the last record.
    EXPECT_EQ(in.at, image.size());
}

TEST(ArchiveImage, RoundTripKeepsNamesDataAndOrder)
{
    std::vector<uint8_t> image = imageOf(sample());
    CArchive back;
    ArchiveReadReport report = readInto(back, image);
    EXPECT_EQ(report.result, ArchiveReadResult::Complete);
    EXPECT_EQ(report.entriesRead, 3u);
    EXPECT_EQ(get(back, "Cache\\Tab1\\C:\\Tools", "app.exe"), std::string(64, 'A'));
    EXPECT_EQ(get(back, "Cache\\Tab1\\C:\\Tools", "app.exe_Mask"), std::string(32, 'M'));
    EXPECT_EQ(get(back, "Cache\\Tab2\\D:", "b.exe"), std::string(64, 'A'));
    // Comparing whole images also covers what get cannot see: the order of directories and
    // entries, and the sharing of equal data.
    EXPECT_EQ(imageOf(back), image) << "a loaded archive writes the same file again";
}

TEST(ArchiveImage, LoadingAddsToWhatIsThere)
{
    CArchive archive;
    put(archive, "Cache\\Tab2\\D:", "b.exe", "old");
    put(archive, "Cache\\Other", "keep", "kept");
    readInto(archive, imageOf(sample()));
    EXPECT_EQ(get(archive, "Cache\\Tab2\\D:", "b.exe"), std::string(64, 'A'));
    EXPECT_EQ(get(archive, "Cache\\Other", "keep"), "kept");
    // The size of 1 shows that the loaded b.exe replaced the old data in its entry instead of
    // adding a second entry with the same name.
    EXPECT_EQ(archive.findDirectory("Cache\\Tab2\\D:")->entries().size(), 1u);
}

TEST(ArchiveImage, ZeroDirectoryRecordsLoadsNothing)
{
    // Just a header with a signature: the directory count is 0, so there is not even a root
    // record, and the read still counts as complete.
    std::vector<uint8_t> image(20, 0);
    writeU32(image.data(), ArchiveSignature);
    CArchive archive;
    EXPECT_EQ(readInto(archive, image).result, ArchiveReadResult::Complete);
    EXPECT_EQ(archive.root().next(), nullptr);
}

TEST(ArchiveImage, RefusesShortHeadersAndOtherSignatures)
{
    std::vector<uint8_t> image = imageOf(sample());
    // The header needs 20 bytes, so 19 is the longest image refused for its length alone. From 20
    // on, a cut image is read as far as it goes and reported as stopped.
    for (size_t length : {0u, 1u, 19u}) {
        CArchive archive;
        std::vector<uint8_t> cut(image.begin(), image.begin() + length);
        EXPECT_EQ(readInto(archive, cut).result, ArchiveReadResult::Refused) << length;
    }
    std::vector<uint8_t> other = image;
    other[0] ^= 1;
    CArchive archive;
    EXPECT_EQ(readInto(archive, other).result, ArchiveReadResult::Refused);
    EXPECT_EQ(archive.root().next(), nullptr) << "nothing is changed";
}

TEST(ArchiveImage, TruncationAnywhereStopsWithoutReadingPastTheBuffer)
{
    std::vector<uint8_t> image = imageOf(sample());
    // Starts at 20 because shorter images are refused, and ends one byte short of the whole, so
    // each cut must be noticed, wherever in a record it falls.
    for (size_t length = 20; length < image.size(); ++length) {
        // An exact-size heap copy lets the address sanitizer catch any read past the end.
        std::vector<uint8_t> cut(image.begin(), image.begin() + length);
        cut.shrink_to_fit();
        CArchive archive;
        ArchiveReadReport report = readInto(archive, cut);
        EXPECT_EQ(report.result, ArchiveReadResult::Stopped) << length;
    }
}

TEST(ArchiveImage, TruncatedFileKeepsTheRecordsBeforeTheCut)
{
    std::vector<uint8_t> image = imageOf(sample());
    // The last record is that of "Cache" (no entries of its own); cutting into it keeps
    // every entry read before.
    std::vector<uint8_t> cut(image.begin(), image.end() - 10);
    CArchive archive;
    ArchiveReadReport report = readInto(archive, cut);
    EXPECT_EQ(report.result, ArchiveReadResult::Stopped);
    EXPECT_EQ(get(archive, "Cache\\Tab1\\C:\\Tools", "app.exe"), std::string(64, 'A'));
}

TEST(ArchiveImage, BadSharedOffsetSkipsOnlyThatEntry)
{
    std::vector<uint8_t> image = imageOf(sample());
    // b.exe shares app.exe's copy: its record ends with the offset, the last 4 bytes before
    // the records of "Cache\Tab2\D:"'s ancestors.
    const std::string path = "Cache\\Tab2\\D:";
    auto at = std::search(image.begin(), image.end(), path.begin(), path.end());
    ASSERT_NE(at, image.end());
    // Behind the path lie the entry count (4), the name length (2), "b.exe" (5) and the data size
    // (4); then comes the offset to damage.
    size_t offsetField = static_cast<size_t>(at - image.begin()) + path.size() + 4 + 2 + 5 + 4;
    // The first value leaves no room for the hash, the second none for the data behind it. The
    // last two would wrap in 32-bit sums: 0xFFFFFFF0 + 8 + 64 gives 56, which looks like a place
    // inside the file.
    for (uint32_t bad : {static_cast<uint32_t>(image.size()), static_cast<uint32_t>(image.size() - 8),
                         0xFFFFFFF0u, 0xFFFFFFFFu}) {
        std::vector<uint8_t> damaged = image;
        writeU32(damaged.data() + offsetField, bad);
        CArchive archive;
        ArchiveReadReport report = readInto(archive, damaged);
        // The read completes because a shared entry has nothing behind its record, so the next one
        // can still be found. The checksum in the header no longer fits the changed bytes and does
        // not stop the read; comparing it is the separate job of archiveChecksumMatches.
        EXPECT_EQ(report.result, ArchiveReadResult::Complete) << bad;
        EXPECT_EQ(report.entriesSkipped, 1u) << bad;
        EXPECT_EQ(get(archive, "Cache\\Tab2\\D:", "b.exe"), "<missing>");
        EXPECT_EQ(get(archive, "Cache\\Tab1\\C:\\Tools", "app.exe"), std::string(64, 'A'));
    }
}

TEST(ArchiveImage, HugeCountsAndSizesStopAtTheEndOfTheBuffer)
{
    std::vector<uint8_t> image = imageOf(sample());
    struct Damage {
        const char* what;
        size_t offset;
        uint32_t value;
    };
    const std::string first = "Cache\\Tab1\\C:\\Tools";
    // Position of the first directory's entry count: the header and root take 26 bytes, the path
    // length 2 and the path 19, which gives 47. The data size of "app.exe" follows 4 + 2 + 7 bytes
    // later, at 60.
    const size_t entries = 26 + 2 + first.size();
    const Damage damages[] = {
        {"directory count", 12, 0xFFFFFFFFu},
        {"entry count", entries, 0xFFFFFFFFu},
        {"data size", entries + 4 + 2 + 7, 0xFFFFFFF0u},
    };
    const std::string A(64, 'A');
    const std::string M(32, 'M');
    const std::string missing = "<missing>";
    struct Outcome {
        std::string app, mask, b;  // what the three entries read back as
    };
    // Matched to damages by index, so rows in both tables must be added or moved together.
    const Outcome outcomes[] = {
        // Every real record is read; the reader stops where the next one would begin.
        {A, M, A},
        // The first directory's two entries are read; what follows is taken for more of
        // its entries until a record runs past the end, so the second directory is lost.
        {A, M, missing},
        // The first entry's data would run past the end: nothing after the header loads.
        {missing, missing, missing},
    };
    for (size_t i = 0; i < std::size(damages); ++i) {
        const Damage& d = damages[i];
        std::vector<uint8_t> damaged = image;
        writeU32(damaged.data() + d.offset, d.value);
        damaged.shrink_to_fit();
        CArchive archive;
        ArchiveReadReport report = readInto(archive, damaged);
        EXPECT_EQ(report.result, ArchiveReadResult::Stopped) << d.what;
        EXPECT_EQ(get(archive, "Cache\\Tab1\\C:\\Tools", "app.exe"), outcomes[i].app) << d.what;
        EXPECT_EQ(get(archive, "Cache\\Tab1\\C:\\Tools", "app.exe_Mask"), outcomes[i].mask) << d.what;
        EXPECT_EQ(get(archive, "Cache\\Tab2\\D:", "b.exe"), outcomes[i].b) << d.what;
    }
    std::vector<uint8_t> longPath = image;
    // Offset 20 is the root's path length. A path of 65535 bytes runs past the end of the image,
    // so the very first record stops the read.
    writeU16(longPath.data() + 20, 0xFFFF);
    CArchive archive;
    EXPECT_EQ(readInto(archive, longPath).result, ArchiveReadResult::Stopped);
}

TEST(ArchiveImage, OverLongDirectoryPathLosesOnlyItsOwnEntries)
{
    CArchive archive;
    put(archive, "Cache\\Keep", "custom.exe", "mine");
    std::string folder = "Cache\\" + std::string(250, 'a');
    put(archive, (folder + "\\b").c_str(), "x", "1");
    put(archive, "Cache\\Later", "y", "2");
    // A rename can make a full path longer than any path the archive accepts.
    ASSERT_TRUE(archive.findDirectory((folder + "\\b").c_str())->setName(std::string(255, 'b').c_str()));
    std::vector<uint8_t> image = imageOf(archive);

    CArchive back;
    ArchiveReadReport report = readInto(back, image);
    EXPECT_EQ(report.result, ArchiveReadResult::Complete);
    // The one skipped entry is "x" under the renamed directory. Its record and data still have to
    // be stepped over, or "Cache\Later" behind it could not be found.
    EXPECT_EQ(report.entriesSkipped, 1u);
    EXPECT_EQ(get(back, "Cache\\Keep", "custom.exe"), "mine");
    EXPECT_EQ(get(back, "Cache\\Later", "y"), "2");
}

namespace {
// One directory "d" with entries written by hand, under names the archive itself never
// writes; each keeps the one data byte 'x' right behind its record.
std::vector<uint8_t> imageWithEntryNames(const std::vector<std::string>& names)
{
    std::vector<uint8_t> image(ArchiveHeaderSize, 0);
    // The returned pointer is good until the next append, which may move the buffer, so each field
    // is written at once.
    auto append = [&image](size_t bytes) {
        image.resize(image.size() + bytes, 0);
        return image.data() + image.size() - bytes;
    };
    writeU32(image.data(), ArchiveSignature);
    writeU32(image.data() + 12, 1);
    writeU16(append(2), 1);
    *append(1) = 'd';
    writeU32(append(4), static_cast<uint32_t>(names.size()));
    for (const std::string& name : names) {
        writeU16(append(2), static_cast<uint16_t>(name.size()));
        std::memcpy(append(name.size()), name.data(), name.size());
        writeU32(append(4), 1);
        // The size is taken before the offset field is appended, hence the 4. Inside the writeU32
        // call below, the value could be taken before or after append had grown the image.
        const uint32_t hashAt = static_cast<uint32_t>(image.size() + 4);  // right behind the record
        writeU32(append(4), hashAt);
        append(8);  // content hash
        *append(1) = 'x';
    }
    // The file size can be filled in just here, once all entries are appended. The checksum field
    // stays 0, which the reader does not mind.
    writeU32(image.data() + 8, static_cast<uint32_t>(image.size()));
    writeU32(image.data() + 16, static_cast<uint32_t>(names.size()));
    return image;
}
}

TEST(ArchiveImage, EntryNamesTheArchiveCannotHoldAreSkippedOneByOne)
{
    const std::string longest(ArchiveTextLimit - 1, 'a');
    const std::string tooLong(ArchiveTextLimit, 'b');
    // The explicit length keeps the zero byte; built from the literal alone, the name would end
    // after "x".
    const std::string withNul("x\0y", 3);
    // Good and bad names alternate, so a wrong step over a skipped record would spoil the entries
    // after it. The long, the zero-byte and the empty name are skipped; "first", longest and
    // "last" are read.
    std::vector<uint8_t> image = imageWithEntryNames({"first", tooLong, withNul, longest, "", "last"});
    image.shrink_to_fit();
    CArchive archive;
    ArchiveReadReport report = readInto(archive, image);
    EXPECT_EQ(report.result, ArchiveReadResult::Complete);
    EXPECT_EQ(report.entriesRead, 3u);
    EXPECT_EQ(report.entriesSkipped, 3u);
    for (const std::string& kept : {std::string("first"), longest, std::string("last")}) {
        EXPECT_EQ(get(archive, "d", kept.c_str()), "x") << kept.size();
    }
    // The name with the zero byte must not end up as its shortened form "x" either.
    EXPECT_EQ(get(archive, "d", "x"), "<missing>");
    EXPECT_EQ(archive.findDirectory("d")->entries().size(), 3u);
}

TEST(ArchiveImage, EntryCheckDropsBlobsItRefuses)
{
    std::vector<uint8_t> image = imageOf(sample());
    CArchive archive;
    // The check gets the size of each entry's data, also for a shared copy: app.exe and b.exe have
    // 64 bytes and pass, the mask has 32 and is dropped.
    ArchiveReadReport report = readInto(archive, image, [](const char*, const uint8_t*, uint32_t size) {
        return size == 64;
    });
    EXPECT_EQ(report.entriesRead, 2u);
    EXPECT_EQ(report.entriesSkipped, 1u);
    EXPECT_EQ(get(archive, "Cache\\Tab1\\C:\\Tools", "app.exe_Mask"), "<missing>");
}

TEST(ArchiveImage, ChecksumCoversEveryByteAfterOffset8)
{
    std::vector<uint8_t> image = imageOf(sample());
    EXPECT_TRUE(archiveChecksumMatches(image.data(), image.size()));
    // The first 8 bytes are the signature and the checksum field, which the sum leaves out. From
    // there on one bit is flipped in every seventh byte, and each flip must be noticed.
    for (size_t i = 8; i < image.size(); i += 7) {
        std::vector<uint8_t> changed = image;
        changed[i] ^= 0x20;
        EXPECT_FALSE(archiveChecksumMatches(changed.data(), changed.size())) << i;
    }
    // Shorter than a header, so there is no complete one to check and the answer is no match.
    EXPECT_FALSE(archiveChecksumMatches(image.data(), 19));
}

TEST(ArchiveImage, RootRecordAloneLoadsAsEmpty)
{
    CArchive empty;
    std::vector<uint8_t> image = imageOf(empty);
    CArchive archive;
    put(archive, "Cache\\Keep", "x", "1");
    EXPECT_EQ(readInto(archive, image).result, ArchiveReadResult::Complete);
    EXPECT_EQ(get(archive, "Cache\\Keep", "x"), "1") << "loading adds; it does not empty";
    CArchive fresh;
    EXPECT_EQ(readInto(fresh, image).result, ArchiveReadResult::Complete);
    EXPECT_EQ(fresh.root().next(), nullptr);
    EXPECT_TRUE(fresh.root().entries().empty());
}

TEST(ArchiveImage, RemovedMiddleDirectoryIsGoneFromTheNextSave)
{
    CArchive archive;
    put(archive, "Cache\\a", "1", "one");
    put(archive, "Cache\\b", "2", "two");
    put(archive, "Cache\\c", "3", "three");
    // The middle one of three siblings is removed, so the link from "a" has to be joined to "c";
    // if it were not, the writer would lose "c" or still reach "b".
    ASSERT_TRUE(archive.removeDirectory("Cache\\b"));
    std::vector<uint8_t> image = imageOf(archive);
    EXPECT_EQ(readU32(image.data() + 12), 4u) << "root, a, c and Cache";
    EXPECT_EQ(readU32(image.data() + 16), 2u);
    CArchive back;
    ASSERT_EQ(readInto(back, image).result, ArchiveReadResult::Complete);
    EXPECT_EQ(get(back, "Cache\\a", "1"), "one");
    EXPECT_EQ(get(back, "Cache\\c", "3"), "three");
    EXPECT_EQ(back.findDirectory("Cache\\b"), nullptr);
    const CDirectory* first = back.findDirectory("Cache")->firstChild();
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->name(), "a");
    EXPECT_STREQ(first->next()->name(), "c");
}

// Loading from a shared buffer (entries keep slices of it) must give what copying gives,
// for whole, damaged and cut images alike, and the entries must outlive the caller's buffer.
TEST(ArchiveImage, SharedLoadMatchesCopyingLoad)
{
    CArchive duplicates;
    put(duplicates, "d", "x", "first");
    put(duplicates, "d", "x", "second");
    put(duplicates, "d", "y", "second");
    std::vector<uint8_t> whole = imageOf(sample());
    std::vector<uint8_t> badOffset = whole;
    // b.exe's offset (it shares app.exe's copy) points past the end of the file.
    const std::string path = "Cache\\Tab2\\D:";
    auto at = std::search(badOffset.begin(), badOffset.end(), path.begin(), path.end());
    ASSERT_NE(at, badOffset.end());
    // Same field as in the bad offset test: 15 bytes behind the end of the path.
    writeU32(&*at + path.size() + 4 + 2 + 5 + 4, 0xFFFFFFF0u);
    // The third image must stay at index 2, because it is loaded again by that number below.
    std::vector<std::vector<uint8_t>> images = {
        whole, badOffset, imageOf(duplicates),
        std::vector<uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2))};
    for (size_t i = 0; i < images.size(); ++i) {
        CArchive copied;
        ArchiveReadReport copiedReport = readInto(copied, images[i]);
        CArchive shared;
        shared.signature = ArchiveSignature;
        ArchiveReadReport sharedReport;
        {
            // The caller's pointer ends with this block, so the later use of shared works on
            // slices that the entries themselves must keep alive.
            std::shared_ptr<uint8_t[]> buffer(new uint8_t[images[i].size()]);
            std::memcpy(buffer.get(), images[i].data(), images[i].size());
            sharedReport = readArchiveImage(shared, std::shared_ptr<const uint8_t[]>(buffer),
                                            images[i].size());
        }
        EXPECT_EQ(sharedReport.result, copiedReport.result) << i;
        EXPECT_EQ(sharedReport.entriesRead, copiedReport.entriesRead) << i;
        EXPECT_EQ(sharedReport.entriesSkipped, copiedReport.entriesSkipped) << i;
        EXPECT_EQ(sharedReport.directoriesRead, copiedReport.directoriesRead) << i;
        // Rebuilding both images compares names, data and order in one step, also for the images
        // that were read in part.
        EXPECT_EQ(imageOf(shared), imageOf(copied)) << i;
    }
    CArchive back;
    readInto(back, images[2]);
    ASSERT_EQ(back.findDirectory("d")->entries().size(), 2u) << "a repeated name fills one entry";
    // The later of the two records named "x" decides the data.
    EXPECT_EQ(get(back, "d", "x"), "second");
}

// The worker that checksums an image while it is being built must give the checksum of
// the finished image, for a tiny image and for one large enough that it catches up with
// the builder many times; apart from that field the image is the sealed one.
TEST(ArchiveImage, ChecksumWorkerMatchesTheFinishedImage)
{
    CArchive large;
    for (int d = 0; d < 40; ++d) {
        std::string dir = "Cache\\Tab\\D" + std::to_string(d);
        for (int e = 0; e < 50; ++e) {
            put(large, dir.c_str(), ("e" + std::to_string(e)).c_str(),
                std::string(static_cast<size_t>(100 + e * 37 + d), static_cast<char>('a' + (d + e) % 26)));
        }
    }
    const CArchive* archives[] = {&sample(), &large};
    for (const CArchive* archive : archives) {
        ArchiveImage unsealed;
        std::future<uint32_t> checksum;
        ASSERT_TRUE(buildUnsealedArchiveImage(*archive, unsealed, &checksum));
        ASSERT_TRUE(checksum.valid());
        // Waits for the worker to finish and can be called once, so the sum is kept. It has to
        // come before the write into the image further down, while nobody else is reading the
        // bytes.
        uint32_t sum = checksum.get();
        EXPECT_EQ(sum, archiveImageChecksum(unsealed.bytes.get(), unsealed.size));
        // The builder leaves the checksum field at 0. Writing the sum there is the one step that
        // separates this image from the output of buildArchiveImage.
        EXPECT_EQ(readU32(unsealed.bytes.get() + 4), 0u);
        std::vector<uint8_t> sealed = imageOf(*archive);
        writeU32(unsealed.bytes.get() + 4, sum);
        EXPECT_EQ(std::vector<uint8_t>(unsealed.bytes.get(), unsealed.bytes.get() + unsealed.size), sealed);
    }
}
