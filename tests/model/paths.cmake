zelk_test(paths_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path_relative_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path_expand_windows_test.cpp
  DEPS zelk_paths ole32 uuid)
