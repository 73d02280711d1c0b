#include "launch/launch_request.h"

#include <objbase.h>
#include <process.h>

#include <cstdlib>
#include <cstring>

#include "base/path_expand.h"
#include "launch/launch_worker.h"
#include "win/show_message.h"

HWND LaunchOwnerWindow = nullptr;

namespace {
bool expandInto(char* field, size_t cap, const char* text)
{
    if (text == nullptr) {
        field[0] = '\0';
        return true;
    }
    return expandEnvironmentPath(field, cap, text, std::strlen(text)) == 0;
}
}

bool fillLaunchRequest(LaunchRequest& request, HWND owner, const char* filePath,
                       const char* parameters, const char* workFolder, const char* relative,
                       int32_t adminExecute)
{
    std::memset(&request, 0, sizeof request);
    request.Owner = owner;
    request.AdminExecute = adminExecute;
    return expandInto(request.FilePath, sizeof request.FilePath, filePath) &&
           expandInto(request.Arg, sizeof request.Arg, parameters) &&
           expandInto(request.WorkPath, sizeof request.WorkPath, workFolder) &&
           expandInto(request.Relative, sizeof request.Relative, relative);
}

LaunchRequest* allocateLaunchRequest()
{
    return static_cast<LaunchRequest*>(std::calloc(1, sizeof(LaunchRequest)));
}

void freeLaunchRequest(LaunchRequest* request)
{
    std::free(request);
}

bool startLaunchRequest(LaunchRequest* request)
{
    if (request == nullptr) {
        return false;
    }
    if (_beginthread(launchWorker, 0, request) == static_cast<uintptr_t>(-1)) {
        freeLaunchRequest(request);
        return false;
    }
    return true;
}

bool startLaunch(HWND owner, const char* filePath, const char* parameters,
                 const char* workFolder, const char* relative, int32_t adminExecute)
{
    LaunchRequest* request = allocateLaunchRequest();
    if (request == nullptr) {
        return false;
    }
    if (!fillLaunchRequest(*request, owner, filePath, parameters, workFolder, relative, adminExecute)) {
        freeLaunchRequest(request);
        // What cannot be expanded cannot be found either: the same message as a missing file.
        const char* named = filePath != nullptr && filePath[0] != '\0' ? filePath : relative;
        showMessage(owner, launchOwnerInstance(owner), CaptionError, MB_ICONHAND, LaunchNoFileMessage,
                    named != nullptr ? named : "");
        return false;
    }
    return startLaunchRequest(request);
}

void __cdecl launchWorker(void* parameter)
{
    // The worker's own copy: the builder's block is gone from here on.
    LaunchRequest request;
    std::memcpy(&request, parameter, sizeof request);
    freeLaunchRequest(static_cast<LaunchRequest*>(parameter));

    // The shell may hand the start to COM components; it asks for an apartment.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    runLaunch(request);
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
}
