# The template reader (platform/template), seeded with a small template.
zz_add_fuzzer(template_format_fuzzer
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/template_format_fuzzer.cc
  LIBS zz_template
  SEEDS ${CMAKE_CURRENT_LIST_DIR}/seeds/template_format)
