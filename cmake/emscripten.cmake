# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build with Emscripten: what its compiler and linker need, and how the programs
# that are not the page (the tests, the console) run under Node.js as programs of this machine.

if(MARBETO_BUILD_UI)
  message(FATAL_ERROR "The Qt window does not build for WebAssembly: configure with MARBETO_BUILD_UI=OFF (the web preset)")
endif()
# Emscripten's long double is IEEE quadruple, not the x87 format the engine computes in.
if(NOT MARBETO_SOFT_EXTENDED)
  message(FATAL_ERROR "WebAssembly computes the extended format with integers: configure with MARBETO_SOFT_EXTENDED=ON (the web preset)")
endif()

# The engine reports failures by throwing; without exception handling every throw aborts. Every
# target, GoogleTest's too, compiles and links with it. Memory grows as a pasted text needs it.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

# What a program run under Node.js is given: the files and standard streams of this machine, its
# exit status on exit, and the environment of its process (the locale variables among it).
set(MARBETO_NODE_PROGRAM_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1
    "SHELL:--pre-js ${CMAKE_CURRENT_LIST_DIR}/node_environment.js")

# marbeto_make_node_programs(DIRECTORY PAGE_DIRECTORY): every executable in DIRECTORY and the
# folders below it, but those of PAGE_DIRECTORY (the page's, for the browser), runs under Node.js.
function(marbeto_make_node_programs directory page_directory)
  if(directory STREQUAL page_directory)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE ${MARBETO_NODE_PROGRAM_OPTIONS})
      set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/node_environment.js)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    marbeto_make_node_programs(${subdirectory} ${page_directory})
  endforeach()
endfunction()
