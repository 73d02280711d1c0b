# The registration of files into tabs: drops, and the one rule set every other route uses.
zelk_library(zelk_registration SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registration_drop.cpp
  DEPS zelk_paths zelk_ui_tabs zelk_model zelk_shortcut zelk_cache zelk_settings_core zelk_win shell32)
