# Launches with start and at exit, automatic shutdown.
set(here ${CMAKE_CURRENT_LIST_DIR})
# The lists, their settings section, the run tick by tick and the shutdown schedule.
zelk_test(schedule_withrun_core_tests CORE SOURCES
  ${here}/with_run_lists_test.cpp
  ${here}/shutdown_schedule_test.cpp
  DEPS zelk_withrun_core zelk_settings_core)

# The dialogs, timer 5 and the session-ending calls, in this process.
zelk_test(schedule_withrun_tests RESOURCES SOURCES
  ${here}/with_run_dialogs_test.cpp
  ${here}/shutdown_test.cpp
  DEPS zelk_withrun zelk_app_wiring)

if(ZELK_WINDOWS)
  # The program as built, with a session end that only records what it was asked: the only
  # copy of zelk.exe the end-to-end scenarios of this area start.
  add_executable(zelk_session_recorder WIN32 ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${here}/session_end_recorder.cpp)
  zelk_charset(zelk_session_recorder)
  target_include_directories(zelk_session_recorder PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(zelk_session_recorder PRIVATE zelk_app_wiring zelk_resources)
  add_dependencies(zelk_session_recorder launch_probe window_driver)
  zelk_e2e_test(schedule_withrun_e2e TIMEOUT 300
    COMMAND env ZELK_E2E_SCENARIO_FILES=${here}/withrun_scenarios.sh bash ${CMAKE_SOURCE_DIR}/tests/ui/window_e2e.sh
            withrun_start_removable withrun_fixed_disk withrun_end_list withrun_session_end shutdown_logoff_now
            shutdown_due_no shutdown_pending_end_list shutdown_remaining)
endif()
