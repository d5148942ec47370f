# Benchmark of a dictionary lookup through itzdic03 on a generated dictionary of the add-in's size.
zz_add_benchmark(index_lookup_bench
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/index_lookup_bench.cc
  LIBS itzdic03 itzdic03_core itzdic03_testing)
if(TARGET index_lookup_bench)
  set_target_properties(index_lookup_bench PROPERTIES BUILD_RPATH ${ZZ_ADDIN_DIR})
endif()
