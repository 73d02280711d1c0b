zelk_test(shortcut_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_resolve_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shortcut_entry_test.cpp
  DEPS zelk_shortcut ole32 uuid)

zelk_test(signature_tests RESOURCES SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/signature_test.cpp
  DEPS zelk_shortcut ole32 uuid)
