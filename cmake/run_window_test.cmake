# Runs one test function of a window test in folders of its own, made fresh for this run: HOME
# (where Qt's test mode keeps its data and settings) with the XDG data, config, cache and runtime
# folders and the temporary folder (TMPDIR) inside it, so that test processes running side by side
# never share a working file and nothing is left in the system's temporary folder.
# Expects TEST_EXECUTABLE, TEST_FUNCTION and TEST_FOLDER.

file(REMOVE_RECURSE "${TEST_FOLDER}")
foreach(folder data config cache runtime tmp)
    file(MAKE_DIRECTORY "${TEST_FOLDER}/${folder}")
endforeach()
# Qt refuses a runtime folder that others may read.
file(CHMOD "${TEST_FOLDER}/runtime" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

set(ENV{HOME} "${TEST_FOLDER}")
set(ENV{XDG_DATA_HOME} "${TEST_FOLDER}/data")
set(ENV{XDG_CONFIG_HOME} "${TEST_FOLDER}/config")
set(ENV{XDG_CACHE_HOME} "${TEST_FOLDER}/cache")
set(ENV{XDG_RUNTIME_DIR} "${TEST_FOLDER}/runtime")
set(ENV{TMPDIR} "${TEST_FOLDER}/tmp")

execute_process(COMMAND "${TEST_EXECUTABLE}" "${TEST_FUNCTION}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_FUNCTION} failed (${result})")
endif()
