# Items and the item store, tabs and their records, sorting.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_model_core CORE SOURCES
  ${here}/item_store.cpp
  ${here}/item_fill.cpp
  ${here}/item_persistence.cpp
  ${here}/tab_record.cpp
  ${here}/tab_list.cpp
  ${here}/tab_keys.cpp
  ${here}/tab_info.cpp
  ${here}/strip_tabs.cpp
  ${here}/sort.cpp
  DEPS zelk_settings_core zelk_base)

zelk_library(zelk_model SOURCES
  ${here}/item_files.cpp
  ${here}/sort_tab.cpp
  DEPS zelk_model_core zelk_paths zelk_win comctl32)
