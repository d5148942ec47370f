# The seeds of the two network targets (lemmatize_fuzz and network_reader_fuzz), in one folder:
# the network reader's seed files; the word lists of word_lists/ compiled by network_writer as
# standard networks and as compacted blocks of every byte-coded type, so that the walks meet
# a start state of 12 arcs or more; the sample networks of the add-in folder; and the
# networks of seed_makers/network_seeds.cc (overlapping states, OTHER).
set(zz_network_seeds ${CMAKE_BINARY_DIR}/fuzz_seeds/networks)
add_executable(network_seed_maker ${CMAKE_CURRENT_LIST_DIR}/seed_makers/network_seeds.cc)
target_link_libraries(network_seed_maker PRIVATE zz_fst_reader_testing)

set(wide_words ${CMAKE_CURRENT_LIST_DIR}/word_lists/wide_words.txt)
# Short enough for the one-byte destinations of block type 1.
set(short_words ${CMAKE_CURRENT_LIST_DIR}/word_lists/short_words.txt)
set(sample_networks_made ${ZZ_ADDIN_DIR}/mrfbsq03.fst ${ZZ_ADDIN_DIR}/mrfspn03.fst)
set(compile_commands)
foreach(variant standard compacted_0 compacted_2 compacted_3 compacted_4 compacted_0_named
                standard_named)
  set(options)
  if(variant MATCHES "^compacted_([0-4])")
    set(options --compacted --block-type ${CMAKE_MATCH_1})
  endif()
  if(variant MATCHES "_named$")
    list(APPEND options --names-matter)
  endif()
  list(APPEND compile_commands
       COMMAND network_writer --words ${wide_words} --out ${zz_network_seeds}/wide_${variant}.fst
               --date 1765756800 ${options})
endforeach()
list(APPEND compile_commands
     COMMAND network_writer --words ${short_words} --out ${zz_network_seeds}/short_compacted_1.fst
             --date 1765756800 --compacted --block-type 1)
add_custom_command(OUTPUT ${zz_network_seeds}.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zz_network_seeds}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_BINARY_DIR}/fuzz_seeds/network_reader
          ${zz_network_seeds}
  ${compile_commands}
  COMMAND ${CMAKE_COMMAND} -E copy ${sample_networks_made} ${zz_network_seeds}
  COMMAND network_seed_maker ${zz_network_seeds}
  COMMAND ${CMAKE_COMMAND} -E touch ${zz_network_seeds}.stamp
  DEPENDS network_seed_maker network_writer ${wide_words} ${short_words} ${sample_networks_made}
          ${CMAKE_BINARY_DIR}/fuzz_seeds/network_reader.stamp
  COMMENT "Writing the seeds of the network fuzz targets")
add_custom_target(zz_network_seed_files ALL DEPENDS ${zz_network_seeds}.stamp)
add_dependencies(zz_network_seed_files network_reader_seed_files sample_networks)
