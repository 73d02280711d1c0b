# Timer and process-exit launches, the startup timer.

set(here ${CMAKE_CURRENT_LIST_DIR})
# Timer launches, their waiter and the process listings, against helper processes.
zelk_test(schedule_timer_tests RESOURCES SOURCES
  ${here}/process_status_test.cpp
  ${here}/schedule_test_support.cpp
  DEPS zelk_schedule_process_status)

if(ZELK_WINDOWS)
  add_executable(schedule_wait_helper ${here}/wait_helper.cpp)
  add_dependencies(schedule_timer_tests schedule_wait_helper)
endif()
