# The network writer's word list reading and compiling, and the lemmatizer's lookup of what it
# wrote. Seeds: the word list of word_lists/ and the Spanish sample word list, standard and compacted
# (block types 0, 2 and 4, one with names-matter), the small one also read as UTF-8.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/word_list)
zz_add_fuzzer(word_list_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/word_list_fuzz.cc
  LIBS zz_fuzz_support zz_network_writer zz_network_slots
  SEEDS ${seeds})
set(small ${CMAKE_CURRENT_LIST_DIR}/word_lists/wide_words.txt)
set(samples ${PROJECT_SOURCE_DIR}/data/lexicon/spanish_words.txt)
zz_prefixed_seeds(word_list_fuzz ${seeds} PREFIX 01 FILES ${small})
foreach(prefix 00 02 0a 32)
  zz_prefixed_seeds(word_list_fuzz ${seeds} PREFIX ${prefix} FILES ${small} ${samples})
endforeach()
