# The directory-change record walk.
# The record walk, the queue, pairing, levels, joins, filters, the walk over a hand-made
# tree and the worker's planning (no Windows needed).
zelk_test(sync_core_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/notify_records_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_rules_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/tree_walk_test.cpp
  DEPS zelk_sync_core)

# Real folders watched under Wine: renames, folders, depth, the threads' stops, batches
# waiting for menus and dialogs, tabs deleted and moved.
zelk_test(sync_engine_tests RESOURCES SOURCES
  ${CMAKE_SOURCE_DIR}/tests/ui/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_engine_test.cpp
  DEPS zelk_app_wiring zelk_sync imm32)

# Periodic saves while a watched folder fills, through the program's own save cycle.
zelk_test(sync_save_tests RESOURCES SOURCES
  ${CMAKE_SOURCE_DIR}/tests/app/lifecycle_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_save_test.cpp
  DEPS zelk_lifecycle zelk_sync)

# A tab of the real zelk.exe follows its folder: new files, a rename, other extensions and
# a burst, read back from the saved file.
if(ZELK_WINDOWS)
  zelk_e2e_test(sync_engine_e2e TIMEOUT 300
    COMMAND env ZELK_E2E_SCENARIO_FILES=${CMAKE_CURRENT_LIST_DIR}/sync_e2e.sh
            bash ${CMAKE_SOURCE_DIR}/tests/ui/window_e2e.sh sync)
endif()
