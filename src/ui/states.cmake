# How the main window is shown, hidden, moved and kept on top; its tray icon, opacity and
# the layer view.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_ui_states SOURCES
  ${here}/window_states.cpp
  ${here}/window_drag.cpp
  ${here}/notify_icon.cpp
  ${here}/transparency.cpp
  ${here}/layer_dialog.cpp
  DEPS zelk_ui_window zelk_ui_grid zelk_model zelk_settings_core zelk_cache zelk_win shell32)
