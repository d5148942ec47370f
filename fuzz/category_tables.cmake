# The add-in's loading of both category tables and their use in the aggregation. The seeds
# are the sample tables and the scenario tables, written by the category table writer, each
# pair as one input (seed_makers/category_tables_seeds.cc).
set(seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/category_tables)
add_executable(category_tables_seed_maker ${CMAKE_CURRENT_LIST_DIR}/seed_makers/category_tables_seeds.cc)
target_link_libraries(category_tables_seed_maker PRIVATE zz_category_table_writer)
set(sources ${PROJECT_SOURCE_DIR}/data/categories/basque_categories.txt
    ${PROJECT_SOURCE_DIR}/data/categories/spanish_categories.txt
    ${PROJECT_SOURCE_DIR}/host/scenarios/basque_categories.txt
    ${PROJECT_SOURCE_DIR}/host/scenarios/spanish_categories.txt
    ${CMAKE_CURRENT_LIST_DIR}/seeds/category_source/small.txt)
add_custom_command(OUTPUT ${seeds}.stamp
                   COMMAND category_tables_seed_maker ${seeds} ${sources}
                   COMMAND ${CMAKE_COMMAND} -E touch ${seeds}.stamp
                   DEPENDS category_tables_seed_maker ${sources}
                   COMMENT "Writing the seeds of category_tables_fuzz")
add_custom_target(category_tables_fuzz_seeds ALL DEPENDS ${seeds}.stamp)
zz_add_fuzzer(category_tables_fuzz
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/category_tables_fuzz.cc
  LIBS zz_fuzz_support zz_addin_core
  SEEDS ${seeds})
add_dependencies(category_tables_fuzz category_tables_fuzz_seeds)
