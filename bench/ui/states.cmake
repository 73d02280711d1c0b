# A drag step with a plain and a desktop background; the layer view's refresh with the
# same and a changed picture.
zelk_bench(ui_window_states_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_states_bench.cpp
  DEPS zelk_app_wiring zelk_resources)
