// The waiter of the timer launches: how long a due timer reservation takes to start with
// nine process reservations pending against an empty list, and how long stopTimerWaiter
// takes with nine pending against a waiter watching no process. The watched processes are copies of this program
// that wait; the shell is a stand-in that notes when it is called. Rounds of both sides
// alternate in one run; medians with spreads, and the median of the per-round ratios.
#include <windows.h>
#include <mmsystem.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_stats.h"
#include "schedule/timer_waiter.h"
#include "support/test_system.h"

namespace {
constexpr int Rounds = 15;
constexpr int Pending = 9;

std::atomic<int> ShellCalls{0};

BOOL WINAPI countShellCall(SHELLEXECUTEINFOA*)
{
    ++ShellCalls;
    return TRUE;
}

using Clock = std::chrono::steady_clock;
double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::string selfPath()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, sizeof path);
    return path;
}

PROCESS_INFORMATION Waiting[Pending] = {};
HANDLE StopWaiting = nullptr;

bool startWaitingProcesses()
{
    StopWaiting = CreateEventA(nullptr, TRUE, FALSE, "ZelkTimerWaiterBenchStop");
    for (PROCESS_INFORMATION& process : Waiting) {
        char command[MAX_PATH + 16];
        std::snprintf(command, sizeof command, "\"%s\" --wait", selfPath().c_str());
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        if (!CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
            return false;
        }
    }
    return true;
}

void endWaitingProcesses()
{
    SetEvent(StopWaiting);
    for (PROCESS_INFORMATION& process : Waiting) {
        WaitForSingleObject(process.hProcess, 20000);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
}

void reserveNinePending()
{
    for (const PROCESS_INFORMATION& process : Waiting) {
        TimerLaunch entry = {};
        std::strcpy(entry.FilePath, selfPath().c_str());
        entry.WaitForProcess = 1;
        entry.ProcessId = process.dwProcessId;
        addTimerReservation(entry);
    }
    startTimerWaiter();
    Sleep(50);  // the waiter is in its wait when the round begins
}

// From adding a due timer reservation to its start.
double dueTimerStart()
{
    const int before = ShellCalls.load();
    TimerLaunch entry = {};
    std::strcpy(entry.FilePath, selfPath().c_str());
    entry.DueTime = timeGetTime() - 1;
    const auto start = Clock::now();
    addTimerReservation(entry);
    startTimerWaiter();
    while (ShellCalls.load() == before) {
        Sleep(0);
    }
    return secondsSince(start);
}

double stopSeconds()
{
    const auto start = Clock::now();
    stopTimerWaiter();
    return secondsSince(start);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--wait") == 0) {
        HANDLE stop = OpenEventA(SYNCHRONIZE, FALSE, "ZelkTimerWaiterBenchStop");
        WaitForSingleObject(stop, 60000);
        return 0;
    }
    TestSystemInUse.shellExecute = countShellCall;
    if (!startWaitingProcesses()) {
        std::printf("the waiting processes could not be started\n");
        return 1;
    }
    Samples emptyStart, pendingStart, emptyStop, pendingStop;
    for (int round = 0; round < Rounds; ++round) {
        stopTimerWaiter();
        emptyStart.add(dueTimerStart());
        Sleep(20);
        stopTimerWaiter();

        reserveNinePending();
        pendingStart.add(dueTimerStart());

        pendingStop.add(stopSeconds());

        TimerLaunch later = {};
        std::strcpy(later.FilePath, selfPath().c_str());
        later.DueTime = timeGetTime() + 3600000;
        addTimerReservation(later);
        startTimerWaiter();
        Sleep(50);
        emptyStop.add(stopSeconds());
    }
    endWaitingProcesses();
    std::printf("due timer start, empty list:          %s\n", milliseconds(emptyStart).text);
    std::printf("due timer start, nine processes:      %s\n", milliseconds(pendingStart).text);
    std::printf("  nine pending / empty:               %s\n", ratio(ratiosOf(pendingStart, emptyStart)).text);
    std::printf("stopTimerWaiter, no process pending:  %s\n", milliseconds(emptyStop).text);
    std::printf("stopTimerWaiter, nine pending:        %s\n", milliseconds(pendingStop).text);
    std::printf("  nine pending / none:                %s\n", ratio(ratiosOf(pendingStop, emptyStop)).text);
    std::printf("  waiter period for comparison:       %u ms\n", static_cast<unsigned>(TimerWaiterPeriod));
    return 0;
}
