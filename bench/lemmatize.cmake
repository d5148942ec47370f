# Loading a network file and lemmatizing words through gaz_lema_lortu, on networks compiled by
# the network writer from a generated list of 200,000 surface forms, standard and compacted.
zz_add_benchmark(lemmatize_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/lemmatize_bench.cc
  LIBS morfes03 zz_network_writer zz_automation_string)
