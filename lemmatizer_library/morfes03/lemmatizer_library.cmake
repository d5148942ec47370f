# zz_add_lemmatizer_library(name PREFIX p HEADER h): one lemmatizer shared library (lib<name>.so,
# written into the add-in's folder) made of the one exports source compiled with the export
# prefix `p` and the library's public header `h` (its path from the repository root), and a test that
# `nm -D --defined-only` shows exactly its three exports.
set(ZZ_LEMMATIZER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(zz_add_lemmatizer_library name)
  cmake_parse_arguments(ARG "" "PREFIX;HEADER" "" ${ARGN})
  add_library(${name} SHARED ${ZZ_LEMMATIZER_DIR}/lemmatizer_exports.cc)
  target_compile_definitions(${name} PRIVATE ZZ_LEMMATIZER_PREFIX=${ARG_PREFIX}
                             ZZ_LEMMATIZER_HEADER="${ARG_HEADER}")
  target_link_libraries(${name} PUBLIC zz_export PRIVATE zz_network_slots)
  zz_exports_only(${name} EXPORTS ${ARG_PREFIX}hasieratu ${ARG_PREFIX}lema_lortu
                  ${ARG_PREFIX}berreskuratu)
endfunction()
