# Small helpers shared by every folder's CMakeLists.txt.

# Adds every immediate subfolder of the current folder that holds a CMakeLists.txt, so that
# folders owned by different modules never edit a shared list.
function(zz_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child}
       AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# zz_add_test(name SOURCES a.cc b.cc LIBS lib1 lib2): a GoogleTest program registered with CTest.
# Its temporary files go to a folder of its own in the build tree (TMPDIR), so that two build
# trees, or two programs of one tree, running at once never share a test's folder, and what a
# test leaves stays out of the system's temporary folder.
function(zz_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ZZ_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  set(temporary_folder ${CMAKE_BINARY_DIR}/test_tmp/${name})
  file(MAKE_DIRECTORY ${temporary_folder})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT TMPDIR=${temporary_folder})
endfunction()

# zz_add_qt_test(name SOURCES a.cc LIBS lib1): a GoogleTest program of the Qt windows, whose main
# makes the QApplication; its tests run on Qt's offscreen platform, with no display server, and
# have a temporary folder of their own as zz_add_test's do.
function(zz_add_qt_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(ZZ_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zz_qt_test_main GTest::gtest GTest::gmock)
  set(temporary_folder ${CMAKE_BINARY_DIR}/test_tmp/${name})
  file(MAKE_DIRECTORY ${temporary_folder})
  # One variable a property: the discovered tests' properties take no lists.
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 300 ENVIRONMENT QT_QPA_PLATFORM=offscreen
                                  ENVIRONMENT_MODIFICATION TMPDIR=set:${temporary_folder})
endfunction()

# zz_add_benchmark(name SOURCES ... LIBS ...): a Google Benchmark program (not a test).
function(zz_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT ZZ_BENCH)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# zz_add_fuzzer(name SOURCES ... LIBS ... [SEEDS dir]): a libFuzzer target defining
# LLVMFuzzerTestOneInput. In the fuzz build (clang, ZZ_FUZZ=ON) it links libFuzzer and is listed
# for .ci/fuzz; in every other build it links a small driver that runs the seed files once,
# registered as a test so the target always builds and its seeds always run.
function(zz_add_fuzzer name)
  cmake_parse_arguments(ARG "" "SEEDS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  if(ZZ_FUZZ)
    # .ci/fuzz runs every program in build/fuzzers, starting from the seeds named beside it.
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${name}.seeds "${ARG_SEEDS}")
  else()
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/driver/run_inputs.cc)
    if(ARG_SEEDS)
      add_test(NAME ${name}_seeds COMMAND ${name} ${ARG_SEEDS})
    endif()
  endif()
endfunction()

# zz_exports_only(target EXPORTS a b c): makes the given names the shared library's only dynamic
# symbols (a version script hides every other one, standard-library template code and type
# information included) and registers a test that `nm -D --defined-only` shows exactly them.
function(zz_exports_only target)
  cmake_parse_arguments(ARG "" "" "EXPORTS" ${ARGN})
  list(JOIN ARG_EXPORTS ";\n    " globals)
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${target}_exports.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global:\n    ${globals};\n  local:\n    *;\n};\n")
  target_link_options(${target} PRIVATE -Wl,--version-script=${map})
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${map})
  if(NOT ZZ_FUZZ)
    find_program(ZZ_NM nm REQUIRED)
    string(REPLACE ";" "\\;" expected "${ARG_EXPORTS}")
    add_test(NAME ${target}_exports_only
             COMMAND ${CMAKE_COMMAND} -DNM=${ZZ_NM} -DLIBRARY=$<TARGET_FILE:${target}>
                     "-DEXPECTED=${expected}" -P ${PROJECT_SOURCE_DIR}/cmake/check_exports.cmake)
  endif()
endfunction()
