# Read by ctest with the test list (see zelvo_test_suites in tests/CMakeLists.txt).
# Each test program runs once, as the entry named after its folder, and writes its
# results; every suite of it is an entry of its own that reports the suite's cases
# from those results, so that a failure names its suite and cases while the run
# costs one Wine start per program. The suites are asked from the program itself
# under the Wine session of scripts/test.sh; the answer is kept until the program
# is built again.
#
# Given: ZELVO_SUITE_PREFIX (the test folder), ZELVO_SUITE_PROGRAM, ZELVO_SUITE_EMULATOR,
# ZELVO_SUITE_LIST (where the answer is kept), ZELVO_SUITE_RESULTS (the results file),
# ZELVO_SUITE_DIR (the working folder), ZELVO_SUITE_CMAKE and ZELVO_SUITE_SCRIPTS.

# Without the session (ctest run by hand, say) the program is not asked; then, or
# when it cannot list its tests, it is one entry that fails with any of its cases.
set(ZELVO_SUITES "")
if(NOT "$ENV{WINEPREFIX}" STREQUAL "")
    if(NOT EXISTS "${ZELVO_SUITE_LIST}" OR "${ZELVO_SUITE_PROGRAM}" IS_NEWER_THAN "${ZELVO_SUITE_LIST}")
        execute_process(COMMAND ${ZELVO_SUITE_EMULATOR} "${ZELVO_SUITE_PROGRAM}" --gtest_list_tests
                        WORKING_DIRECTORY "${ZELVO_SUITE_DIR}"
                        OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 120)
        if(status EQUAL 0)
            set(suites "")
            string(REPLACE "\n" ";" lines "${listing}")
            foreach(line IN LISTS lines)
                # "Suite." or "Suite/0.  # TypeParam = ..." at the start of a line; the
                # tests below it are indented. The instances of a typed suite, one per
                # type, are reported together as "Suite".
                if(line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.")
                    string(REGEX REPLACE "/[0-9]+$" "" suite "${CMAKE_MATCH_1}")
                    list(APPEND suites "${suite}")
                endif()
            endforeach()
            list(REMOVE_DUPLICATES suites)
            file(WRITE "${ZELVO_SUITE_LIST}" "set(ZELVO_SUITES [==[${suites}]==])\n")
        else()
            file(REMOVE "${ZELVO_SUITE_LIST}")
        endif()
    endif()
    if(EXISTS "${ZELVO_SUITE_LIST}")
        include("${ZELVO_SUITE_LIST}")
    endif()
endif()

if(ZELVO_SUITES)
    set(reports OFF)
else()
    set(reports ON)
endif()
add_test("${ZELVO_SUITE_PREFIX}" "${ZELVO_SUITE_CMAKE}" "-DPROGRAM=${ZELVO_SUITE_PROGRAM}"
         "-DEMULATOR=${ZELVO_SUITE_EMULATOR}" "-DRESULTS=${ZELVO_SUITE_RESULTS}" "-DFAIL_ON_CASES=${reports}"
         -P "${ZELVO_SUITE_SCRIPTS}/RunTestProgram.cmake")
set_tests_properties("${ZELVO_SUITE_PREFIX}" PROPERTIES WORKING_DIRECTORY "${ZELVO_SUITE_DIR}" TIMEOUT 600
                     FIXTURES_SETUP "${ZELVO_SUITE_PREFIX}")
# What a program's tests need in their environment (ZELVO_TEST_ENVIRONMENT of its target).
if(ZELVO_SUITE_ENVIRONMENT)
    set_tests_properties("${ZELVO_SUITE_PREFIX}" PROPERTIES ENVIRONMENT "${ZELVO_SUITE_ENVIRONMENT}")
endif()
foreach(suite IN LISTS ZELVO_SUITES)
    set(name "${ZELVO_SUITE_PREFIX}:${suite}")
    add_test("${name}" "${ZELVO_SUITE_CMAKE}" "-DRESULTS=${ZELVO_SUITE_RESULTS}" "-DSUITE=${suite}"
             -P "${ZELVO_SUITE_SCRIPTS}/SuiteResult.cmake")
    set_tests_properties("${name}" PROPERTIES FIXTURES_REQUIRED "${ZELVO_SUITE_PREFIX}")
endforeach()
