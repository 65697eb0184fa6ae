# Helpers shared by every folder's CMakeLists.txt.

# Our own code builds with warnings as errors; third-party headers come in as SYSTEM.
function(mirelo4_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  # GCC 12's optimiser reports uninitialised members inside std::variant that are not there (a known false
  # positive in optimised builds).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
endfunction()

# A library for one top-level folder. Sources are added by the folder's own CMakeLists.txt.
function(mirelo4_library target)
  add_library(${target} STATIC)
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  mirelo4_strict(${target})
endfunction()

# One GoogleTest executable per source folder, its tests registered with CTest.
function(mirelo4_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} mirelo4_testkit GTest::gmock GTest::gtest_main)
  mirelo4_strict(${name})
  # One variable per property: a list here would be split into separate arguments on the way through.
  # Without pretty values: CTest names are "Suite.Test/case_name", never the parameter's bytes.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "MIRELO4_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
               ENVIRONMENT_MODIFICATION "MIRELO4_BINARY_DIR=set:${PROJECT_BINARY_DIR}")
endfunction()

# A Google Benchmark executable, run by `make bench`.
function(mirelo4_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
  mirelo4_strict(${name})
endfunction()

# A libFuzzer target, built only with -DMIRELO4_FUZZ=ON and clang (`make fuzz`).
function(mirelo4_fuzz name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT MIRELO4_FUZZ)
    return()
  endif()
  add_executable(${name} ${F_SOURCES})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
endfunction()
