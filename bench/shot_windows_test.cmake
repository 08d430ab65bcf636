# The program, the bench and the picture tool link one list of window
# libraries (korvalis_windows); the tests load the windows as shared
# libraries of their own. A library left out of that list passes every test
# of the windows, while the program greys out the openers of that
# subsystem's windows. So the picture tool, linked as the program is, is
# asked for the windows it holds, and every window the source tree registers
# (KORVALIS_REGISTER_FORM) must be among them. Run by CTest with
# -DSHOT=<the tool> -DSOURCE=<the src folder>.

cmake_minimum_required(VERSION 3.25)

# The windows the source registers, read from the source itself, not from
# the build's lists.
file(GLOB_RECURSE sources "${SOURCE}/*.cpp")
set(registered)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "^KORVALIS_REGISTER_FORM\\(")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^KORVALIS_REGISTER_FORM\\(([A-Za-z0-9_]+)\\).*" "\\1" name "${line}")
    file(RELATIVE_PATH file_${name} "${SOURCE}" "${source}")
    list(APPEND registered ${name})
  endforeach()
endforeach()
list(SORT registered COMPARE NATURAL)
if(NOT registered)
  message(FATAL_ERROR "No window is registered under ${SOURCE}")
endif()

execute_process(COMMAND "${SHOT}" --windows TIMEOUT 60
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "korvalis_shot --windows did not end well (${status}):\n${output}${errors}")
endif()
string(REPLACE "\n" ";" held "${output}")

set(missing)
foreach(name IN LISTS registered)
  if(NOT name IN_LIST held)
    list(APPEND missing "${name} (src/${file_${name}})")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "The program lacks windows the source registers: is the library of their "
                      "subsystem in korvalis_windows (CMakeLists.txt)?\n  ${missing}")
endif()
