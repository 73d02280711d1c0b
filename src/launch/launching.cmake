# Starting an entry: the request, its worker thread, the choice of path, the entry routes.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_library(zelk_launch_args_core CORE SOURCES
  ${here}/launch_drop_arguments.cpp
  DEPS zelk_base)

zelk_library(zelk_launch SOURCES
  ${here}/launch_request.cpp
  ${here}/launch_worker.cpp
  ${here}/launch_path.cpp
  ${here}/launch_signature.cpp
  ${here}/launch_entry.cpp
  ${here}/system_calls.cpp
  DEPS zelk_launch_args_core zelk_shortcut zelk_model zelk_paths zelk_settings_core
       zelk_ui_grid_core zelk_win shell32 ole32)
