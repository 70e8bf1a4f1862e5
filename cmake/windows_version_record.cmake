# SPDX-License-Identifier: GPL-3.0-or-later
# The version record Windows shows in a program's properties: marbeto_add_version_record() gives
# a program one, its numbers from the project's version and its maker from debian/copyright.
set(copyright_file ${CMAKE_CURRENT_LIST_DIR}/../debian/copyright)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${copyright_file})
# The first "Copyright: YEARS NAME <MAIL>", the one of every file.
file(STRINGS ${copyright_file} copyright_lines REGEX "^Copyright: ")
list(GET copyright_lines 0 copyright_line)
if(NOT copyright_line MATCHES "^Copyright: ([0-9, -]*[0-9]) ([^<]*[^ <]) *<")
  message(FATAL_ERROR "debian/copyright: no years and name in: ${copyright_line}")
endif()
set(MARBETO_COPYRIGHT_YEARS ${CMAKE_MATCH_1})
set(MARBETO_MAKER ${CMAKE_MATCH_2})
# The product's version in words is the release this beta leads to; its numbers are the beta's.
set(MARBETO_PRODUCT_VERSION_TEXT 1.0.0.0)
set(marbeto_version_record_template ${CMAKE_CURRENT_LIST_DIR}/windows_version_record.rc.in)

# marbeto_add_version_record(TARGET LANGUAGE HEX [DESCRIPTION TEXT] [INTERNAL_NAME TEXT]
#   [ORIGINAL_FILENAME TEXT] [PRODUCT_NAME TEXT] [COPYRIGHT]): the record in the language HEX
# (a Windows language identifier, 0C0A for Spanish (Spain)) with the Windows-1252 code page; the
# company is the maker, COPYRIGHT gives the copyright line, and every text not given stays empty.
function(marbeto_add_version_record target)
  cmake_parse_arguments(PARSE_ARGV 1 record "COPYRIGHT"
                        "LANGUAGE;DESCRIPTION;INTERNAL_NAME;ORIGINAL_FILENAME;PRODUCT_NAME" "")
  set(record_numbers "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(record_text "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
  set(record_copyright "")
  if(record_COPYRIGHT)
    set(record_copyright "Copyright (C) ${MARBETO_COPYRIGHT_YEARS} ${MARBETO_MAKER}")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.rc)
  configure_file(${marbeto_version_record_template} ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
