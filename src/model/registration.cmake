# Path helpers shared by the whole program, and the registration of files into tabs.
zelk_library(zelk_paths SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/path_relative.cpp
  DEPS zelk_base zelk_win shlwapi)

zelk_library(zelk_registration SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/registration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/registration_drop.cpp
  DEPS zelk_paths zelk_model zelk_shortcut zelk_cache zelk_settings_core zelk_win shell32)
