# The word processor's script reader and the check of its steps; seeded with the sample run
# and seeds/script/.
set(script_seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/script)
zz_add_fuzzer(script_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/script_fuzz.cc
  LIBS zz_host
  SEEDS ${script_seeds})
file(GLOB scripts ${PROJECT_SOURCE_DIR}/host/sample_run.txt ${CMAKE_CURRENT_LIST_DIR}/seeds/script/*)
file(COPY ${scripts} DESTINATION ${script_seeds})
