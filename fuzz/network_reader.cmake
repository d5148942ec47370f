# Arbitrary bytes loaded as a network file; the seeds are network files that the network
# writer makes at build time (network_reader_seeds, in the reader's tests).
zz_add_fuzzer(network_reader_fuzz
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/network_reader_fuzz.cc
  LIBS zz_fst_reader
  SEEDS ${CMAKE_BINARY_DIR}/fuzz_seeds/network_reader)
add_dependencies(network_reader_fuzz network_reader_seed_files)
