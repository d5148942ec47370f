# The network writer's word list reading and compiling, and the lemmatizer's lookup of what it
# wrote. Seeds: the word lists of word_lists/, standard and compacted (block types 0, 2 and 4,
# one with names-matter), and read as UTF-8. (The sample word lists would make every run
# compile and look up thousands of forms.)
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/word_list)
zz_add_fuzzer(word_list_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_list_fuzz.cc
  LIBS zz_fuzz_support zz_network_writer zz_network_slots
  SEEDS ${seeds})
file(GLOB word_lists ${CMAKE_CURRENT_LIST_DIR}/word_lists/*.txt)
foreach(prefix 00 01 02 0a 12 32)
  zz_prefixed_seeds(word_list_fuzz ${seeds} PREFIX ${prefix} FILES ${word_lists})
endforeach()
