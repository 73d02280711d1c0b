# The grid's drawing reaches the tab strip, the item store and the icon caches directly.
zelk_bench(ui_grid_redraw_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_redraw_bench.cpp
  DEPS zelk_ui_grid zelk_resources)
