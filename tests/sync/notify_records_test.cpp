// The record walk over hand-made FILE_NOTIFY_INFORMATION chains.
#include "sync/notify_records.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/le_bytes.h"

namespace {

struct HandRecord {
    uint32_t action;
    std::string name;  // ASCII, stored as UTF-16
};

// Lays records out as the system does: each one DWORD-aligned, the last with offset 0.
std::vector<uint8_t> chain(const std::vector<HandRecord>& records, size_t size = NotifyBufferSize)
{
    std::vector<uint8_t> buffer(size, 0);
    size_t offset = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const size_t nameBytes = records[i].name.size() * 2;
        const size_t length = (NotifyHeaderSize + nameBytes + 3) & ~size_t{3};
        const bool last = i + 1 == records.size();
        writeU32(&buffer[offset], last ? 0 : static_cast<uint32_t>(length));
        writeU32(&buffer[offset + 4], records[i].action);
        writeU32(&buffer[offset + 8], static_cast<uint32_t>(nameBytes));
        for (size_t c = 0; c < records[i].name.size(); ++c) {
            writeU16(&buffer[offset + NotifyHeaderSize + 2 * c], static_cast<uint8_t>(records[i].name[c]));
        }
        offset += length;
    }
    return buffer;
}

size_t asciiConvert(const char16_t* name, size_t units, char* out, size_t capacity)
{
    if (units >= capacity) {
        return 0;
    }
    for (size_t i = 0; i < units; ++i) {
        out[i] = name[i] < 0x80 ? static_cast<char>(name[i]) : '?';
    }
    return units;
}

std::vector<SyncInfo> drain(SyncQueue& queue)
{
    std::vector<SyncInfo> out;
    SyncInfo info;
    while (queue.popFront(info)) {
        out.push_back(info);
    }
    return out;
}

TEST(NotifyRecords, NamesOfTwoAndFourCharactersKeepTheNextOffsetIntact)
{
    // A 4-character name fills its record to the DWORD boundary exactly: a terminator
    // written after it would land on the next record's NextEntryOffset.
    const std::vector<HandRecord> records = {{1, "ab"}, {4, "abcd"}, {5, "wxyz"}, {2, "cd"}};
    std::vector<uint8_t> buffer = chain(records);
    const std::vector<uint8_t> before = buffer;
    SyncQueue queue;
    NotifyWalkResult result = walkNotifyRecords(buffer.data(), buffer.size(), 200, asciiConvert, queue);
    EXPECT_EQ(buffer, before);
    EXPECT_EQ(result.pushed, 4);
    EXPECT_FALSE(result.damaged);
    std::vector<SyncInfo> got = drain(queue);
    ASSERT_EQ(got.size(), 4u);
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_STREQ(got[i].FileName, records[i].name.c_str());
        EXPECT_EQ(got[i].Action, records[i].action);
    }
}

TEST(NotifyRecords, ARecordEndingAtTheLastByteOfTheBufferIsRead)
{
    // 12 header bytes + 5114 UTF-16 units = 10240 bytes; as the only record of a full
    // buffer it ends at its last byte. The name is too long for 512 bytes and is dropped;
    // a shorter last record at the end is read whole.
    std::vector<uint8_t> full(NotifyBufferSize, 0);
    writeU32(&full[8], static_cast<uint32_t>(NotifyBufferSize - NotifyHeaderSize));
    writeU32(&full[4], 1);
    SyncQueue queue;
    NotifyWalkResult result = walkNotifyRecords(full.data(), full.size(), full.size(), asciiConvert, queue);
    EXPECT_EQ(result.pushed, 0);
    EXPECT_EQ(result.dropped, 1);
    EXPECT_FALSE(result.damaged);

    std::vector<uint8_t> buffer(NotifyBufferSize, 0);
    const size_t lastAt = NotifyBufferSize - 20;  // header + 4 units, ends at 10240
    writeU32(&buffer[0], static_cast<uint32_t>(lastAt));
    writeU32(&buffer[4], 2);
    writeU32(&buffer[8], 2);
    writeU16(&buffer[12], 'q');
    writeU32(&buffer[lastAt + 4], 1);
    writeU32(&buffer[lastAt + 8], 8);
    for (int c = 0; c < 4; ++c) {
        writeU16(&buffer[lastAt + 12 + 2 * c], static_cast<uint16_t>('e' + c));
    }
    result = walkNotifyRecords(buffer.data(), buffer.size(), buffer.size(), asciiConvert, queue);
    EXPECT_EQ(result.pushed, 2);
    std::vector<SyncInfo> got = drain(queue);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_STREQ(got[0].FileName, "q");
    EXPECT_STREQ(got[1].FileName, "efgh");
}

TEST(NotifyRecords, ACountOfZeroIsAnOverflowWithoutRecords)
{
    std::vector<uint8_t> buffer = chain({{1, "a.exe"}});
    SyncQueue queue;
    NotifyWalkResult result = walkNotifyRecords(buffer.data(), buffer.size(), 0, asciiConvert, queue);
    EXPECT_TRUE(result.overflowed);
    EXPECT_EQ(queue.count(), 0);
}

TEST(NotifyRecords, OffsetsAndLengthsAreCheckedAgainstTheReturnedCount)
{
    struct Case {
        const char* what;
        size_t returned;
        void (*damage)(std::vector<uint8_t>&);
        int32_t pushed;
    };
    const Case cases[] = {
        {"name longer than what was returned", 30, [](std::vector<uint8_t>&) {}, 1},
        {"next offset past the returned bytes", 68, [](std::vector<uint8_t>& b) { writeU32(&b[24], 100); }, 2},
        {"next offset wrapping", 200, [](std::vector<uint8_t>& b) { writeU32(&b[0], 0xFFFFFFFCu); }, 1},
        {"name length wrapping", 200, [](std::vector<uint8_t>& b) { writeU32(&b[8], 0xFFFFFFFEu); }, 0},
        {"returned count beyond the buffer", 1u << 30, [](std::vector<uint8_t>&) {}, 3},
        {"header cut by the count", 52, [](std::vector<uint8_t>&) {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Records at 0 (24 bytes), 24 (24 bytes) and 48 (20 bytes).
        std::vector<uint8_t> buffer = chain({{1, "abcdef"}, {2, "ghijkl"}, {1, "mnop"}}, 68);
        c.damage(buffer);
        const std::vector<uint8_t> before = buffer;
        SyncQueue queue;
        NotifyWalkResult result = walkNotifyRecords(buffer.data(), buffer.size(), c.returned, asciiConvert, queue);
        EXPECT_EQ(result.pushed, c.pushed);
        EXPECT_EQ(result.damaged, c.pushed < 3);
        EXPECT_EQ(buffer, before);
    }
}

TEST(NotifyRecords, AnOddNameLengthUsesTheWholeUnitsAndAnEmptyNameIsDropped)
{
    std::vector<uint8_t> buffer = chain({{1, "abc"}, {1, ""}});
    writeU32(&buffer[8], 5);  // 2.5 units
    SyncQueue queue;
    NotifyWalkResult result = walkNotifyRecords(buffer.data(), buffer.size(), buffer.size(), asciiConvert, queue);
    EXPECT_EQ(result.pushed, 1);
    EXPECT_EQ(result.dropped, 1);
    std::vector<SyncInfo> got = drain(queue);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_STREQ(got[0].FileName, "ab");
}

TEST(SyncQueueTest, KeepsOrderWithRecordsReturnedToTheHead)
{
    SyncQueue queue;
    SyncInfo info{};
    for (uint32_t action : {1u, 2u, 3u}) {
        info.Action = action;
        ASSERT_TRUE(queue.pushBack(info));
    }
    SyncInfo out{};
    ASSERT_TRUE(queue.popFront(out));
    EXPECT_EQ(out.Action, 1u);
    info.Action = 9;
    queue.pushFront(info);
    EXPECT_EQ(queue.count(), 3);
    std::vector<uint32_t> order;
    while (queue.popFront(out)) {
        order.push_back(out.Action);
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{9, 2, 3}));
    EXPECT_FALSE(queue.popFront(out));
    queue.pushFront(info);
    queue.pushBack(info);
    queue.clear();
    EXPECT_EQ(queue.count(), 0);
    EXPECT_FALSE(queue.popFront(out));
}

}
