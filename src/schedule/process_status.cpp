#include "schedule/process_status.h"

#include <tlhelp32.h>

#include "base/text.h"
#include "win/scoped_win.h"

namespace {

// EnumProcesses is asked for this many identifiers; the first ones up to one short of the
// listing's capacity are looked at.
constexpr DWORD ProcessIdRoom = 512;
constexpr DWORD ProcessPathRead = 512;

int enumerateThroughProcessStatus(const ProcessStatusFunctions& functions,
                                  ProcessEntry (&out)[ProcessListCapacity])
{
    DWORD ids[ProcessIdRoom] = {};
    DWORD bytes = 0;
    if (!functions.enumProcesses(ids, sizeof ids, &bytes)) {
        return 0;
    }
    DWORD idCount = bytes / sizeof(DWORD);
    if (idCount > ProcessIdRoom) {
        idCount = ProcessIdRoom;
    }
    if (idCount > ProcessListCapacity - 1) {
        idCount = ProcessListCapacity - 1;
    }
    int filled = 0;
    for (DWORD i = 0; i < idCount; ++i) {
        ScopedKernelHandle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ids[i]));
        if (!process) {
            continue;
        }
        HMODULE module = nullptr;
        DWORD needed = 0;
        if (!functions.enumProcessModules(process.get(), &module, sizeof module, &needed)) {
            continue;
        }
        ProcessEntry& entry = out[filled++];
        entry.ProcessId = ids[i];
        copyText(entry.ModulePath, sizeof entry.ModulePath, ";Unknown;");
        char path[ProcessPathRead + 1] = {};
        DWORD n = functions.getModuleFileNameEx(process.get(), module, path, ProcessPathRead);
        if (n > 0 && n < ProcessPathRead) {
            path[n] = '\0';
            copyText(entry.ModulePath, sizeof entry.ModulePath, path);
        }
    }
    return filled;
}

int enumerateThroughSnapshot(ProcessEntry (&out)[ProcessListCapacity])
{
    ScopedKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) {
        return 0;
    }
    int filled = 0;
    PROCESSENTRY32 process = {};
    process.dwSize = sizeof process;
    for (BOOL more = Process32First(snapshot.get(), &process); more && filled < ProcessListCapacity;
         more = Process32Next(snapshot.get(), &process)) {
        ProcessEntry& entry = out[filled++];
        entry.ProcessId = process.th32ProcessID;
        process.szExeFile[sizeof process.szExeFile - 1] = '\0';
        if (!copyText(entry.ModulePath, ProcessPathRead + 1, process.szExeFile)) {
            entry.ModulePath[0] = '\0';
        }
        process.dwSize = sizeof process;
    }
    return filled;
}

}  // namespace

void unloadProcessStatusFunctions(ProcessStatusFunctions& functions)
{
    functions.enumProcesses = nullptr;
    functions.enumProcessModules = nullptr;
    functions.getModuleBaseName = nullptr;
    functions.getModuleFileNameEx = nullptr;
    functions.library.reset();
}

bool loadProcessStatusFunctions(ProcessStatusFunctions& functions)
{
    unloadProcessStatusFunctions(functions);
    functions.library.reset(loadSystemLibrary("psapi.dll"));
    using F = ProcessStatusFunctions;
    auto enumProcesses = functions.library.function<F::EnumProcessesFunction>("EnumProcesses");
    auto enumProcessModules = functions.library.function<F::EnumProcessModulesFunction>("EnumProcessModules");
    auto getModuleBaseName = functions.library.function<F::GetModuleBaseNameFunction>("GetModuleBaseNameA");
    auto getModuleFileNameEx =
        functions.library.function<F::GetModuleFileNameExFunction>("GetModuleFileNameExA");
    if (enumProcesses == nullptr || enumProcessModules == nullptr || getModuleBaseName == nullptr ||
        getModuleFileNameEx == nullptr) {
        functions.library.reset();
        return false;
    }
    functions.enumProcesses = enumProcesses;
    functions.enumProcessModules = enumProcessModules;
    functions.getModuleBaseName = getModuleBaseName;
    functions.getModuleFileNameEx = getModuleFileNameEx;
    return true;
}

int enumerateProcesses(const ProcessStatusFunctions& functions, ProcessEntry (&out)[ProcessListCapacity])
{
    for (ProcessEntry& entry : out) {
        entry = ProcessEntry{};
    }
    if (functions.loaded()) {
        return enumerateThroughProcessStatus(functions, out);
    }
    return enumerateThroughSnapshot(out);
}
