# The dictionary writer's source reading, writing and the index library's reading back. Seeds:
# the sample dictionary's sources and the small sources of seeds/dictionary_source/, read as
# Windows-1252 and as UTF-8, unpadded and padded to the add-in's 20731 records.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/dictionary_source)
zz_add_fuzzer(dictionary_source_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/dictionary_source_fuzz.cc
  LIBS zz_fuzz_support
  SEEDS ${seeds})
file(GLOB sources ${CMAKE_CURRENT_LIST_DIR}/seeds/dictionary_source/*.txt)
list(APPEND sources ${PROJECT_SOURCE_DIR}/data/dictionary/basque_spanish.txt
     ${PROJECT_SOURCE_DIR}/data/dictionary/spanish_basque.txt)
foreach(prefix 000000 010000 00fa50)
  zz_prefixed_seeds(dictionary_source_fuzz ${seeds} PREFIX ${prefix} FILES ${sources})
endforeach()
