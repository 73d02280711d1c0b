# The tab background dialog and its gradient dialog.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_ui_tabback SOURCES
  ${here}/colour_choice.cpp
  ${here}/gradient_dialog.cpp
  ${here}/tab_background_dialog.cpp
  ${here}/tab_background_bitmap.cpp
  ${here}/tab_background_preview.cpp
  DEPS zelk_ui_window zelk_ui_grid zelk_cache zelk_model zelk_win comdlg32)
