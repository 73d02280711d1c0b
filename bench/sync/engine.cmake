# The watcher, the worker and the directory walk.
# A burst of 1,000 new files in a watched folder against a plain walk of them.
zelk_bench(sync_burst_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/sync_burst_bench.cpp DEPS zelk_sync)
