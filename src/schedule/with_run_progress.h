#pragma once
// The run of a list in the progress dialog, one timer tick at a time: what the tick shows,
// starts or skips. Platform-free; the dialog does the showing and starting.

#include <cstdint>

#include "schedule/with_run_lists.h"

struct WithRunProgress {
    int32_t Index = 0;       // the next entry
    uint32_t Reference = 0;  // time the current delay counts from; 0 = not set yet
    bool Finished = false;
};

enum class WithRunStepKind {
    Waiting,   // the entry's delay has not passed: RemainingSeconds until it starts
    Launch,    // start Entry now
    Skip,      // the entry names no file
    Finished,  // nothing (more) to do
};

struct WithRunStep {
    WithRunStepKind Kind = WithRunStepKind::Finished;
    const WithRunEntry* Entry = nullptr;
    uint32_t RemainingSeconds = 0;
    bool Finished = false;  // set with Launch and Skip when this was the last entry
};

// One tick at time now (a millisecond counter that may wrap): the first tick sets the
// reference, so the first delay counts from it; every start or skip moves to the next
// entry and counts its delay from now.
WithRunStep advanceWithRun(WithRunProgress& progress, const WithRunList& list, uint32_t now);
