# The run entry of one test program (cmake/TestSuites.cmake): runs it whole under
# the emulator and keeps its results for the suites' entries. Fails when the program
# wrote no results (it crashed or hung), when it failed for a reason that its
# results do not hold, or, with FAIL_ON_CASES, when any case failed.
# Given: PROGRAM, EMULATOR, RESULTS, FAIL_ON_CASES.
cmake_minimum_required(VERSION 3.20)
file(REMOVE "${RESULTS}")
get_filename_component(folder "${RESULTS}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
# The program sees the Unix root as drive Z:.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" "--gtest_output=xml:Z:${RESULTS}" RESULT_VARIABLE status)
if(NOT EXISTS "${RESULTS}")
    message(FATAL_ERROR "${PROGRAM} ended (${status}) without writing its results")
endif()
if(NOT status EQUAL 0)
    file(READ "${RESULTS}" results)
    if(FAIL_ON_CASES OR NOT results MATCHES "<failure ")
        message(FATAL_ERROR "${PROGRAM} ended with ${status}")
    endif()
endif()
