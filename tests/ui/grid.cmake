zelk_test(ui_grid_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/grid_layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_records_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_settings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_switching_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_placement_test.cpp
  DEPS zelk_ui_grid_core)

zelk_test(ui_render_tests SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gradient_draw_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_grid_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_layer_test.cpp
  DEPS zelk_ui_grid)

# The grid's pictures are read back from the screen: a display of its own.
zelk_test(ui_grid_window_tests RESOURCES PRIVATE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/render_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_window_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_page_test.cpp
  DEPS zelk_ui_grid)

zelk_test(ui_grid_parts_tests RESOURCES SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/grid_parts_test.cpp
  DEPS zelk_app_wiring)

