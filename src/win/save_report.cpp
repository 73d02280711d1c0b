/*
 * Keeps a small table of save outcomes by file path and shows one message when a file starts to
 * fail. The failure and success notes flip a slot's flag, and firstFailingSave reads the same
 * slots back. The table and the hold flag are globals without a lock, so calls must not overlap.
 */
#include "win/save_report.h"

#include <cstdio>
#include <cstring>

#include "win/program_windows.h"
#include "win/show_message.h"

namespace {
constexpr UINT SaveFailedText = 964;
constexpr UINT DiskFullReason = 966;
constexpr UINT ReadOnlyReason = 967;
constexpr UINT AccessDeniedReason = 968;
constexpr UINT OtherReason = 969;

// The settings file and the five archives, with room to spare.
constexpr int TrackedFiles = 8;

// An empty path marks a free slot; a taken slot keeps its path until resetSaveReports.
struct FileStreak {
    char path[PathCapacity];
    bool failing;
    DWORD error;
};

FileStreak Streaks[TrackedFiles] = {};
bool Held = false;

// Compares paths without regard to case. Only add claims a free slot; nullptr means not found, or
// no slot left.
FileStreak* streakOf(const char* path, bool add)
{
    for (FileStreak& s : Streaks) {
        if (s.path[0] != '\0' && lstrcmpiA(s.path, path) == 0) {
            return &s;
        }
    }
    if (!add) {
        return nullptr;
    }
    for (FileStreak& s : Streaks) {
        if (s.path[0] == '\0') {
            copyText(s.path, sizeof s.path, path);
            return &s;
        }
    }
    return nullptr;
}
}

void describeSaveError(DWORD error, char* text, size_t capacity)
{
    UINT reason = OtherReason;
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: reason = DiskFullReason; break;
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_READ_ONLY: reason = ReadOnlyReason; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: reason = AccessDeniedReason; break;
    default: break;
    }
    char format[256] = {};
    if (LoadStringA(GetModuleHandleA(nullptr), reason, format, sizeof format) <= 0) {
        std::snprintf(text, capacity, "%lu", static_cast<unsigned long>(error));
        return;
    }
    // The loaded string is itself the format, so a reason can include the error number through one
    // %lu.
    std::snprintf(text, capacity, format, static_cast<unsigned long>(error));
}

void noteFileSaved(const char* path)
{
    // A file that never failed has no slot, and its success does not take one.
    if (FileStreak* s = path != nullptr ? streakOf(path, false) : nullptr) {
        s->failing = false;
    }
}

void noteFileSaveFailed(const char* path, DWORD error)
{
    if (path == nullptr) {
        return;
    }
    FileStreak* s = streakOf(path, true);
    if (s == nullptr) {
        return;
    }
    // Read before the flag is set: for fail, fail, success, fail, only the first and fourth calls
    // show a message. A failure while held starts the streak too, so it is not shown after the
    // hold ends.
    const bool newStreak = !s->failing;
    s->failing = true;
    s->error = error;
    if (newStreak && !Held) {
        char reason[256];
        describeSaveError(error, reason, sizeof reason);
        showMessage(MainWindow, GetModuleHandleA(nullptr), CaptionError, MB_ICONHAND, SaveFailedText, s->path, reason);
    }
}

void holdSaveReports(bool held)
{
    Held = held;
}

bool firstFailingSave(char (&path)[PathCapacity], DWORD& error)
{
    // Slots fill in order, so this finds the file that entered the table earliest, not the latest
    // failure.
    for (const FileStreak& s : Streaks) {
        if (s.path[0] != '\0' && s.failing) {
            copyText(path, sizeof path, s.path);
            error = s.error;
            return true;
        }
    }
    return false;
}

void resetSaveReports()
{
    std::memset(Streaks, 0, sizeof Streaks);
    Held = false;
}
