# The grid's drawing reaches the icon caches through the program's wiring, so the redraw
# benchmark links like the program does.
get_property(grid_bench_libs GLOBAL PROPERTY ZELK_PROGRAM_LIBS)
list(JOIN grid_bench_libs "," grid_bench_group)
zelk_bench(ui_grid_redraw_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/grid_redraw_bench.cpp
  DEPS "$<LINK_GROUP:RESCAN,${grid_bench_group}>" zelk_resources)
