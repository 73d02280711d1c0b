#include "base/run_mode.h"

uint32_t RunModeFlags = 0;
