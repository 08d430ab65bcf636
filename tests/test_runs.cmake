# Lists the tests of a test program and writes the CTest file that runs them:
# the tests of one suite in runs of up to RUN_SIZE, each run one process.
# Starting a test program (the toolkit and its libraries) costs far more than
# most of its tests, so a run of several shares that cost, and the runs still
# go in parallel. Run after each link of the program with
#   -DPROGRAM=<test program> -DOUTPUT=<CTest file> -DNAME=<its target name>
#   -DLIMIT=<seconds one test may take> -DRUN_SIZE=<tests a run at most>
# A run is named "<program>: <suite>", followed by "i/n" where the suite is
# split in n runs: two programs may have suites of one name. A run may take
# LIMIT seconds for each of its tests. The file sets <NAME>_TESTS to the names of its runs.
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                RESULT_VARIABLE status OUTPUT_VARIABLE listing ERROR_VARIABLE errors TIMEOUT 60)
if(NOT status EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} does not list its tests (${status}):\n${listing}${errors}")
endif()

# A parameterised test is listed with its value as a comment after "#".
string(REGEX REPLACE "#[^\n]*" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")

set(script "")
set(runs "")
set(suite "")
set(tests "")
macro(write_suite)
  list(LENGTH tests count)
  if(count GREATER 0)
    math(EXPR parts "(${count} + ${RUN_SIZE} - 1) / ${RUN_SIZE}")
    math(EXPR size "(${count} + ${parts} - 1) / ${parts}")
    set(part 0)
    while(tests)
      math(EXPR part "${part} + 1")
      list(LENGTH tests left)
      if(left GREATER size)
        list(SUBLIST tests 0 ${size} chosen)
        list(SUBLIST tests ${size} -1 tests)
      else()
        set(chosen ${tests})
        set(tests "")
      endif()
      if(parts EQUAL 1)
        set(run "${NAME}: ${suite}")
      else()
        set(run "${NAME}: ${suite} ${part}/${parts}")
      endif()
      list(LENGTH chosen n)
      math(EXPR limit "${LIMIT} * ${n}")
      list(JOIN chosen ":" filter)
      string(APPEND script
             "add_test([==[${run}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${filter}]==])\n"
             "set_tests_properties([==[${run}]==] PROPERTIES TIMEOUT ${limit}"
             " WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
      list(APPEND runs "${run}")
    endwhile()
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.[ ]*$")
    write_suite()
    set(suite "${CMAKE_MATCH_1}")
    set(tests "")
  elseif(line MATCHES "^  ([^ ]+)")
    list(APPEND tests "${suite}.${CMAKE_MATCH_1}")
  endif()
endforeach()
write_suite()

if(NOT runs)
  message(FATAL_ERROR "${PROGRAM} lists no test:\n${listing}")
endif()
list(JOIN runs "]==] [==[" names)
string(APPEND script "set(${NAME}_TESTS [==[${names}]==])\n")
file(WRITE "${OUTPUT}" "${script}")
