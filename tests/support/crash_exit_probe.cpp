// Crashes in a worker thread, as a test program with a fault would; linked with the test
// support library, it must end with the failing exit code instead of 0.
#include <windows.h>

namespace {
DWORD WINAPI writeThroughNull(void*)
{
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    return 0;
}
}

int main()
{
    HANDLE worker = CreateThread(nullptr, 0, writeThroughNull, nullptr, 0, nullptr);
    if (worker != nullptr) {
        WaitForSingleObject(worker, 20000);
        CloseHandle(worker);
    }
    return 0;
}
