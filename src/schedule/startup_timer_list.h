#pragma once
// The startup timer's files: the settings list that the options page edits and that is
// saved in "TimerInfo", the run list copied from it when the settings are loaded (edits
// take effect at the next start), and the state of one run through the run list.

#include <cstdint>

#include "base/text.h"

constexpr int32_t StartupTimerCapacity = 10;

struct StartupTimerEntry {
    int32_t StartupTimerSec;             // the delay in milliseconds (whole seconds on the page)
    char StartupTimerPath[PathCapacity];  // may hold %NAME% references
};

struct StartupTimerList {
    StartupTimerEntry Entries[StartupTimerCapacity];
    int32_t Count;
};

extern StartupTimerList StartupTimerSettings;  // edited and saved
extern StartupTimerList StartupTimerRun;       // started

// Reads "TimerInfo" of SettingsDocument into both lists: the count is kept within 0..10;
// reading stops at the first key that is missing or of another type (the entries not read
// stay empty); a path too long for its field stops it too; a negative delay becomes 0.
void loadStartupTimer();
// Writes "TimerInfo": nothing when the settings list is empty.
void saveStartupTimer();

// Appends an entry (seconds × 1000, path); false when the list is full.
bool addStartupTimerEntry(StartupTimerList& list, uint32_t seconds, const char* path);
// Replaces entry index; false when index is negative or not below the count or the path
// does not fit.
bool replaceStartupTimerEntry(StartupTimerList& list, int32_t index, uint32_t seconds, const char* path);
// Removes entry index: the entries behind it move up and the freed last slot is cleared.
bool removeStartupTimerEntry(StartupTimerList& list, int32_t index);

// The page shows and takes whole seconds.
inline uint32_t startupTimerSeconds(const StartupTimerEntry& entry)
{
    return entry.StartupTimerSec > 0 ? static_cast<uint32_t>(entry.StartupTimerSec) / 1000 : 0;
}

// One run of the timer: the next entry, the time the current delay counts from (0 = not
// yet set) and whether the user has been asked.
struct StartupTimerState {
    int32_t NextIndex;
    uint32_t ReferenceTime;
    bool Confirmed;
    bool Asking;   // the question is open; ticks meanwhile do nothing
    bool Stopped;  // answered No, or nothing more to start: the timer never restarts
};

enum class StartupTick {
    Wait,    // nothing to do on this tick
    Ask,     // show the question (and call answerStartupQuestion)
    Launch,  // start the entry at the index given; the timer goes on
    LaunchLast,  // start the entry at the index given; then the timer ends
    Stop,    // kill the timer: nothing more to start
};

struct StartupTickResult {
    StartupTick Action;
    int32_t Index;  // the entry to start (Launch, LaunchLast)
};

// What the timer does on a tick at clock value now.
StartupTickResult startupTimerTick(StartupTimerState& state, const StartupTimerList& run, uint32_t now,
                                   bool askFirst);
// The answer to the question: false (No) means the timer must stop.
void answerStartupQuestion(StartupTimerState& state, bool yes);
