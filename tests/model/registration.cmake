zelk_test(paths_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path_expand_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path_match_test.cpp
  DEPS zelk_paths_core)
