# Arbitrary bytes loaded as a network file; seeded with the network files of network_seeds.cmake.
zz_add_fuzzer(network_reader_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/network_reader_fuzz.cc
  LIBS zz_fst_reader
  SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds/networks)
add_dependencies(network_reader_fuzz zz_network_seed_files)
