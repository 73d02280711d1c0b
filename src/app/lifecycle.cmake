# Initialisation, the save cycle and shutdown.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_lifecycle_core CORE SOURCES
  ${here}/lifecycle_migration.cpp
  DEPS zelk_app_core)

zelk_library(zelk_lifecycle SOURCES
  ${here}/lifecycle_init.cpp
  ${here}/lifecycle_save.cpp
  ${here}/lifecycle_window.cpp
  ${here}/settings_file.cpp
  ${here}/settings_guard.cpp
  DEPS zelk_lifecycle_core zelk_launch zelk_shortcut zelk_ui_tabs zelk_model
       zelk_cache_core
       zelk_settings_core zelk_settings zelk_ui_grid_core zelk_ui_grid zelk_ui_states zelk_app zelk_win)
