# The category table writer's source reading and writing, and the add-in's loading of what it
# wrote. Seeds: the sample category sources and seeds/category_source/, in both encodings.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/category_source)
zz_add_fuzzer(category_source_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/category_source_fuzz.cc
  LIBS zz_fuzz_support zz_addin_core zz_category_table_writer
  SEEDS ${seeds})
file(GLOB sources ${CMAKE_CURRENT_LIST_DIR}/seeds/category_source/*.txt)
list(APPEND sources ${PROJECT_SOURCE_DIR}/data/categories/basque_categories.txt
     ${PROJECT_SOURCE_DIR}/data/categories/spanish_categories.txt)
foreach(prefix 00 01)
  zz_prefixed_seeds(category_source_fuzz ${seeds} PREFIX ${prefix} FILES ${sources})
endforeach()
