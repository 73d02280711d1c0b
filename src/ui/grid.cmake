# Grid layout, styles and rendering.
zelk_library(zelk_ui_grid_core CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/grid_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_records.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_settings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_switching.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_placement.cpp
  DEPS zelk_settings_core zelk_base)

zelk_library(zelk_ui_grid SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/gradient_draw.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_buffers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_status.cpp
  ${CMAKE_CURRENT_LIST_DIR}/render_layer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_sources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_scroll.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_apply.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_place.cpp
  ${CMAKE_CURRENT_LIST_DIR}/after_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/style_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_tooltips.cpp
  DEPS zelk_ui_grid_core zelk_ui_tabs zelk_model zelk_paths zelk_cache zelk_win)
if(ZELK_WINDOWS)
  target_link_libraries(zelk_ui_grid PUBLIC comctl32 imm32)
endif()
