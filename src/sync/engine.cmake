# The watcher, the worker and the directory walk.
set(here ${CMAKE_CURRENT_LIST_DIR})
# The record walk over a byte buffer, the queue, pairing, levels, joins, the filter tests,
# the walk over any lister and the worker's planning: no Windows needed.
zelk_library(zelk_sync_core CORE SOURCES
  ${here}/notify_records.cpp
  ${here}/sync_rules.cpp
  ${here}/sync_batch.cpp
  ${here}/tree_walk.cpp
  DEPS zelk_model_core zelk_base)

# The threads, the slots, the system's listing and the main thread's applying of batches.
zelk_library(zelk_sync SOURCES
  ${here}/directory_functions.cpp
  ${here}/directory_walk.cpp
  ${here}/sync_threads.cpp
  ${here}/sync_slots.cpp
  ${here}/sync_delivery.cpp
  ${here}/sync_apply.cpp
  DEPS zelk_sync_core zelk_registration zelk_popup_hook zelk_ui_window zelk_ui_grid zelk_ui_tabs zelk_model zelk_paths zelk_win)
