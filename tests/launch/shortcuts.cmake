zelk_test(shortcut_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_path_test.cpp
  DEPS zelk_shortcut_core)
