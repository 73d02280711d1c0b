#include "schedule/startup_timer.h"

#include <windows.h>
#include <mmsystem.h>

#include "base/path_expand.h"
#include "base/run_mode.h"
#include "base/text.h"
#include "launch/launch_request.h"
#include "launch/shortcut_resolve.h"
#include "schedule/startup_timer_list.h"
#include "schedule/timer_texts.h"
#include "settings/settings_tables.h"
#include "ui/window_timer_ids.h"
#include "win/show_message.h"

namespace {
StartupTimerState Run = {};
bool Started = false;

void launchEntry(HWND window, const StartupTimerEntry& entry)
{
    char path[PathCapacity] = {};
    if (expandEnvironmentPath(path, sizeof path, entry.StartupTimerPath, sizeof entry.StartupTimerPath) != 0) {
        return;
    }
    char workFolder[PathCapacity] = {};
    deriveWorkingFolder(workFolder, path);
    startLaunch(window, path, "", workFolder, "", 0);
}
}  // namespace

bool startStartupTimer(HWND window, bool fromStartupSwitch, TIMERPROC procedure)
{
    if (Started || !fromStartupSwitch || hasRunMode(MobileMode | ViewMode) || StartupTimerRun.Count <= 0) {
        return false;
    }
    Started = true;
    Run = StartupTimerState{};
    return SetTimer(window, StartupTimerId, StartupTimerInterval, procedure) != 0;
}

void onStartupTimer(HWND window)
{
    StartupTickResult result =
        startupTimerTick(Run, StartupTimerRun, timeGetTime(), InfoSettings.QuestionStartupTimer != 0);
    switch (result.Action) {
    case StartupTick::Wait:
        return;
    case StartupTick::Ask: {
        // Ticks that arrive while the box is open find the question pending and wait.
        int answer = showMessage(window, scheduleInstance(), CaptionConfirm, MB_YESNO | MB_ICONQUESTION,
                                 StartupQuestionMessage);
        answerStartupQuestion(Run, answer == IDYES);
        if (answer != IDYES) {
            KillTimer(window, StartupTimerId);
        }
        return;
    }
    case StartupTick::Launch:
        launchEntry(window, StartupTimerRun.Entries[result.Index]);
        return;
    case StartupTick::LaunchLast:
        KillTimer(window, StartupTimerId);
        launchEntry(window, StartupTimerRun.Entries[result.Index]);
        return;
    case StartupTick::Stop:
        KillTimer(window, StartupTimerId);
        return;
    }
}
