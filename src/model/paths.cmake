# The Windows side of the relative paths (the program's module path, full paths, existence).
zelk_library(zelk_paths SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path_relative.cpp
  DEPS zelk_base zelk_win shlwapi)
