# Keeps the build short on small machines: ccache when it is installed, and four
# precompiled headers shared by every target instead of one per target.
#
# Include it from the top CMakeLists.txt after the compile options are set and before the first
# target; call tallowfield_precompile_headers() once after the last add_subdirectory(). Targets
# need nothing of their own: each gets the header of its layer.

option(TALLOWFIELD_USE_CCACHE "Compile through ccache when it is installed" ON)
option(TALLOWFIELD_PRECOMPILED_HEADERS "Precompile the Qt, standard and test headers" ON)

# ccache. Precompiled headers are only cached with these settings: the header's compiled form is
# newer than the compile that reads it, and __DATE__/__TIME__ and the macros the header defines
# must not count. They are handed to ccache through its environment, so a ccache.conf of one's own
# keeps everything else.
find_program(CCACHE_PROGRAM ccache)
if(TALLOWFIELD_USE_CCACHE AND CCACHE_PROGRAM)
  set(_ccache_launcher env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                       ${CCACHE_PROGRAM})
  foreach(language C CXX)
    # A launcher of one's own (other than plain ccache) is kept.
    if(NOT CMAKE_${language}_COMPILER_LAUNCHER OR CMAKE_${language}_COMPILER_LAUNCHER MATCHES "^(.*/)?ccache$")
      set(CMAKE_${language}_COMPILER_LAUNCHER ${_ccache_launcher})
    endif()
  endforeach()
endif()

# Everything links with the toolchain's default GNU linker. lld (tried for its speed) hides the frame
# description of a function's cold part behind an empty one at the same address, so an exception
# thrown through that code ends the program instead of reaching its handler; scripts/check-unwind
# proves every built binary free of that after each test run.

# The precompiled headers, one per layer, each built once in a target of its own and reused by the
# targets of that layer. A reused header must have been compiled with the same options and with no
# macro its user defines differently: so the owners link only what defines the macros every user
# has (Qt's QT_*_LIB, gtest's GTEST_HAS_PTHREAD), and the test header leaves out QtTest, which
# reads the per-folder QT_TESTCASE_BUILDDIR.
#
# Each list holds the headers nearly every file of its layer reads anyway: a precompiled header is
# loaded whole by every file, so a header few files need costs all the others more than it saves.
set(_pch_standard <algorithm> <array> <cmath> <functional> <memory> <optional> <string> <utility>
                  <vector>)
# Records, storage and commands: Qt Core only, never a widget header.
set(_pch_core ${_pch_standard} <QString> <QStringList>)
# Windows and controls.
set(_pch_windows ${_pch_core} <map> <QAction> <QDialog> <QEvent> <QHash> <QLineEdit> <QLocale> <QMap>
                 <QObject> <QPointer> <QPushButton> <QVariant> <QVBoxLayout> <QWidget>)
# Tests: the window headers with GoogleTest; the engines' tests without the window headers.
set(_pch_tests ${_pch_windows} <gtest/gtest.h>)
set(_pch_engine_tests ${_pch_core} <gtest/gtest.h>)

# Builds one precompiled header in a target of its own, linking `libraries` for their include
# folders and macros. Each header is marked C++ only, so a C file never reads it.
function(_tallowfield_pch_owner name headers libraries)
  set(source ${CMAKE_BINARY_DIR}/precompiled/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles nothing: this target only builds the precompiled header.\n")
  add_library(${name} OBJECT ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_link_libraries(${name} PRIVATE ${${libraries}})
  set(cxx_headers)
  foreach(header IN LISTS ${headers})
    list(APPEND cxx_headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  endforeach()
  target_precompile_headers(${name} PRIVATE ${cxx_headers})
endfunction()

if(TALLOWFIELD_PRECOMPILED_HEADERS)
  set(_links_core Qt6::Core)
  set(_links_windows Qt6::Widgets)
  set(_links_tests Qt6::Widgets GTest::gtest)
  set(_links_engine_tests Qt6::Core GTest::gtest)
  _tallowfield_pch_owner(pch_core _pch_core _links_core)
  _tallowfield_pch_owner(pch_windows _pch_windows _links_windows)
  _tallowfield_pch_owner(pch_tests _pch_tests _links_tests)
  _tallowfield_pch_owner(pch_engine_tests _pch_engine_tests _links_engine_tests)
endif()

function(_tallowfield_targets_in folder result)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    _tallowfield_targets_in(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# Gives every library and executable of ours that compiles against Qt the header of what it links:
# GoogleTest with or without Qt Widgets, Qt Widgets, or Qt Core alone.
function(tallowfield_precompile_headers)
  if(NOT TALLOWFIELD_PRECOMPILED_HEADERS)
    return()
  endif()
  _tallowfield_targets_in(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    # Object libraries are the header owners themselves and Qt's generated resources.
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    tallowfield_links(${target} GTest::gtest tests)
    tallowfield_links(${target} Qt6::Widgets widgets)
    tallowfield_links(${target} Qt6::Core core)
    if(tests AND widgets)
      target_precompile_headers(${target} REUSE_FROM pch_tests)
    elseif(tests)
      target_precompile_headers(${target} REUSE_FROM pch_engine_tests)
    elseif(widgets)
      target_precompile_headers(${target} REUSE_FROM pch_windows)
    elseif(core)
      target_precompile_headers(${target} REUSE_FROM pch_core)
    endif()
  endforeach()
endfunction()
