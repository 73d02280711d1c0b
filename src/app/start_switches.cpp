#include "app/start_switches.h"

#include <cstring>

StartSwitches parseStartSwitches(int argc, const char* const* argv)
{
    StartSwitches s;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (a == nullptr) {
            continue;
        }
        if (std::strcmp(a, "/startup") == 0) {
            s.startup = true;
        } else if (std::strcmp(a, "/mobile") == 0) {
            s.mobile = true;
        } else if (std::strcmp(a, "/view") == 0) {
            s.view = true;
        }
    }
    return s;
}
