#pragma once
// Reading the chain of directory-change records (FILE_NOTIFY_INFORMATION) that a
// directory read returned, without trusting a single offset or length in it and without
// writing into the buffer.

#include <cstddef>
#include <cstdint>

#include "sync/sync_record.h"

constexpr size_t NotifyBufferSize = 10240;
constexpr size_t NotifyHeaderSize = 12;  // NextEntryOffset, Action, FileNameLength

// Converts units UTF-16 code units into out (capacity bytes, terminator included) in the
// ANSI code page. Returns the number of bytes written without the terminator, 0 when the
// name does not fit or cannot be converted. The caller terminates the output.
using NotifyNameConverter = size_t (*)(const char16_t* name, size_t units, char* out, size_t capacity);

struct NotifyWalkResult {
    int32_t pushed = 0;   // records queued
    int32_t dropped = 0;  // empty, unconvertible or too long names, or no memory for a node
    bool overflowed = false;  // the read returned nothing: its changes are lost
    bool damaged = false;     // an offset or length pointed outside what was returned
};

// Walks the records in buffer[0, returned) (returned is clipped to size) from offset 0,
// following NextEntryOffset until it is 0, and pushes one record per change onto queue.
NotifyWalkResult walkNotifyRecords(const uint8_t* buffer, size_t size, size_t returned,
                                   NotifyNameConverter convert, SyncQueue& queue);
