# Fuzz target of the index library's reading of index and data files.
set(index_library_seeds ${CMAKE_CURRENT_BINARY_DIR}/index_library_seeds)
add_custom_command(OUTPUT ${index_library_seeds}/built
                   COMMAND itzdic03_make_fuzz_seeds ${index_library_seeds}
                   DEPENDS itzdic03_make_fuzz_seeds
                   COMMENT "Writing the seeds of index_library_fuzz")
add_custom_target(index_library_fuzz_seeds ALL DEPENDS ${index_library_seeds}/built)

zz_add_fuzzer(index_library_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/index_library_fuzz.cc
  LIBS itzdic03_core
  SEEDS ${index_library_seeds})
add_dependencies(index_library_fuzz index_library_fuzz_seeds)
