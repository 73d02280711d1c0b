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
  ${CMAKE_CURRENT_LIST_DIR}/parameter_drop.cpp
  DEPS zelk_settings_core zelk_base)

# The waiter of the timer and process-exit launches, their dialogs, the startup timer's
# ticks and options page.
zelk_library(zelk_schedule_timers SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/timer_waiter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_texts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_reservation_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timer_list_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_timer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/startup_timer_page.cpp
  DEPS zelk_schedule_timers_core zelk_schedule_process_status zelk_popup zelk_ui_window zelk_launch zelk_shortcut
       zelk_cache zelk_model zelk_settings zelk_win zelk_base winmm comctl32 comdlg32 shell32)
