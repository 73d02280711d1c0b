# Item commands, the options sheet and its pages.
# The sheet and the pages run in this process; the pages' hotkeys are pressed with
# SendInput and the wheel boxes set the system-wide hook of the built library: in a Wine
# environment of their own.
zelk_test(dialogs_options_tests RESOURCES PRIVATE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/option_pages_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sheet_visit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/normal_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/other_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_page_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_sheet_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/item_commands_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/ui/window_fixture.cpp
  DEPS zelk_dialogs_options zelk_app_wiring zelk_test_launch_support ole32 uuid imm32 comctl32)

if(ZELK_WINDOWS)
  add_dependencies(dialogs_options_tests zelk_hook)
endif()

if(ZELK_WINDOWS)
  add_executable(options_driver ${CMAKE_CURRENT_LIST_DIR}/options_driver.cpp)
  target_link_libraries(options_driver PRIVATE comctl32 ole32 uuid shell32)
  add_dependencies(options_driver zelk window_driver)
  # The real zelk.exe: the sheet from its commands, the slider, the start-up shortcut, and
  # the delete question.
  zelk_e2e_test(dialogs_options_e2e TIMEOUT 300
    COMMAND env ZELK_E2E_SCENARIO_FILES=${CMAKE_CURRENT_LIST_DIR}/options_e2e.sh
            bash ${CMAKE_SOURCE_DIR}/tests/ui/window_e2e.sh options_sheet entry_commands)
endif()
