/*
 * Asks Windows for a process's image path through a short-lived query handle; once the buffer is
 * usable, a failure leaves it an empty string.
 */
#include "win/process_image.h"

#include "win/scoped_win.h"

bool processImagePath(DWORD processId, char* path, DWORD capacity)
{
    if (path == nullptr || capacity == 0) {
        return false;
    }
    path[0] = '\0';
    ScopedKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) {
        return false;
    }
    // Goes in as the capacity, comes back as the length without the terminator.
    DWORD size = capacity;
    if (!QueryFullProcessImageNameA(process.get(), 0, path, &size) || size == 0 || size >= capacity) {
        path[0] = '\0';
        return false;
    }
    return true;
}
