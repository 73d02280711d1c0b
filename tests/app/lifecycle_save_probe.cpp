// Saves the crash-test payload over and over until it is killed:
//   lifecycle_save_probe <folder> <first generation> <event set when saving starts>
#include <windows.h>

#include <cstdlib>

#include "app/lifecycle.h"
#include "lifecycle_crash_payload.h"

int main(int argc, char** argv)
{
    if (argc < 4 || !prepareCrashPayload(argv[1])) {
        return 2;
    }
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[3]);
    if (ready != nullptr) {
        SetEvent(ready);
        CloseHandle(ready);
    }
    for (int32_t generation = std::atoi(argv[2]);; ++generation) {
        setCrashPayloadGeneration(generation);
        saveAll();
    }
}
