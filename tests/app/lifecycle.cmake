# Initialisation, saving and shutdown: the crash-safe settings file, the whole cycle
# against a real window with the real owners of the state, and a save probe that the
# crash test kills at random moments.
set(here ${CMAKE_CURRENT_LIST_DIR})
zelk_test(lifecycle_tests RESOURCES SOURCES
  ${here}/lifecycle_fixture.cpp
  ${here}/lifecycle_test.cpp
  ${here}/lifecycle_shutdown_test.cpp
  ${here}/lifecycle_settings_file_test.cpp
  ${here}/lifecycle_safety_test.cpp
  DEPS zelk_lifecycle)
# The hook library's stand-in that loads but never sets a hook: nothing system-wide.
if(ZELK_WINDOWS)
  add_dependencies(lifecycle_tests fake_hook_refusing)
endif()

zelk_test(lifecycle_crash_tests SOURCES
  ${here}/lifecycle_crash_test.cpp
  ${here}/lifecycle_crash_payload.cpp
  DEPS zelk_lifecycle TIMEOUT 240)

if(ZELK_WINDOWS)
  add_executable(lifecycle_save_probe ${here}/lifecycle_save_probe.cpp ${here}/lifecycle_crash_payload.cpp)
  zelk_charset(lifecycle_save_probe)
  target_include_directories(lifecycle_save_probe PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(lifecycle_save_probe PRIVATE zelk_lifecycle)
  add_dependencies(lifecycle_crash_tests lifecycle_save_probe)
endif()
