#pragma once
// Which listed processes the monitor may register: only those whose program path was read
// in full. Platform-free.

// True for a path with a folder part; the name alone (a snapshot's file name) or the
// ";Unknown;" of a path that could not be read cannot be registered.
bool isRegistrableProcessPath(const char* path);
