# The sync settings dialogs, the one-off walk and the Ctrl drop.
zelk_library(zelk_sync_dialogs_core CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/explored_rules.cpp)

zelk_library(zelk_sync_dialogs SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/sync_dialog_fields.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_settings_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_now_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/explore_run.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_folder_drop.cpp
  DEPS zelk_sync_dialogs_core zelk_sync zelk_ui_window zelk_ui_grid zelk_ui_tabs
       zelk_registration zelk_model zelk_win comctl32 shell32 ole32)
