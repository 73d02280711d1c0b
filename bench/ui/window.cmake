# Start-up of the real program with a full settings file (warm and cold caches) against an empty one.
zelk_bench(ui_window_startup_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_startup_bench.cpp DEPS zelk_cache ole32)
# Memory and tab switches of a running program with a full settings file.
zelk_bench(ui_window_session_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_session_bench.cpp DEPS psapi)
