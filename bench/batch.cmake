# The batch figure: five generated clips converted through the batch window's
# run and through a plain loop of the same command lines.
add_executable(bench_batch ${CMAKE_CURRENT_LIST_DIR}/bench_batch.cpp)
target_link_libraries(bench_batch PRIVATE quillora_core quillora_testsupport)
