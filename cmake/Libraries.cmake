# The layers, lowest first; a layer links only the layers below it.
# The shell, COM, the common dialogs, sound and sockets serve only some commands and
# windows: loaded at their first call (cmake/Delayimports.cmake).
include(${CMAKE_SOURCE_DIR}/cmake/Delayimports.cmake)
zelvo_delay_imports(ZELVO_DELAYED_LIBS ole32 shell32 comdlg32 winmm ws2_32)
set(ZELVO_PLATFORM_LIBS ${ZELVO_DELAYED_LIBS} ole32 oleaut32 uuid shell32 shlwapi comctl32 comdlg32 gdi32 user32
    advapi32 winmm ws2_32 msimg32 kernel32)

zelvo_library(classlib ${CMAKE_SOURCE_DIR}/platform/classlib ${ZELVO_PLATFORM_LIBS})
zelvo_library(bitmap32 ${CMAKE_SOURCE_DIR}/platform/bitmap32 classlib)
zelvo_library(imagereaders ${CMAKE_SOURCE_DIR}/platform/imagereaders classlib dep_jpeg dep_gif)
zelvo_library(pop3 ${CMAKE_SOURCE_DIR}/platform/pop3 classlib)
zelvo_library(xutils ${CMAKE_SOURCE_DIR}/KXBase/src/modules/xUtils classlib)
zelvo_library(kxclasses ${CMAKE_SOURCE_DIR}/KXBase/src/classes xutils bitmap32 imagereaders)
zelvo_library(model ${CMAKE_SOURCE_DIR}/src/model kxclasses dep_tinyxml)
target_compile_definitions(kxclasses PRIVATE ZELVO_SCRAMBLE_KEY="${ZELVO_SCRAMBLE_KEY}")
target_compile_definitions(model PRIVATE ZELVO_SUPPORT_EMAIL="${ZELVO_SUPPORT_EMAIL}"
    ZELVO_WEBSITE="${ZELVO_WEBSITE}")

# The launcher's units without the program entry, so that tests link them.
file(GLOB launcher_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/launcher/*.cpp)
list(FILTER launcher_sources EXCLUDE REGEX "/Zelvocfg\\.cpp$")
add_library(launcher STATIC ${launcher_sources})
target_include_directories(launcher PUBLIC ${CMAKE_SOURCE_DIR}/src/launcher)
target_link_libraries(launcher PUBLIC model)
target_link_libraries(launcher PUBLIC pop3)

# The settings window.
zelvo_library(config ${CMAKE_SOURCE_DIR}/src/config launcher)

# The start-up changer's units without the program entry, so that tests link them.
file(GLOB changer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/changer/*.cpp)
list(FILTER changer_sources EXCLUDE REGEX "/Zelvo\\.cpp$")
add_library(changer STATIC ${changer_sources})
target_include_directories(changer PUBLIC ${CMAKE_SOURCE_DIR}/src/changer)
target_link_libraries(changer PUBLIC launcher)

# The screen-saver installer's units without the program entry: Windows only,
# nothing of the suite.
file(GLOB installer_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/installer/*.cpp)
list(FILTER installer_sources EXCLUDE REGEX "/Zelvoprep\\.cpp$")
add_library(installer STATIC ${installer_sources})
target_include_directories(installer PUBLIC ${CMAKE_SOURCE_DIR}/src/installer)
target_link_libraries(installer PUBLIC kernel32 user32)

# The screen saver's units without the program entry, so that tests link them.
file(GLOB saver_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/saver/*.cpp)
list(FILTER saver_sources EXCLUDE REGEX "/Zelvoscr\\.cpp$")
add_library(saver STATIC ${saver_sources})
target_include_directories(saver PUBLIC ${CMAKE_SOURCE_DIR}/src/saver)
target_link_libraries(saver PUBLIC model)
