# The sync settings dialogs, the one-off walk and the Ctrl drop.
zelk_test(sync_dialog_rules_tests CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/explored_rules_test.cpp
  DEPS zelk_sync_dialogs_core)

# The dialogs driven as a user would, on a real main window and real folders.
zelk_test(sync_dialogs_tests RESOURCES SOURCES
  ${CMAKE_SOURCE_DIR}/tests/ui/window_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dialog_script.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_dialogs_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_settings_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_now_dialog_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sync_folder_drop_test.cpp
  DEPS zelk_app_wiring ole32 uuid shell32)

if(ZELK_WINDOWS)
  # A tree whose inner folder links back to its parent (the walk must end by path length).
  set(loop_tree ${CMAKE_CURRENT_BINARY_DIR}/loop_tree)
  file(MAKE_DIRECTORY ${loop_tree}/inner)
  file(TOUCH ${loop_tree}/inner/a.exe)
  if(NOT EXISTS ${loop_tree}/inner/back)
    file(CREATE_LINK ${loop_tree} ${loop_tree}/inner/back SYMBOLIC)
  endif()

  # The Ctrl drop end to end: the real zelk.exe, an X drop with Ctrl held, the boxes and the
  # dialog answered from another process.
  add_dependencies(sync_dialogs_tests zelk window_driver)
  zelk_e2e_test(sync_dialogs_e2e TIMEOUT 300
    COMMAND env ZELK_E2E_SCENARIO_FILES=${CMAKE_CURRENT_LIST_DIR}/sync_dialogs_e2e.sh
            bash ${CMAKE_SOURCE_DIR}/tests/ui/window_e2e.sh sync_ctrl_drop)
endif()
