# The grid's drawing reaches the icon caches through the program's wiring, so the redraw
# benchmark links the wiring library, which names everything it uses.
zelk_bench(ui_grid_redraw_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_redraw_bench.cpp
  DEPS zelk_app_wiring zelk_resources)
