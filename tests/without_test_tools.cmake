# Configures the tree as a release build is configured, with the tests off, on
# a machine where neither GoogleTest nor the toolkit's test module can be
# found: the program's targets must not need them. Run by CTest with
# -DTREE=<this tree> -DWORK=<a scratch folder> -DGENERATOR=<the generator of
# the main build>.
file(REMOVE_RECURSE "${WORK}")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${TREE}" -B "${WORK}" -G "${GENERATOR}"
                        -DCMAKE_BUILD_TYPE=Release -DKORVALIS_TESTS=OFF
                        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "A release build without the test tools does not configure:\n${output}")
endif()
file(REMOVE_RECURSE "${WORK}")
