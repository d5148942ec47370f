# Arbitrary bytes loaded as a lemmatizer network file through the slot layer, then looked up:
# the reader, the lookup record, both walks and the joining of results. Same seeds as the
# reader's target (network_seeds.cmake).
zz_add_fuzzer(lemmatize_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/lemmatize_fuzz.cc
  LIBS zz_network_slots
  SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds/networks)
add_dependencies(lemmatize_fuzz zz_network_seed_files)
