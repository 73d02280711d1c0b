zelk_test(registration_tests RESOURCES SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/registration_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/launch/shortcut_test_files.cpp
  DEPS zelk_registration ole32 uuid)
