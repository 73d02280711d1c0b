zelk_test(paths_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path_relative_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/path_expand_windows_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/launch/shortcut_test_files.cpp
  DEPS zelk_paths ole32 uuid)
