# The program folder's starting database and settings file. Both are made in a folder of the build
# (the database there is the pristine one the tests start from) and laid into the program folder
# only where it has none: once the program has run there they are the user's own, and a newer
# schema reaches an existing database through the program's upgrade at start, never through a build.
#   tallowfield_program_data(TARGET name PROGRAM_DIR dir SCHEMA script STARTING_DATABASE file
#                            DATABASE_MAKER exe SETTINGS_MAKER exe [DEPENDS file ...])
function(tallowfield_program_data)
  cmake_parse_arguments(ARG "" "TARGET;PROGRAM_DIR;SCHEMA;STARTING_DATABASE;DATABASE_MAKER;SETTINGS_MAKER"
                        "DEPENDS" ${ARGN})
  get_filename_component(starting_folder ${ARG_STARTING_DATABASE} DIRECTORY)
  set(starting_settings ${starting_folder}/fs2000.b)
  set(lay ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LayIfMissing.cmake)
  file(MAKE_DIRECTORY ${starting_folder} ${ARG_PROGRAM_DIR})
  add_custom_command(
    OUTPUT ${ARG_STARTING_DATABASE}
    COMMAND ${ARG_DATABASE_MAKER} ${ARG_SCHEMA} ${ARG_STARTING_DATABASE}
    DEPENDS ${ARG_DATABASE_MAKER} ${ARG_SCHEMA}
    COMMENT "Making the starting database")
  add_custom_command(
    OUTPUT ${starting_settings}
    COMMAND ${ARG_SETTINGS_MAKER} ${starting_settings}
    DEPENDS ${ARG_SETTINGS_MAKER}
    COMMENT "Making the settings file")
  add_custom_target(${ARG_TARGET} ALL
    COMMAND ${CMAKE_COMMAND} -DFROM=${ARG_STARTING_DATABASE} -DTO=${ARG_PROGRAM_DIR}/tfdb.mdb -P ${lay}
    COMMAND ${CMAKE_COMMAND} -DFROM=${starting_settings} -DTO=${ARG_PROGRAM_DIR}/fs2000.b -P ${lay}
    DEPENDS ${ARG_STARTING_DATABASE} ${starting_settings} ${ARG_DEPENDS}
    VERBATIM)
endfunction()
