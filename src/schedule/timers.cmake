# Timer and process-exit launches, the startup timer.

# The running processes (process-status library, else the process snapshot); the process
# monitor lists them too.
zelk_library(zelk_schedule_process_status SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/process_status.cpp
  DEPS zelk_win zelk_base)

# The reservation list and its waiter flags, the clock arithmetic of due times and the
# startup timer's lists, settings and ticks: no Windows needed.
zelk_library(zelk_schedule_timers_core CORE SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/timer_launch_list.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_clock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_timer_list.cpp
  DEPS zelk_settings_core zelk_base)
