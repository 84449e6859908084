# The suite's programs.
add_executable(zelvocfg WIN32 ${CMAKE_SOURCE_DIR}/src/launcher/Zelvocfg.cpp)
target_link_libraries(zelvocfg PRIVATE config)
add_executable(zelvo WIN32 ${CMAKE_SOURCE_DIR}/src/changer/Zelvo.cpp)
target_link_libraries(zelvo PRIVATE changer)
add_executable(zelvoprep ${CMAKE_SOURCE_DIR}/src/installer/Zelvoprep.cpp)
target_link_libraries(zelvoprep PRIVATE installer)
# The screen saver: a Windows program named ".scr", its preview picture and icon
# among its resources.
add_executable(zelvoscr WIN32 ${CMAKE_SOURCE_DIR}/src/saver/Zelvoscr.cpp ${CMAKE_SOURCE_DIR}/src/saver/Zelvoscr.rc)
target_link_libraries(zelvoscr PRIVATE saver)
set_target_properties(zelvoscr PROPERTIES SUFFIX ".scr")

# Benchmarks: programs that time the suite's work (run by hand, not tests).
add_library(benchsupport STATIC ${CMAKE_SOURCE_DIR}/bench/Benchsupport.cpp)
target_link_libraries(benchsupport PUBLIC model jpegencoder psapi)
add_executable(imaging_bench ${CMAKE_SOURCE_DIR}/bench/imaging_bench.cpp)
target_link_libraries(imaging_bench PRIVATE launcher benchsupport)
add_executable(changenow_bench ${CMAKE_SOURCE_DIR}/bench/changenow_bench.cpp)
target_link_libraries(changenow_bench PRIVATE launcher benchsupport)
# The empty program start that changenow_bench times beside the launcher's.
add_executable(bench_empty WIN32 ${CMAKE_SOURCE_DIR}/bench/empty_program.cpp)
add_dependencies(changenow_bench bench_empty zelvocfg)
add_executable(saver_bench ${CMAKE_SOURCE_DIR}/bench/saver_bench.cpp)
target_link_libraries(saver_bench PRIVATE saver benchsupport)
add_executable(commandfile_bench ${CMAKE_SOURCE_DIR}/bench/commandfile_bench.cpp)
target_link_libraries(commandfile_bench PRIVATE launcher benchsupport)
add_executable(xmlload_bench ${CMAKE_SOURCE_DIR}/bench/xmlload_bench.cpp)
target_link_libraries(xmlload_bench PRIVATE model)
# The settings window's lists at size, the installed window driven from outside.
add_executable(settingslists_bench ${CMAKE_SOURCE_DIR}/bench/settingslists_bench.cpp)
target_include_directories(settingslists_bench PRIVATE ${CMAKE_SOURCE_DIR}/src/config)
target_link_libraries(settingslists_bench PRIVATE benchsupport shell32)
add_dependencies(settingslists_bench zelvocfg)
add_executable(tinypicture_bench ${CMAKE_SOURCE_DIR}/bench/tinypicture_bench.cpp)
target_link_libraries(tinypicture_bench PRIVATE kxclasses psapi)
