#include "sync/notify_records.h"

#include <cstring>

#include "base/le_bytes.h"

namespace {
// Every unit gives at least one byte, so a longer name never fits the 512 bytes.
constexpr size_t NameUnitLimit = SyncNameCapacity - 1;
}

NotifyWalkResult walkNotifyRecords(const uint8_t* buffer, size_t size, size_t returned,
                                   NotifyNameConverter convert, SyncQueue& queue)
{
    NotifyWalkResult result;
    const size_t limit = returned < size ? returned : size;
    if (buffer == nullptr || convert == nullptr || limit == 0) {
        result.overflowed = true;
        return result;
    }
    size_t offset = 0;
    for (;;) {
        if (limit - offset < NotifyHeaderSize) {
            result.damaged = true;
            break;
        }
        const uint8_t* record = buffer + offset;
        const uint32_t next = readU32(record);
        const uint32_t action = readU32(record + 4);
        const uint32_t nameBytes = readU32(record + 8);
        if (nameBytes > limit - offset - NotifyHeaderSize) {
            result.damaged = true;
            break;
        }
        const size_t units = nameBytes / 2;
        SyncInfo info;
        info.Action = action;
        info.FileName[0] = '\0';
        size_t written = 0;
        if (units > 0 && units <= NameUnitLimit) {
            char16_t name[NameUnitLimit];
            for (size_t i = 0; i < units; ++i) {
                name[i] = static_cast<char16_t>(readU16(record + NotifyHeaderSize + 2 * i));
            }
            written = convert(name, units, info.FileName, SyncNameCapacity);
        }
        if (written > 0 && written < SyncNameCapacity) {
            info.FileName[written] = '\0';
            if (queue.pushBack(info)) {
                ++result.pushed;
            } else {
                ++result.dropped;
            }
        } else {
            ++result.dropped;
        }
        if (next == 0) {
            break;
        }
        if (next >= limit - offset) {
            result.damaged = true;
            break;
        }
        offset += next;
    }
    return result;
}
