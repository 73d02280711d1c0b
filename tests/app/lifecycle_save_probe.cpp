// Saves the crash-test payload over and over until it is killed:
//   lifecycle_save_probe <folder> <first generation>
#include <cstdlib>

#include "app/lifecycle.h"
#include "lifecycle_crash_payload.h"

int main(int argc, char** argv)
{
    if (argc < 3 || !prepareCrashPayload(argv[1])) {
        return 2;
    }
    for (int32_t generation = std::atoi(argv[2]);; ++generation) {
        setCrashPayloadGeneration(generation);
        saveAll();
    }
}
