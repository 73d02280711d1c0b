#pragma once
// "sys.ini": the two start-up switches, read with the system's private-profile functions.

struct SystemSettingsValues {
    int mutex = 1;     // 1: single instance
    int useCache = 1;  // non-zero: the cache archives are read and written
};

// Read once at start; the options page writes the file but never these values.
extern SystemSettingsValues SystemSettings;

SystemSettingsValues readSystemSettings(const char* path);

// Writes section "System" with "Mutex" and "UseCache"; true when both keys were written.
bool writeSystemSettings(const char* path, int mutexValue, int cacheValue);
