# Search, rebuild, entry editor, process monitor, about box.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_dialogs_finder_core CORE SOURCES
  ${here}/search_hits.cpp
  ${here}/drive_letters.cpp
  ${here}/quoted_parameter.cpp
  ${here}/process_choice.cpp
  DEPS zelk_launch_args_core zelk_model_core zelk_base)

zelk_library(zelk_dialogs_finder SOURCES
  ${here}/dialog_common.cpp
  ${here}/search_dialog.cpp
  ${here}/rebuild_entries.cpp
  ${here}/rebuild_dialog.cpp
  ${here}/about_box.cpp
  ${here}/entry_editor.cpp
  ${here}/process_monitor.cpp
  DEPS zelk_dialogs_finder_core zelk_schedule_process_status zelk_registration zelk_popup_core zelk_ui_window zelk_ui_grid zelk_ui_tabs zelk_launch zelk_shortcut
       zelk_cache zelk_model zelk_paths zelk_settings_core zelk_win comctl32 comdlg32 shell32)
