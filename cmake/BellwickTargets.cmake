# Helpers that give every Bellwick target the same flags.

set(BW_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# At -O3 GCC 12 raises false -Wrestrict, -Warray-bounds and -Wstringop-overflow warnings inside libstdc++'s
# string code; there they stay warnings rather than errors.
set(bw_gcc12_o3
    "$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,12>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>,$<CONFIG:Release>>")
list(APPEND BW_WARNINGS "$<${bw_gcc12_o3}:-Wno-error=restrict;-Wno-error=array-bounds;-Wno-error=stringop-overflow>")

function(bw_apply_common_flags target)
  target_compile_options(${target} PRIVATE ${BW_WARNINGS})
  if(BW_DEV_BUILD)
    target_compile_definitions(${target} PUBLIC BW_DEV_BUILD=1)
  endif()
  if(BW_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    # The checks' data make every program several hundred megabytes: line tables are enough for the reports,
    # unreferenced functions and data are dropped, and a fixed-address program needs no relocation table.
    target_compile_options(${target} PUBLIC -g1 -ffunction-sections -fdata-sections)
    target_link_options(${target} PUBLIC -Wl,--gc-sections -no-pie)
  endif()
  if(BW_FUZZ)
    # clang 14 cannot emit UBSan's function-type check together with coverage in coroutines. Pointer
    # overflow is recoverable so that tests/fuzz/ubsan.supp can name the packaged RapidJSON's known one.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function
                                             -fsanitize-recover=pointer-overflow)
  endif()
endfunction()

# bw_library(<name> SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# Creates the static library bw_<name>; headers are included as "platform/engine/x.h", "core/y.h", ...
function(bw_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(bw_${name} STATIC ${ARG_SOURCES})
  target_include_directories(bw_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(bw_${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  bw_apply_common_flags(bw_${name})
endfunction()

# bw_test(<name> SOURCES ... [DEPS ...]): one GoogleTest executable, registered with ctest.
function(bw_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(test_${name} ${ARG_SOURCES})
  target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} bw_test_support GTest::gmock GTest::gtest_main)
  bw_apply_common_flags(test_${name})
  # The environment goes through a launcher: gtest_discover_tests keeps only the first entry of an ENVIRONMENT
  # list.
  set_target_properties(test_${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${CMAKE_COMMAND};-E;env;SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy;BW_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# bw_bench(<name> SOURCES ... [DEPS ...]): one Google Benchmark executable.
function(bw_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(bench_${name} ${ARG_SOURCES})
  target_link_libraries(bench_${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  bw_apply_common_flags(bench_${name})
endfunction()

# bw_folder_library(<name> [DEPS ...] [PRIVATE_DEPS ...]): bw_library from every .cpp below the calling folder.
function(bw_folder_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  bw_library(${name} SOURCES ${sources} ${ARGN})
endfunction()

# bw_folder_test(<name> [DEPS ...]): one test executable from every .cpp below the calling folder.
function(bw_folder_test name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  bw_test(${name} SOURCES ${sources} ${ARGN})
endfunction()

# bw_area_test(<name> [DEPS ...]): bw_folder_test for the suites of one layer's folder, which read files of the
# source tree and its data folder.
function(bw_area_test name)
  bw_folder_test(${name} ${ARGN})
  target_compile_definitions(test_${name} PRIVATE BW_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                             BW_SOURCE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
endfunction()
