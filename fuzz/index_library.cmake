# Fuzz target of the index library's reading of index and data files, of both directions, raw or
# written by the dictionary writer. The seeds are written at build time from the sample
# dictionary's sources (seed_makers/index_library_seeds.cc).
set(index_library_seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/index_library)
set(sample_dictionary_sources ${PROJECT_SOURCE_DIR}/data/dictionary/basque_spanish.txt
    ${PROJECT_SOURCE_DIR}/data/dictionary/spanish_basque.txt)
add_executable(index_library_seed_maker ${CMAKE_CURRENT_LIST_DIR}/seed_makers/index_library_seeds.cc)
target_link_libraries(index_library_seed_maker PRIVATE dictionary_writer)
add_custom_command(OUTPUT ${index_library_seeds}.stamp
                   COMMAND index_library_seed_maker ${index_library_seeds} ${sample_dictionary_sources}
                   COMMAND ${CMAKE_COMMAND} -E touch ${index_library_seeds}.stamp
                   DEPENDS index_library_seed_maker ${sample_dictionary_sources}
                   COMMENT "Writing the seeds of index_library_fuzz")
add_custom_target(index_library_fuzz_seeds ALL DEPENDS ${index_library_seeds}.stamp)

zz_add_fuzzer(index_library_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/index_library_fuzz.cc
  LIBS zz_fuzz_support dictionary_writer itzdic03_core
  SEEDS ${index_library_seeds})
add_dependencies(index_library_fuzz index_library_fuzz_seeds)
