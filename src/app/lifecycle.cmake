# Initialisation, the save cycle and shutdown, with the main window's timer procedure
# that serves the periodic save.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_lifecycle SOURCES
  ${here}/lifecycle_init.cpp
  ${here}/lifecycle_save.cpp
  ${here}/lifecycle_window.cpp
  ${here}/settings_file.cpp
  ${here}/settings_guard.cpp
  ${here}/window_timers.cpp
  DEPS zelk_sync zelk_schedule_timers zelk_withrun zelk_popup zelk_popup_hook zelk_ui_states zelk_ui_window
       zelk_ui_grid zelk_ui_grid_core zelk_ui_tabs zelk_cache zelk_cache_core zelk_launch zelk_shortcut zelk_model
       zelk_settings zelk_settings_core zelk_app zelk_win)
