# The candidate words of document text and their lemmatizer notation; seeded with the sample
# document and seeds/words/, at a few cursor positions and selections.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/words)
zz_add_fuzzer(words_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/words_fuzz.cc
  LIBS zz_host zz_addin_popup
  SEEDS ${seeds})
file(GLOB documents ${CMAKE_CURRENT_LIST_DIR}/seeds/document/*.txt)
list(APPEND documents ${PROJECT_SOURCE_DIR}/data/documents/sample.txt)
# Cursor at 0, at 2, a selection of 0 to 5, and a cursor at 6 in Spanish.
foreach(prefix 0000000000 0200020000 0000050000 0600060001)
  zz_prefixed_seeds(words_fuzz ${seeds} PREFIX ${prefix} FILES ${documents})
endforeach()
