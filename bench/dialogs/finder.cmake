# Search, rebuild, entry editor, process monitor, about box.
zelk_bench(finder_search_bench CORE SOURCES ${CMAKE_CURRENT_LIST_DIR}/search_bench.cpp DEPS zelk_dialogs_finder_core)
zelk_bench(finder_rebuild_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/rebuild_bench.cpp DEPS zelk_dialogs_finder ole32)
