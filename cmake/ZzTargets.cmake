# One library per subsystem folder, its tests beside it in tests/ and its
# benchmarks in benchmarks/. Sources are picked up by name so that a new
# class needs only its files.
#
#   zz_library(NAME DEPENDS lib ... [TEST_DEPENDS lib ...] [TEST_TIMEOUT seconds])
function(zz_library name)
  cmake_parse_arguments(ARG "" "TEST_TIMEOUT" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A program's main.cpp stays out of the library; zz_program builds it.
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
  endif()
  if(srcs)
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  else()
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
  zz_tests(${name} ${CMAKE_CURRENT_SOURCE_DIR}/tests DEPENDS ${ARG_TEST_DEPENDS} TIMEOUT ${ARG_TEST_TIMEOUT})
  zz_benchmarks(${name} ${CMAKE_CURRENT_SOURCE_DIR}/benchmarks DEPENDS ${ARG_TEST_DEPENDS})
endfunction()

# Test executable <lib>_tests from every *.cpp in a folder, linked with the
# shared fixtures (zz_test_support, testsupport/); helper programs that tests
# start are named *_helper.cpp and built on their own. TIMEOUT gives
# each test of the executable its own limit in seconds, above ctest's default.
function(zz_tests lib dir)
  cmake_parse_arguments(ARG "" "TIMEOUT" "DEPENDS" ${ARGN})
  if(NOT ZZ_TESTS OR NOT EXISTS ${dir})
    return()
  endif()
  file(GLOB tsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB helpers CONFIGURE_DEPENDS ${dir}/*_helper.cpp)
  if(helpers)
    list(REMOVE_ITEM tsrcs ${helpers})
  endif()
  foreach(h ${helpers})
    get_filename_component(hname ${h} NAME_WE)
    add_executable(${hname} ${h})
    target_link_libraries(${hname} PRIVATE ${lib} ${ARG_DEPENDS})
    set_target_properties(${hname} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/test-helpers)
  endforeach()
  if(NOT tsrcs)
    return()
  endif()
  add_executable(${lib}_tests ${tsrcs})
  target_link_libraries(${lib}_tests PRIVATE ${lib} ${ARG_DEPENDS} zz_test_support GTest::gtest GTest::gtest_main
    GTest::gmock)
  target_compile_definitions(${lib}_tests PRIVATE
    ZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZZ_BINARY_DIR="${CMAKE_BINARY_DIR}"
    ZZ_TEST_HELPERS="${CMAKE_BINARY_DIR}/test-helpers" ZZ_DATA_DIR="${ZZ_DATA_DIR}" ZZ_BIN_DIR="${ZZ_BIN_DIR}")
  set_target_properties(${lib}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  foreach(h ${helpers})
    get_filename_component(hname ${h} NAME_WE)
    add_dependencies(${lib}_tests ${hname})
  endforeach()
  if(TARGET shipped_data)
    add_dependencies(${lib}_tests shipped_data)
  endif()
  set(timeout)
  if(ARG_TIMEOUT)
    set(timeout TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${lib}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${timeout})
endfunction()

# Benchmarks may use the test helpers, so they link the shared fixtures too.
function(zz_benchmarks lib dir)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  if(NOT ZZ_BENCHMARKS OR NOT EXISTS ${dir})
    return()
  endif()
  file(GLOB bsrcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT bsrcs)
    return()
  endif()
  add_executable(${lib}_bench ${bsrcs})
  target_link_libraries(${lib}_bench PRIVATE ${lib} ${ARG_DEPENDS} zz_test_support benchmark::benchmark
    benchmark::benchmark_main)
  target_compile_definitions(${lib}_bench PRIVATE ZZ_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZZ_DATA_DIR="${ZZ_DATA_DIR}"
    ZZ_BIN_DIR="${ZZ_BIN_DIR}")
  set_target_properties(${lib}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/benchmarks)
endfunction()

# A program of the family from the folder's main.cpp, linked with its library.
function(zz_program name lib)
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_link_libraries(${name} PRIVATE ${lib} ${ARGN})
  add_dependencies(${name} shipped_data)
endfunction()
