set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_bench(model_item_store_bench CORE SOURCES ${here}/item_store_bench.cpp DEPS zelk_model_core)
# Windows only: the names are compared with lstrcmpA, as the program sorts.
zelk_bench(model_sort_bench SOURCES ${here}/sort_bench.cpp DEPS zelk_model)
