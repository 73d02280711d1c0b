# Launches with start and at exit, automatic shutdown.
set(here ${CMAKE_CURRENT_LIST_DIR})
# The lists and their settings section, the run of a list tick by tick, the shutdown
# schedule: no Windows needed.
zelk_library(zelk_withrun_core CORE SOURCES
  ${here}/with_run_lists.cpp
  ${here}/with_run_settings.cpp
  ${here}/with_run_progress.cpp
  ${here}/shutdown_schedule.cpp
  DEPS zelk_settings_core zelk_base)

# The progress, list and add dialogs, the shutdown dialog, timer 5 and the session end.
zelk_library(zelk_withrun SOURCES
  ${here}/with_run_progress_dialog.cpp
  ${here}/with_run_list_dialog.cpp
  ${here}/with_run_add_dialog.cpp
  ${here}/shutdown_dialog.cpp
  ${here}/shutdown_session.cpp
  DEPS zelk_withrun_core zelk_ui_window zelk_ui_grid zelk_ui_tabs zelk_launch zelk_shortcut zelk_cache zelk_model
       zelk_settings_core zelk_win winmm comctl32 comdlg32 advapi32)
