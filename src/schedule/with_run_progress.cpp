#include "schedule/with_run_progress.h"

namespace {
// Takes the step past the current entry; the run ends after the last one.
void moveOn(WithRunProgress& progress, const WithRunList& list, uint32_t now, WithRunStep& step)
{
    if (progress.Index + 1 < list.Count) {
        ++progress.Index;
        progress.Reference = now;
    } else {
        progress.Finished = true;
        step.Finished = true;
    }
}
}

WithRunStep advanceWithRun(WithRunProgress& progress, const WithRunList& list, uint32_t now)
{
    WithRunStep step;
    const int32_t count = list.Count > WithRunCapacity ? WithRunCapacity : list.Count;
    if (progress.Finished || progress.Index < 0 || progress.Index >= count) {
        progress.Finished = true;
        step.Finished = true;
        return step;
    }
    if (progress.Reference == 0) {
        progress.Reference = now != 0 ? now : 1;
    }
    const WithRunEntry& entry = list.Entries[progress.Index];
    step.Entry = &entry;
    if (!withRunEntryHasTarget(entry)) {
        step.Kind = WithRunStepKind::Skip;
        moveOn(progress, list, now, step);
        return step;
    }
    const uint32_t delay = entry.WithRunSec < 0 ? 0u : static_cast<uint32_t>(entry.WithRunSec);
    const uint32_t elapsed = now - progress.Reference;
    if (elapsed < delay) {
        step.Kind = WithRunStepKind::Waiting;
        step.RemainingSeconds = delay / 1000 - elapsed / 1000;
        return step;
    }
    step.Kind = WithRunStepKind::Launch;
    moveOn(progress, list, now, step);
    return step;
}
