# SPDX-License-Identifier: GPL-3.0-or-later
# The compiler settings each of our targets carries (warnings, the floating-point rule, the
# sanitizers), held by one interface library that marbeto_apply_build_settings() links to them.

add_library(marbeto_build_settings INTERFACE)
# Warnings on; nothing that changes floating-point results (no -ffast-math, no -ffp-contract=fast).
target_compile_options(marbeto_build_settings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wsign-conversion -ffp-contract=off)
if(MARBETO_WERROR)
  target_compile_options(marbeto_build_settings INTERFACE -Werror)
endif()
# On 32-bit ARM, GCC notes a change of its calling convention in GCC 7.1 wherever such a type is
# passed; it concerns only objects built before it.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^arm" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(marbeto_build_settings INTERFACE -Wno-psabi)
endif()
if(MARBETO_SANITIZE)
  target_compile_options(marbeto_build_settings INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(marbeto_build_settings INTERFACE -fsanitize=address,undefined)
endif()
# libFuzzer needs coverage from every library the fuzz targets reach, with the sanitizers on.
if(MARBETO_BUILD_FUZZ)
  target_compile_options(marbeto_build_settings INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(marbeto_build_settings INTERFACE -fsanitize=address,undefined)
endif()
# A test that LeakSanitizer cannot pass asks this, the same with GCC and clang.
if(MARBETO_SANITIZE OR MARBETO_BUILD_FUZZ)
  target_compile_definitions(marbeto_build_settings INTERFACE MARBETO_SANITIZED)
endif()

# marbeto_apply_build_settings(DIRECTORY): every target that compiles or links in DIRECTORY and the
# folders below it gets the settings, so a target added later cannot miss them. GoogleTest built
# from its sources (MARBETO_GTEST_SOURCE_DIR) keeps its own.
function(marbeto_apply_build_settings directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE marbeto_build_settings)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    if(NOT subdirectory STREQUAL MARBETO_GTEST_SOURCE_DIR)
      marbeto_apply_build_settings(${subdirectory})
    endif()
  endforeach()
endfunction()
