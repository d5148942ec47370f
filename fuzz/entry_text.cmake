# An entry text through the markup reader, the sense selection, the popup's build and the
# dictionary window's translation lines; seeded with seeds/entry_text/.
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/entry_text)
zz_add_fuzzer(entry_text_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/entry_text_fuzz.cc
  LIBS zz_addin_window_lookup zz_addin_popup zz_addin_core
  SEEDS ${seeds})
file(GLOB entries ${CMAKE_CURRENT_LIST_DIR}/seeds/entry_text/*.txt)
file(COPY ${entries} DESTINATION ${seeds})
