// A test program that crashes must fail its test. Under Wine an unhandled exception starts
// the debugger, which ends the process with exit code 0, so a crash halfway through a
// GoogleTest run would count as a pass. This filter, installed before main, reports the
// exception and ends the process with a failing code before the debugger is asked.
#include <windows.h>

#include <cstdio>

namespace {
constexpr UINT CrashExitCode = 3;

LONG WINAPI reportAndFail(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD* record = exception != nullptr ? exception->ExceptionRecord : nullptr;
    std::fprintf(stderr, "\nunhandled exception 0x%08lX at %p in thread %lu: the test program fails\n",
                 record != nullptr ? record->ExceptionCode : 0UL,
                 record != nullptr ? record->ExceptionAddress : nullptr, GetCurrentThreadId());
    std::fflush(stderr);
    std::fflush(stdout);
    TerminateProcess(GetCurrentProcess(), CrashExitCode);
    return EXCEPTION_EXECUTE_HANDLER;
}

struct CrashExit {
    CrashExit() { SetUnhandledExceptionFilter(reportAndFail); }
};
const CrashExit InstalledBeforeMain;
}
