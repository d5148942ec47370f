# The registry file reader, fed arbitrary bytes.
zz_add_fuzzer(registry_store_fuzz SOURCES ${CMAKE_CURRENT_LIST_DIR}/registry_store_fuzz.cc
              LIBS zz_registry SEEDS ${PROJECT_SOURCE_DIR}/platform/registry/fuzz_seeds)
