# Run after a window test is built: asks the QtTest executable for its test functions and writes
# one CTest entry per function, `<test>.<function>`, running that function alone in folders of its
# own (TEST_FOLDERS/<test>.<function>, made fresh by run_window_test.cmake), so that the functions
# of one executable run side by side without sharing a working file or setting. Functions named
# grab... save pictures for a look by hand and are no CTest entries.
# Expects TEST_EXECUTABLE, TEST_NAME, CTEST_FILE, TEST_ENVIRONMENT (a ;-list, passed as |-list),
# TEST_TIMEOUT, TEST_FOLDERS and RUN_SCRIPT.

set(ENV{QT_QPA_PLATFORM} offscreen)
# Listing the functions creates and ends the application; leaks on the way out are not the test's.
set(ENV{ASAN_OPTIONS} detect_leaks=0)
# The listing ends the program before the test object is destroyed, so a temporary folder the
# object made stays behind, and Qt makes a runtime folder where none is given: both go into a
# folder of the listing's own in the build tree, removed afterwards. Its name holds a "-", which
# no function name does.
set(listing_folder "${TEST_FOLDERS}/${TEST_NAME}.list-functions")
file(REMOVE_RECURSE "${listing_folder}")
file(MAKE_DIRECTORY "${listing_folder}/tmp" "${listing_folder}/runtime")
file(CHMOD "${listing_folder}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(ENV{TMPDIR} "${listing_folder}/tmp")
set(ENV{XDG_RUNTIME_DIR} "${listing_folder}/runtime")
execute_process(
    COMMAND "${TEST_EXECUTABLE}" -functions
    OUTPUT_VARIABLE listing
    ERROR_VARIABLE errors
    RESULT_VARIABLE result
    TIMEOUT 60)
file(REMOVE_RECURSE "${listing_folder}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} -functions failed (${result}):\n${listing}\n${errors}")
endif()

string(REPLACE "|" ";" environment "${TEST_ENVIRONMENT}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
set(count 0)
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        continue()
    endif()
    set(function "${CMAKE_MATCH_1}")
    if(function MATCHES "^grab")
        continue()
    endif()
    set(test "${TEST_NAME}.${function}")
    string(APPEND script
        "add_test([==[${test}]==] \"${CMAKE_COMMAND}\" -D [==[TEST_EXECUTABLE=${TEST_EXECUTABLE}]==] "
        "-D TEST_FUNCTION=${function} -D [==[TEST_FOLDER=${TEST_FOLDERS}/${test}]==] "
        "-P [==[${RUN_SCRIPT}]==])\n"
        "set_tests_properties([==[${test}]==] PROPERTIES ENVIRONMENT \"${environment}\" "
        "TIMEOUT ${TEST_TIMEOUT})\n")
    math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
    message(FATAL_ERROR "${TEST_EXECUTABLE} lists no test functions:\n${listing}")
endif()
file(WRITE "${CTEST_FILE}" "${script}")
