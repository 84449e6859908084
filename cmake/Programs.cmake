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
add_library(benchsupport STATIC ${CMAKE_SOURCE_DIR}/bench/Benchsupport.cpp ${CMAKE_SOURCE_DIR}/bench/Windowprogram.cpp
            ${CMAKE_SOURCE_DIR}/bench/Stagelogreader.cpp)
target_link_libraries(benchsupport PUBLIC model jpegencoder psapi)
# Windowprogram looks at windows as the settings driver does.
target_include_directories(benchsupport PUBLIC ${CMAKE_SOURCE_DIR}/src/config ${CMAKE_SOURCE_DIR}/tools/settingsdriver)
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
add_executable(schemeload_bench ${CMAKE_SOURCE_DIR}/bench/schemeload_bench.cpp)
target_link_libraries(schemeload_bench PRIVATE model benchsupport)
# The settings window's lists at size, the installed window driven from outside.
add_executable(settingslists_bench ${CMAKE_SOURCE_DIR}/bench/settingslists_bench.cpp)
target_include_directories(settingslists_bench PRIVATE ${CMAKE_SOURCE_DIR}/src/config)
target_link_libraries(settingslists_bench PRIVATE benchsupport shell32)
add_dependencies(settingslists_bench zelvocfg)
add_executable(tinypicture_bench ${CMAKE_SOURCE_DIR}/bench/tinypicture_bench.cpp)
target_link_libraries(tinypicture_bench PRIVATE kxclasses psapi)
add_executable(listview_bench ${CMAKE_SOURCE_DIR}/bench/listview_bench.cpp)
target_link_libraries(listview_bench PRIVATE classlib)
# The settings window's opening beside a floor program that makes the same kinds
# and counts of child windows at start (settings_floor.exe, found beside it).
add_executable(settings_floor WIN32 ${CMAKE_SOURCE_DIR}/bench/settings_floor.cpp)
target_link_libraries(settings_floor PRIVATE comctl32)
add_executable(settingsopen_bench ${CMAKE_SOURCE_DIR}/bench/settingsopen_bench.cpp)
target_link_libraries(settingsopen_bench PRIVATE benchsupport)
add_dependencies(settingsopen_bench settings_floor zelvocfg)
