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
