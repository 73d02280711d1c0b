zelk_test(ui_grid_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/grid_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_records_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_switching_test.cpp
  DEPS zelk_ui_grid_core)
