# Configures a small outer project that takes this tree in with
# add_subdirectory, and checks that the tree found its own files, not the
# outer project's. Run by CTest with -DTREE=<this tree> -DWORK=<a scratch
# folder> -DGENERATOR=<the generator of the main build>.
file(REMOVE_RECURSE "${WORK}")
file(WRITE "${WORK}/CMakeLists.txt"
     "cmake_minimum_required(VERSION 3.25)\n"
     "project(outer LANGUAGES CXX)\n"
     "add_subdirectory(\"${TREE}\" korvalis)\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${WORK}" -B "${WORK}/build" -G "${GENERATOR}"
                        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "An outer project cannot take the tree in:\n${output}")
endif()
# The icon is generated into the tree's own build folder.
if(NOT EXISTS "${WORK}/build/korvalis/generated/program_icon_pixels.inc")
  message(FATAL_ERROR "The program icon was not generated in the tree's build folder")
endif()
# The test of the framework's names reads the tree's sources.
file(STRINGS "${WORK}/build/compile_commands.json" definitions REGEX "KORVALIS_SOURCE_DIR=")
string(REGEX MATCH "KORVALIS_SOURCE_DIR=[\\\\\"]*([^\\\\\"]*)" found "${definitions}")
if(NOT CMAKE_MATCH_1 STREQUAL TREE)
  message(FATAL_ERROR "The test of the framework's names reads \"${CMAKE_MATCH_1}\", not \"${TREE}\"")
endif()
