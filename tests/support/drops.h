#pragma once
// Drop blocks as the shell hands them over (a DROPFILES header, each name terminated, one
// more terminator), in GlobalAlloc memory the caller frees (GlobalFree or DragFinish).

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

// Names as bytes of the ANSI code page; `point` is the drop point in client coordinates.
HDROP makeDrop(const std::vector<std::string>& names, POINT point = {0, 0});
// Names as UTF-16, as Explorer makes them.
HDROP makeWideDrop(const std::vector<std::wstring>& names);
