# Project-wide warnings, sanitizers and the helpers every module uses.
add_compile_options(-Wall -Wextra)

if(IGO_SANITIZE)
  add_compile_options(-fsanitize=${IGO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${IGO_SANITIZE})
endif()

if(IGO_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "IGO_FUZZ needs clang (configure with CXX=clang++ CC=clang)")
endif()
if(IGO_FUZZ)
  # Coverage feedback from the libraries under test, not only from the fuzz entry point.
  # clang 14 cannot emit coroutines with both this and UBSan's function check, so that one check
  # is left out of the fuzz build (the ASan+UBSan test build keeps it).
  add_compile_options(-fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()

include(GoogleTest)

# What the thread-sanitizer and fuzz stages of test.sh build: only their own programs.
add_custom_target(igo_threads_tests)
add_custom_target(igo_fuzzers)

# igo_add_test(NAME name SOURCES ... LIBS ... [LABELS ...])
# A GoogleTest program whose cases are registered one by one with CTest.
function(igo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS;LABELS" ${ARGN})
  if(IGO_FUZZ)
    return() # the fuzz build runs only the fuzzers
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main GTest::gmock Threads::Threads)
  if("threads" IN_LIST T_LABELS)
    add_dependencies(igo_threads_tests ${T_NAME})
  endif()
  gtest_discover_tests(${T_NAME}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    PROPERTIES LABELS "${T_LABELS}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# igo_add_fuzzer(NAME name SOURCES ... LIBS ... CORPUS dir)
# A libFuzzer target, run by CTest for IGO_FUZZ_SECONDS from its committed seed corpus.
function(igo_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT IGO_FUZZ)
    return()
  endif()
  add_executable(${F_NAME} ${F_SOURCES})
  add_dependencies(igo_fuzzers ${F_NAME})
  target_compile_options(${F_NAME} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${F_NAME} PRIVATE ${F_LIBS} -fsanitize=fuzzer)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}-corpus)
  add_test(NAME ${F_NAME}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
            $<TARGET_FILE:${F_NAME}> -max_total_time=${IGO_FUZZ_SECONDS} -timeout=10
            -rss_limit_mb=2048 -print_final_stats=1 ${work} ${F_CORPUS})
  set_tests_properties(${F_NAME} PROPERTIES LABELS fuzz)
  file(MAKE_DIRECTORY ${work})
endfunction()

# igo_add_benchmark(NAME name SOURCES ... LIBS ...)
# Benchmarks print figures; they are built but never registered as tests.
function(igo_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT IGO_BENCHMARKS OR IGO_FUZZ OR IGO_SANITIZE)
    return()
  endif()
  find_package(benchmark REQUIRED)
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark Threads::Threads)
endfunction()
