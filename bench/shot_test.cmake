# Runs the window-picture tool as `make screenshot` does and checks that it
# always ends: a box a pressed button opens is answered and printed, with
# none of the offscreen platform's notes, and the picture is still saved; a
# control the window does not have stops it with that name. With
# -DPART=search, instead: the datasheet search, its web engine started,
# prints only the picture's file (a test of its own, since a test that
# starts the engine runs with the sanitizer builds' exception for it). Run
# by CTest with -DSHOT=<the tool> -DSCRIPT=<scripts/screenshot.sh>
# -DWORK=<a scratch folder>.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

# The limit is far above the second or two a picture takes, even on a loaded
# machine; it only turns a tool that waits for ever into a failure.
function(run_shot out)
  execute_process(COMMAND bash "${SCRIPT}" "${SHOT}" ${ARGN} TIMEOUT 120
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out}_status "${status}" PARENT_SCOPE)
  set(${out}_output "${output}" PARENT_SCOPE)
endfunction()

if(PART STREQUAL "search")
  # The datasheet search starts the web engine, and its picture waits for
  # the browser: how the engine was set up is not the tool's to print, nor
  # are the log lines of the engine's own processes as the tool ends, so the
  # picture's file is all it prints.
  set(picture "${WORK}/Form20.png")
  run_shot(search "${picture}" Form20)
  if(NOT search_status STREQUAL "0")
    message(FATAL_ERROR "The picture of Form20 did not end well (${search_status}):\n${search_output}")
  endif()
  if(NOT search_output STREQUAL "${picture}\n")
    message(FATAL_ERROR "The picture tool printed more than the picture's file for Form20:\n${search_output}")
  endif()
  return()
endif()

# The bridge's calculate button on the empty window warns that values are
# missing.
set(picture "${WORK}/Form8.png")
run_shot(warned "${picture}" Form8 Command1)
if(NOT warned_status STREQUAL "0")
  message(FATAL_ERROR "Pressing Form8's Command1 did not end well (${warned_status}):\n${warned_output}")
endif()
string(FIND "${warned_output}" "message box \"UYARI\" -> OK\n    DEĞERLERİ GİRİNİZ...\n" box)
if(box EQUAL -1)
  message(FATAL_ERROR "The warning of Form8's Command1 was not printed:\n${warned_output}")
endif()
# The offscreen platform's notes of a raise and a size hint it cannot pass
# on are not the tool's to print.
foreach(note "This plugin does not support propagateSizeHints()" "This plugin does not support raise()")
  string(FIND "${warned_output}" "${note}" noted)
  if(NOT noted EQUAL -1)
    message(FATAL_ERROR "The picture tool printed the offscreen platform's note \"${note}\":\n${warned_output}")
  endif()
endforeach()
if(NOT EXISTS "${picture}")
  message(FATAL_ERROR "No picture was saved:\n${warned_output}")
endif()
file(READ "${picture}" signature LIMIT 8 HEX)
if(NOT signature STREQUAL "89504e470d0a1a0a")
  message(FATAL_ERROR "${picture} is no PNG picture (it starts ${signature})")
endif()

# A name the window has no control of is the user's mistake: told, by name.
run_shot(unknown "${WORK}/unknown.png" Form8 Command99)
if(unknown_status STREQUAL "0" OR NOT unknown_status MATCHES "^[0-9]+$")
  message(FATAL_ERROR "An unknown control did not stop the tool with an error (${unknown_status}):\n${unknown_output}")
endif()
string(FIND "${unknown_output}" "no control Command99 on Form8" told)
if(told EQUAL -1)
  message(FATAL_ERROR "An unknown control was not named:\n${unknown_output}")
endif()
