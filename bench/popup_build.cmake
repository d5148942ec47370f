# Building the lookup popup for one word with the real libraries (morfes03, morfeu03, itzdic03)
# on the in-memory word processor with the master template: on a generated dictionary of 20,000
# headwords per direction with a Spanish network of 200,000 forms, and on the sample data of the
# add-in folder.
zz_add_benchmark(popup_build_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/popup_build_bench.cc
  LIBS zz_addin_popup zz_addin_core zz_category_table_writer dictionary_writer zz_network_writer)
if(TARGET popup_build_bench)
  add_dependencies(popup_build_bench itzdic03 morfes03 morfeu03)
  target_compile_definitions(popup_build_bench PRIVATE
    ZZ_ADDIN_DIR="${ZZ_ADDIN_DIR}"
    ZZ_MASTER_TEMPLATE="${CMAKE_SOURCE_DIR}/data/template/TrbZUZU0600.dot")
endif()
