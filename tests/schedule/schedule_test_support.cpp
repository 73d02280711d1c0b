#include "schedule/schedule_test_support.h"

#include <cstdio>

std::string waitHelperPath()
{
    char path[MAX_PATH] = {};
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    std::string folder(path, n);
    size_t slash = folder.find_last_of("\\/");
    return folder.substr(0, slash + 1) + "schedule_wait_helper.exe";
}

bool startHelper(HelperProcess& helper, DWORD lifetime)
{
    static LONG serial = 0;
    char name[96];
    std::snprintf(name, sizeof name, "ZelkScheduleTestStop_%lu_%ld", GetCurrentProcessId(),
                  InterlockedIncrement(&serial));
    helper.stopEvent = name;
    helper.stop = CreateEventA(nullptr, TRUE, FALSE, name);
    char command[MAX_PATH + 128];
    std::snprintf(command, sizeof command, "\"%s\" %lu %s", waitHelperPath().c_str(), lifetime, name);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    return CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &helper.info) != FALSE;
}

void closeHelper(HelperProcess& helper)
{
    if (helper.info.hProcess != nullptr) {
        CloseHandle(helper.info.hProcess);
        CloseHandle(helper.info.hThread);
        helper.info = {};
    }
    if (helper.stop != nullptr) {
        CloseHandle(helper.stop);
        helper.stop = nullptr;
    }
}

bool endHelper(HelperProcess& helper)
{
    if (helper.info.hProcess == nullptr) {
        return false;
    }
    SetEvent(helper.stop);
    bool ended = WaitForSingleObject(helper.info.hProcess, 20000) == WAIT_OBJECT_0;
    closeHelper(helper);
    return ended;
}
