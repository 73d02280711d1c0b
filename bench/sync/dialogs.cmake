# A one-off run over 10,000 files in nested folders against a plain walk of the same tree.
zelk_bench(sync_explore_run_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/explore_run_bench.cpp
  DEPS zelk_app_wiring ole32 uuid)
