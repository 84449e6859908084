# The suite's programs.
add_executable(zelvocfg WIN32 ${CMAKE_SOURCE_DIR}/src/launcher/Zelvocfg.cpp)
target_link_libraries(zelvocfg PRIVATE config)
