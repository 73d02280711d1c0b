# Target helpers shared by every subsystem.
#
#   zelk_library(name [CORE] SOURCES ... [DEPS ...])
#       CORE: platform-free (no <windows.h>), built in both builds. Otherwise Windows only.
#   zelk_test(name [CORE] [RESOURCES] SOURCES ... [DEPS ...] [WORKDIR dir] [TIMEOUT s])
#       One GoogleTest executable, one CTest entry. CORE tests run natively under
#       ASan/UBSan and under Wine; the others only under Wine. RESOURCES links the
#       program's resources (string table, menus, dialogs) into the test.
#   zelk_fuzz(name SOURCES ... [DEPS ...] CORPUS dir [SECONDS n])
#       libFuzzer target of the native build, run for a fixed time by CTest.
#   zelk_bench(name [CORE] SOURCES ... [DEPS ...])
#       Benchmark executable; never a CTest entry (tools/bench.sh runs them).

# Sources are UTF-8; in the Windows build string literals become Shift-JIS, the program's
# ANSI code page. Only the program's own targets get this: <chrono> holds a literal that
# Shift-JIS cannot express, so GoogleTest and the benchmarks (which time with <chrono>)
# are compiled without it.
function(zelk_charset target)
  if(ZELK_WINDOWS)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:C,CXX>:-finput-charset=UTF-8>
                                             $<$<COMPILE_LANGUAGE:C,CXX>:-fexec-charset=CP932>)
  endif()
endfunction()

# <windows.h> and the common controls' header take about a second to parse, longer than
# most of the program's own files; the Windows libraries share one precompiled copy. The
# platform-free libraries never get it, so they cannot come to lean on it.
function(zelk_windows_pch)
  if(TARGET zelk_windows_pch)
    return()
  endif()
  add_library(zelk_windows_pch OBJECT ${CMAKE_SOURCE_DIR}/cmake/windows_pch.cpp)
  zelk_charset(zelk_windows_pch)
  target_precompile_headers(zelk_windows_pch PRIVATE
    "$<$<COMPILE_LANGUAGE:CXX>:<windows.h>>" "$<$<COMPILE_LANGUAGE:CXX>:<commctrl.h>>")
endfunction()

function(zelk_library name)
  cmake_parse_arguments(A "CORE" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_CORE AND NOT ZELK_WINDOWS)
    return()
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  zelk_charset(${name})
  if(NOT A_CORE)
    zelk_windows_pch()
    target_precompile_headers(${name} REUSE_FROM zelk_windows_pch)
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(A_DEPS)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  endif()
endfunction()

# GoogleTest's headers, parsed once per build instead of once per test source (they are
# most of a test file's compile time). Platform-free tests reuse zelk_test_pch; the Windows
# tests reuse zelk_test_windows_pch, which holds <windows.h> and the common controls too
# (kept from the platform-free tests, whose names <windows.h> macros would take).
function(zelk_test_pch)
  if(TARGET zelk_test_pch)
    return()
  endif()
  add_library(zelk_test_pch OBJECT ${CMAKE_SOURCE_DIR}/tests/support/test_pch.cpp)
  zelk_charset(zelk_test_pch)
  target_link_libraries(zelk_test_pch PRIVATE gmock gtest)
  target_precompile_headers(zelk_test_pch PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  if(ZELK_WINDOWS)
    add_library(zelk_test_windows_pch OBJECT ${CMAKE_SOURCE_DIR}/tests/support/test_pch.cpp)
    zelk_charset(zelk_test_windows_pch)
    target_link_libraries(zelk_test_windows_pch PRIVATE gmock gtest)
    target_precompile_headers(zelk_test_windows_pch PRIVATE <windows.h> <commctrl.h> <shellapi.h>
                              <gmock/gmock.h> <gtest/gtest.h>)
  endif()
endfunction()

# GCC 12 loses the system-header mark of libstdc++'s string code when it comes from a
# precompiled header and then reports its inlined copies as out of bounds or overflowing; the same
# sources compile without a warning when the header is parsed normally.
function(zelk_test_pch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-array-bounds>
                                             $<$<COMPILE_LANGUAGE:CXX>:-Wno-stringop-overflow>
                                             $<$<COMPILE_LANGUAGE:CXX>:-Wno-restrict>)
  endif()
endfunction()

# zelk_test(name [CORE] [RESOURCES] [PRIVATE] SOURCES... DEPS... [WORKDIR d] [TIMEOUT s])
# PRIVATE runs the Windows test in a Wine environment of its own (tools/wine-private.sh):
# for tests that read the screen back, take the focus or use the drives, which would
# otherwise have to run alone.
function(zelk_test name)
  cmake_parse_arguments(A "CORE;RESOURCES;PRIVATE" "WORKDIR;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(NOT A_CORE AND NOT ZELK_WINDOWS)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  zelk_charset(${name})
  zelk_test_pch()
  if(A_CORE)
    target_precompile_headers(${name} REUSE_FROM zelk_test_pch)
  else()
    target_precompile_headers(${name} REUSE_FROM zelk_test_windows_pch)
  endif()
  zelk_test_pch_warnings(${name})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} gmock gtest_main)
  # Windows tests answer the program's system calls themselves (tests/support).
  if(ZELK_WINDOWS)
    target_link_libraries(${name} PRIVATE zelk_test_support)
  else()
    target_link_libraries(${name} PRIVATE zelk_test_support_core)
  endif()
  if(A_RESOURCES AND ZELK_WINDOWS)
    target_link_libraries(${name} PRIVATE zelk_resources)
  endif()
  if(NOT A_WORKDIR)
    set(A_WORKDIR ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  if(ZELK_WINDOWS)
    set(label wine)
  else()
    set(label native)
  endif()
  if(A_PRIVATE AND ZELK_WINDOWS)
    add_test(NAME ${label}.${name}
      COMMAND bash ${CMAKE_SOURCE_DIR}/tools/wine-private.sh bash ${CMAKE_SOURCE_DIR}/tools/wine-run.sh
              $<TARGET_FILE:${name}>
      WORKING_DIRECTORY ${A_WORKDIR})
  else()
    add_test(NAME ${label}.${name} COMMAND ${name} WORKING_DIRECTORY ${A_WORKDIR})
  endif()
  set_tests_properties(${label}.${name} PROPERTIES LABELS ${label} TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "GTEST_COLOR=no;ZELK_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELK_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

# zelk_e2e_test(name COMMAND program-or-script... [TIMEOUT s])
# A test that drives the real program under Wine, in a Wine environment of its own
# (tools/wine-private.sh), so that end-to-end groups run beside each other.
function(zelk_e2e_test name)
  if(NOT ZELK_WINDOWS)
    return()
  endif()
  cmake_parse_arguments(A "" "TIMEOUT" "COMMAND" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 300)
  endif()
  add_test(NAME wine.${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tools/wine-private.sh ${A_COMMAND})
  set_tests_properties(wine.${name} PROPERTIES LABELS "wine;e2e" TIMEOUT ${A_TIMEOUT}
    ENVIRONMENT "ZELK_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZELK_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()

function(zelk_fuzz name)
  cmake_parse_arguments(A "" "CORPUS;SECONDS" "SOURCES;DEPS" ${ARGN})
  if(ZELK_WINDOWS OR NOT ZELK_SANITIZE)
    return()
  endif()
  if(NOT A_SECONDS)
    set(A_SECONDS 30)
  endif()
  add_executable(${name} ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.corpus)
  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            ${CMAKE_SOURCE_DIR}/tools/run-fuzz.sh $<TARGET_FILE:${name}> ${work} ${A_CORPUS} ${A_SECONDS})
  math(EXPR limit "${A_SECONDS} * 3 + 60")
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT ${limit})
endfunction()

function(zelk_bench name)
  cmake_parse_arguments(A "CORE" "" "SOURCES;DEPS" ${ARGN})
  if(NOT A_CORE AND NOT ZELK_WINDOWS)
    return()
  endif()
  # Built only on request (tools/bench.sh builds the target "benchmarks").
  add_executable(${name} EXCLUDE_FROM_ALL ${A_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  if(NOT TARGET benchmarks)
    add_custom_target(benchmarks)
  endif()
  add_dependencies(benchmarks ${name})
endfunction()

# zelk.exe: the entry point on top of the wiring library, which names every library it uses.
function(zelk_program)
  add_executable(zelk WIN32 ${CMAKE_SOURCE_DIR}/src/app/main.cpp)
  zelk_charset(zelk)
  target_include_directories(zelk PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(zelk PRIVATE zelk_app_wiring zelk_resources)
  set_target_properties(zelk PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endfunction()
