/*
 * Stands in for the shell during launch tests: the constructor hooks recordShellCall into
 * TestSystemInUse, and each call is noted in a shared list and answered with success without
 * starting anything. Tests read the list or wait for it to grow, and can hold calls inside the
 * hook until release. This state is global, so one RecordingShell at a time can be in use. The
 * remaining helpers handle the report file of a probe program and set the launch settings to known
 * values.
 */
#include "support/recording_shell.h"

#include <mutex>

#include "launch/launch_worker.h"
#include "settings/settings_tables.h"
#include "support/test_files.h"
#include "support/test_system.h"

namespace {
// Guards Calls and Holding, which the hook may touch from another thread than the test's.
std::mutex Lock;
std::vector<ShellCall> Calls;
HANDLE CallArrived = nullptr;
HANDLE Released = nullptr;
bool Holding = false;
int VersionCodeForTests = 15;

BOOL WINAPI recordShellCall(SHELLEXECUTEINFOA* info)
{
    ShellCall call;
    // Copies the texts, since the caller's pointers need not outlive the call; a null pointer is
    // recorded as an empty text.
    call.file = info->lpFile ? info->lpFile : "";
    call.parameters = info->lpParameters ? info->lpParameters : "";
    call.directory = info->lpDirectory ? info->lpDirectory : "";
    call.verb = info->lpVerb ? info->lpVerb : "";
    call.mask = info->fMask;
    call.hadItemList = info->lpIDList != nullptr;
    call.owner = info->hwnd;
    bool hold = false;
    {
        // The lock ends with this block, before the wait below. Waiting with it held would block
        // release(), which needs the same lock to end the wait.
        std::lock_guard<std::mutex> guard(Lock);
        Calls.push_back(call);
        hold = Holding;
    }
    SetEvent(CallArrived);
    if (hold) {
        // The limit of ten seconds keeps a test that never releases from hanging for good.
        WaitForSingleObject(Released, 10000);
    }
    return TRUE;
}

int testVersionCode() { return VersionCodeForTests; }
}

RecordingShell::RecordingShell()
{
    std::lock_guard<std::mutex> guard(Lock);
    Calls.clear();
    Holding = false;
    if (CallArrived == nullptr) {
        // CallArrived resets itself after waking one waiter; Released stays set until reset by
        // hand, so one release lets all held calls go.
        CallArrived = CreateEventA(nullptr, FALSE, FALSE, nullptr);
        Released = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    }
    ResetEvent(Released);
    TestSystemInUse.shellExecute = recordShellCall;
    TestSystemInUse.versionCode = testVersionCode;
    VersionCodeForTests = 15;
}

RecordingShell::~RecordingShell()
{
    // Frees calls still held before the hooks are taken out.
    release();
    TestSystemInUse.shellExecute = nullptr;
    TestSystemInUse.versionCode = nullptr;
}

std::vector<ShellCall> RecordingShell::calls() const
{
    std::lock_guard<std::mutex> guard(Lock);
    return Calls;
}

bool RecordingShell::waitForCalls(size_t count, DWORD milliseconds) const
{
    DWORD start = GetTickCount();
    for (;;) {
        {
            std::lock_guard<std::mutex> guard(Lock);
            if (Calls.size() >= count) {
                return true;
            }
        }
        // The unsigned difference stays right when the tick count wraps around to zero.
        if (GetTickCount() - start > milliseconds) {
            return false;
        }
        // The event is only a hint to look again: several calls may set it once, and an old signal
        // may still be pending. The count decides, and the 50 ms limit covers a missed signal.
        WaitForSingleObject(CallArrived, 50);
    }
}

void RecordingShell::hold()
{
    std::lock_guard<std::mutex> guard(Lock);
    Holding = true;
    ResetEvent(Released);
}

void RecordingShell::release()
{
    {
        std::lock_guard<std::mutex> guard(Lock);
        Holding = false;
    }
    SetEvent(Released);
}

void setLaunchTestVersionCode(int code) { VersionCodeForTests = code; }

std::string probeProgramPath()
{
    return currentFolder() + "\\launch_probe.exe";
}

std::string prepareProbeReport(const std::string& name)
{
    std::string path = currentFolder() + "\\" + name;
    DeleteFileA(path.c_str());
    // Programs started later inherit this variable, which tells the probe where to write.
    SetEnvironmentVariableA("ZELK_LAUNCH_PROBE_OUT", path.c_str());
    return path;
}

std::string waitForProbeReport(const std::string& path, DWORD milliseconds)
{
    DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
            return readFileBytes(path);
        }
        Sleep(20);
    }
    return "";
}

std::vector<std::string> reportValues(const std::string& report, const std::string& key)
{
    std::vector<std::string> values;
    size_t at = 0;
    while (at < report.size()) {
        size_t end = report.find('\n', at);
        // A last line without a line break still counts.
        if (end == std::string::npos) {
            end = report.size();
        }
        std::string line = report.substr(at, end - at);
        // Comparing with "key=" keeps a longer key with the same beginning from matching; repeated
        // keys give their values in report order.
        if (line.compare(0, key.size() + 1, key + "=") == 0) {
            values.push_back(line.substr(key.size() + 1));
        }
        at = end + 1;
    }
    return values;
}

void resetLaunchSettings()
{
    InfoSettings.CheckExecuteAttributes = 1;
    InfoSettings.CheckExecuteLinkAttributes = 0;
    InfoSettings.PriolityRelative = 0;
    InfoSettings.ExecuteVerifyDegitalTrust = 0;
    InfoSettings.Sort = 0;
}
