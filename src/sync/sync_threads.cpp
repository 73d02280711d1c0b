// The watcher reads the folder's changes into the slot's queue; after a second of quiet it
// wakes the worker, which pairs and plans the queued records and hands the batch to the
// main thread. Neither thread touches entries, windows or caches.
#include <windows.h>

#include <cstring>

#include "base/text.h"
#include "sync/directory_functions.h"
#include "sync/directory_walk.h"
#include "sync/notify_records.h"
#include "sync/sync_counters.h"
#include "sync/sync_run.h"
#include "sync/tab_sync.h"
#include "win/scoped_win.h"

namespace {
constexpr DWORD QuietMilliseconds = 1000;
constexpr DWORD FailedReadPause = 100;
constexpr DWORD WatchedChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME;

size_t toAnsi(const char16_t* name, size_t units, char* out, size_t capacity)
{
    const int written = WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const wchar_t*>(name),
                                            static_cast<int>(units), out, static_cast<int>(capacity - 1),
                                            nullptr, nullptr);
    return written > 0 ? static_cast<size_t>(written) : 0;
}

bool isDirectory(const char* path, void*)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void walkNewFolder(const char* folder, SyncBatch& batch, void* context)
{
    const SyncRun& run = *static_cast<const SyncRun*>(context);
    walkDirectoryUntil(folder, run.Settings.TabSyncExtension, run.Settings.TabSyncFilter,
                       run.Settings.TabSyncDirDeep, registerFoundFile, &batch, &run.StopRequested);
}

// Plans every queued record into one batch; an empty batch or one of a stopping run is
// not handed on.
void runQueue(SyncRun& run, const char* base)
{
    auto batch = std::make_unique<SyncBatch>();
    batch->Slot = run.Slot;
    batch->Generation = run.Generation;
    batch->Settings = &run.Settings;
    SyncFileSystem files;
    files.isDirectory = isDirectory;
    files.walkNewFolder = walkNewFolder;
    files.context = &run;
    SyncInfo record;
    while (!run.StopRequested.load() && run.Queue.popFront(record)) {
        planChange(takeChange(record, run.Queue), base, run.Settings, files, *batch);
    }
    batch->Settings = nullptr;
    if (!run.StopRequested.load() && !batch->Steps.empty()) {
        postSyncBatch(std::move(batch));
    }
}

void work(SyncWorkerHandOver& handOver)
{
    SyncRun& run = *handOver.Run;
    char base[PathCapacity];
    if (!syncBasePath(base, run.Settings.TabSyncDirPath)) {
        base[0] = '\0';
    }
    HANDLE events[] = {handOver.RunEvent, handOver.ExitEvent};
    while (WaitForMultipleObjects(2, events, FALSE, INFINITE) == WAIT_OBJECT_0) {
        if (base[0] != '\0') {
            runQueue(run, base);
        }
    }
}

// Waits for the pending read to be given up, so the buffer and the overlapped block may go.
void cancelRead(HANDLE directory, OVERLAPPED& overlapped)
{
    CancelIo(directory);
    DWORD ignored = 0;
    DirectoryChanges.GetOverlappedResult(directory, &overlapped, &ignored, TRUE);
}

void readChanges(SyncRun& run, HANDLE directory, HANDLE runEvent)
{
    ScopedKernelHandle readEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!readEvent) {
        return;
    }
    uint8_t* buffer = run.Buffer;
    OVERLAPPED overlapped;
    const HANDLE waits[] = {readEvent.get(), run.StopEvent};
    for (;;) {
        std::memset(buffer, 0, NotifyBufferSize);
        std::memset(&overlapped, 0, sizeof overlapped);
        overlapped.hEvent = readEvent.get();
        if (!DirectoryChanges.ReadDirectoryChanges(directory, buffer, NotifyBufferSize, TRUE, WatchedChanges,
                                                   nullptr, &overlapped, nullptr)) {
            return;
        }
        DWORD woke = WaitForMultipleObjects(2, waits, FALSE, QuietMilliseconds);
        if (woke == WAIT_TIMEOUT) {
            SetEvent(runEvent);
            woke = WaitForMultipleObjects(2, waits, FALSE, INFINITE);
        }
        if (woke != WAIT_OBJECT_0) {
            cancelRead(directory, overlapped);
            return;
        }
        DWORD returned = 0;
        if (!DirectoryChanges.GetOverlappedResult(directory, &overlapped, &returned, TRUE)) {
            // The read is issued again; a pause keeps a read that keeps failing from spinning.
            if (WaitForSingleObject(run.StopEvent, FailedReadPause) == WAIT_OBJECT_0) {
                return;
            }
            continue;
        }
        const NotifyWalkResult walked = walkNotifyRecords(buffer, NotifyBufferSize, returned, toAnsi, run.Queue);
        if (walked.overflowed) {
            SyncCountersInUse.OverflowedReads.fetch_add(1);
        }
    }
}

// However the watcher leaves, its worker has ended before the run may be freed.
struct WorkerJoin {
    SyncRun& run;
    HANDLE exitEvent;
    HANDLE worker;
    ~WorkerJoin()
    {
        run.StopRequested.store(true);
        SetEvent(exitEvent);
        WaitForSingleObject(worker, INFINITE);
        run.Queue.clear();
    }
};

void watch(SyncRun& run)
{
    if (DirectoryChanges.ReadDirectoryChanges == nullptr || DirectoryChanges.GetOverlappedResult == nullptr) {
        return;
    }
    ScopedKernelHandle directory(CreateFileA(run.Settings.TabSyncDirPath, FILE_LIST_DIRECTORY,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED,
                                             nullptr));
    if (!directory) {
        return;
    }
    ScopedKernelHandle runEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr));
    ScopedKernelHandle exitEvent(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    if (!runEvent || !exitEvent) {
        return;
    }
    run.Queue.clear();
    SyncWorkerHandOver handOver{&run, runEvent.get(), exitEvent.get()};
    ScopedKernelHandle worker(CreateThread(nullptr, 0, syncWorkerMain, &handOver, 0, nullptr));
    if (!worker) {
        return;
    }
    WorkerJoin join{run, exitEvent.get(), worker.get()};
    readChanges(run, directory.get(), runEvent.get());
}

}

DWORD WINAPI syncWorkerMain(void* parameter)
{
    SyncWorkerHandOver& handOver = *static_cast<SyncWorkerHandOver*>(parameter);
    try {
        work(handOver);
    } catch (...) {
        // Out of memory: without its worker the watcher would only fill the queue, so the
        // slot stops syncing.
        handOver.Run->StopRequested.store(true);
        SetEvent(handOver.Run->StopEvent);
    }
    return 0;
}

DWORD WINAPI syncWatcherMain(void* parameter)
{
    SyncRun& run = *static_cast<SyncRun*>(parameter);
    try {
        watch(run);
    } catch (...) {
        run.StopRequested.store(true);
    }
    run.Syncing->store(false);
    return 0;
}
