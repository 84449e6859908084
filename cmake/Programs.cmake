# The suite's programs.
add_executable(zelvocfg WIN32 ${CMAKE_SOURCE_DIR}/src/launcher/Zelvocfg.cpp)
target_link_libraries(zelvocfg PRIVATE config)
add_executable(zelvo WIN32 ${CMAKE_SOURCE_DIR}/src/changer/Zelvo.cpp)
target_link_libraries(zelvo PRIVATE changer)

# Benchmarks: programs that time the suite's work (run by hand, not tests).
add_library(benchsupport STATIC ${CMAKE_SOURCE_DIR}/bench/Benchsupport.cpp)
target_link_libraries(benchsupport PUBLIC dep_jpeg psapi)
add_executable(imaging_bench ${CMAKE_SOURCE_DIR}/bench/imaging_bench.cpp)
target_link_libraries(imaging_bench PRIVATE launcher benchsupport)
add_executable(changenow_bench ${CMAKE_SOURCE_DIR}/bench/changenow_bench.cpp)
target_link_libraries(changenow_bench PRIVATE launcher benchsupport)
add_executable(commandfile_bench ${CMAKE_SOURCE_DIR}/bench/commandfile_bench.cpp)
target_link_libraries(commandfile_bench PRIVATE launcher benchsupport)
