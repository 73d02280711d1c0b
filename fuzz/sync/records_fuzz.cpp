// Feeds arbitrary bytes to the record walk as a notification buffer: the first four bytes
// are the count the read returned, the rest the buffer (copied to an exact-size heap block
// so ASan sees any read outside it). The queued names then go through pairing and planning.
#include "sync/notify_records.h"
#include "sync/sync_batch.h"
#include "sync/sync_rules.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

size_t latinConvert(const char16_t* name, size_t units, char* out, size_t capacity)
{
    size_t written = 0;
    for (size_t i = 0; i < units; ++i) {
        const char16_t unit = name[i];
        const size_t bytes = unit < 0x80 ? 1 : 2;  // stands in for a two-byte character
        if (written + bytes >= capacity) {
            return 0;
        }
        if (bytes == 1) {
            out[written++] = static_cast<char>(unit);
        } else {
            out[written++] = static_cast<char>(0x81 + (unit % 0x1E));
            out[written++] = static_cast<char>(0x40 + (unit % 0xBC));
        }
    }
    return written;
}

bool noFolders(const char*, void*) { return false; }

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4) {
        return 0;
    }
    const size_t returned = static_cast<size_t>(data[0]) | (static_cast<size_t>(data[1]) << 8) |
                            (static_cast<size_t>(data[2]) << 16) | (static_cast<size_t>(data[3]) << 24);
    const size_t length = size - 4;
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[length > 0 ? length : 1]);
    std::memcpy(buffer.get(), data + 4, length);

    SyncQueue queue;
    const NotifyWalkResult result = walkNotifyRecords(buffer.get(), length, returned, latinConvert, queue);
    if (std::memcmp(buffer.get(), data + 4, length) != 0 || result.pushed != queue.count() ||
        (result.overflowed && result.pushed != 0)) {
        std::abort();
    }

    TabSyncSettings settings{};
    std::strcpy(settings.TabSyncExtension, "exe;lnk;");
    std::strcpy(settings.TabSyncFilter, "tmp");
    settings.TabSyncDirDeep = static_cast<int32_t>(returned % 4);
    settings.TabSyncFilterMode = static_cast<int32_t>(returned % 5);
    normaliseSyncSettings(settings);
    SyncFileSystem files;
    files.isDirectory = noFolders;
    SyncBatch batch;
    batch.Settings = &settings;
    SyncInfo record;
    while (queue.popFront(record)) {
        if (std::strlen(record.FileName) >= SyncNameCapacity) {
            std::abort();
        }
        planChange(takeChange(record, queue), "C:\\watched\\", settings, files, batch);
    }
    for (const SyncStep& step : batch.Steps) {
        if (step.Path.size() >= 513 || step.NewPath.size() >= 513) {
            std::abort();
        }
    }
    return 0;
}
