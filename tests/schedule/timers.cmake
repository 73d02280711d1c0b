# Timer and process-exit launches, the startup timer.

set(here ${CMAKE_CURRENT_LIST_DIR})
# Timer launches, their waiter and the process listings, against helper processes.
zelk_test(schedule_timer_tests RESOURCES SOURCES
  ${here}/process_status_test.cpp
  ${here}/timer_waiter_test.cpp
  ${here}/timer_dialogs_test.cpp
  ${here}/schedule_test_support.cpp
  DEPS zelk_schedule_timers zelk_schedule_process_status zelk_dialogs_options zelk_test_launch_support)

if(ZELK_WINDOWS)
  add_executable(schedule_wait_helper ${here}/wait_helper.cpp)
  add_dependencies(schedule_timer_tests schedule_wait_helper)
endif()

# The lists, their lock and waiter flags, due times and the startup timer's settings and ticks.
zelk_test(schedule_timers_core_tests CORE SOURCES
  ${here}/timers_core_test.cpp
  DEPS zelk_schedule_timers_core)

# The startup timer in the real zelk.exe: its launches, when it stays still, its settings;
# timer launches reserved through the item command.
if(ZELK_WINDOWS)
  add_executable(schedule_dialog_driver ${here}/dialog_driver.cpp)
  target_link_libraries(schedule_dialog_driver PRIVATE shell32)
  zelk_e2e_test(schedule_timers_e2e TIMEOUT 300
    COMMAND env ZELK_E2E_SCENARIO_FILES=${here}/timers_e2e.sh
            bash ${CMAKE_SOURCE_DIR}/tests/ui/window_e2e.sh startup_timer startup_timer_off startup_timer_list
                 timer_launch)
endif()
