// A short-lived process for the scheduling tests: lives for the milliseconds given as its
// first argument (default 30000), or until the named event of its second argument is set.
#include <windows.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    DWORD lifetime = argc > 1 ? static_cast<DWORD>(std::strtoul(argv[1], nullptr, 10)) : 30000;
    if (argc > 2) {
        HANDLE stop = CreateEventA(nullptr, TRUE, FALSE, argv[2]);
        if (stop != nullptr) {
            WaitForSingleObject(stop, lifetime);
            CloseHandle(stop);
            return 0;
        }
    }
    Sleep(lifetime);
    return 0;
}
