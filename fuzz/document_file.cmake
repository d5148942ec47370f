# The word processor's document file reader and the opening of the document read; seeded with
# the sample document and seeds/document/, read in both encodings.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/document_file)
zz_add_fuzzer(document_file_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/document_file_fuzz.cc
  LIBS zz_host
  SEEDS ${seeds})
file(GLOB documents ${CMAKE_CURRENT_LIST_DIR}/seeds/document/*.txt)
list(APPEND documents ${PROJECT_SOURCE_DIR}/data/documents/sample.txt)
foreach(prefix 00 01)
  zz_prefixed_seeds(document_file_fuzz ${seeds} PREFIX ${prefix} FILES ${documents})
endforeach()
