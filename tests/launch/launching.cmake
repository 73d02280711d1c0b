# Starting entries: the parameter text of drops (also natively), and the Windows side
# against real files, shortcuts and a probe program that reports how it was started.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_test(launch_core_tests CORE SOURCES
  ${here}/launch_drop_arguments_test.cpp
  DEPS zelk_launch_args_core)

zelk_test(launch_tests RESOURCES SOURCES
  ${here}/launch_path_test.cpp
  ${here}/launch_worker_test.cpp
  ${here}/launch_real_test.cpp
  ${here}/launch_entry_test.cpp
  DEPS zelk_launch zelk_test_launch_support ole32 uuid)

if(ZELK_WINDOWS)
  add_executable(launch_probe ${here}/launch_probe.cpp)
  add_dependencies(launch_tests launch_probe)
endif()
