# The program installs the window side's effects (message box, file dialog, beep...) into the seams
# of platform/seams at start. A library the program loads reaches that installation only when it
# takes every seam from the one shared seams library: a copy of its own would stay the stand-in, and
# the library's boxes would never show. tallowfield_takes_shared_seams(target seams) refuses the
# build of `target` after it is linked when it defines any seam that `seams` defines, or does not
# take the message box from there.
#
# Run as a script (cmake -P) it does the check itself: -DNM=... -DLIBRARY=... -DSEAMS=...
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_policy(VERSION 3.25)
endif()

function(tallowfield_takes_shared_seams target seams)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DLIBRARY=$<TARGET_FILE:${target}> -DSEAMS=$<TARGET_FILE:${seams}>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    COMMENT "Checking that ${target} takes its seams from the shared seams library")
endfunction()

function(tallowfield_symbols file result)
  execute_process(COMMAND ${NM} ${ARGN} -C ${file} OUTPUT_VARIABLE out RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    message(FATAL_ERROR "Cannot read the symbols of ${file}")
  endif()
  string(REGEX MATCHALL "[A-Za-z_:]+::seam\\(\\)" found "${out}")
  list(REMOVE_DUPLICATES found)
  set(${result} ${found} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  tallowfield_symbols(${SEAMS} shared -D --defined-only)
  tallowfield_symbols(${LIBRARY} own --defined-only)
  tallowfield_symbols(${LIBRARY} taken -D --undefined-only)
  if(NOT "MessageBox::seam()" IN_LIST shared)
    message(FATAL_ERROR "${SEAMS} does not define the message box seam")
  endif()
  set(copies)
  foreach(seam IN LISTS own)
    if(seam IN_LIST shared)
      list(APPEND copies ${seam})
    endif()
  endforeach()
  if(copies)
    list(JOIN copies ", " names)
    message(FATAL_ERROR "${LIBRARY} holds its own copy of ${names}: the program's installation at start "
                        "would not reach it. Link the seams library as a shared library.")
  endif()
  if(NOT "MessageBox::seam()" IN_LIST taken)
    message(FATAL_ERROR "${LIBRARY} does not take the message box seam from ${SEAMS}")
  endif()
endif()
