# Shortcut resolution and signature verification.
zelk_library(zelk_shortcut_core CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_path.cpp
  DEPS zelk_app_core)
