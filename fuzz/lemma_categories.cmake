# The reading of a lemmatizer's answer into the lemma category map; seeded with
# seeds/lemma_categories/.
zz_add_fuzzer(lemma_categories_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lemma_categories_fuzz.cc
  LIBS zz_addin_core
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/lemma_categories)
