# make regen's summary lists what it changed and what it wrote new.
add_test(NAME regen.summary_lists_new_files
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/regen_summary.sh
                 ${CMAKE_SOURCE_DIR}/scripts/regen-summary.sh)
