zelk_test(registration_tests RESOURCES SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/registration_test.cpp
  DEPS zelk_registration ole32 uuid)
