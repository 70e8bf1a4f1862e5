# SPDX-License-Identifier: GPL-3.0-or-later
# The release this tree is, read from the newest entry of debian/changelog, the one place it is
# written: MARBETO_RELEASE_VERSION (for project()), MARBETO_RELEASE_DATE (YYYY-MM-DD) and
# MARBETO_RELEASE_EPOCH (its seconds since 1970, the SOURCE_DATE_EPOCH dpkg-buildpackage sets).
set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
# An entry opens with "marbeto (VERSION) ..." and closes with " -- NAME <MAIL>  Thu, 17 Dec 2026 ...".
file(STRINGS ${changelog} entry_lines REGEX "^(marbeto \\(| -- )")
list(GET entry_lines 0 head)
list(GET entry_lines 1 trailer)
if(NOT head MATCHES "^marbeto \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog: no version X.Y.Z in its first line: ${head}")
endif()
set(MARBETO_RELEASE_VERSION ${CMAKE_MATCH_1})
if(NOT trailer MATCHES ">  ([A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) .*)$")
  message(FATAL_ERROR "debian/changelog: no date in the newest entry's last line: ${trailer}")
endif()
set(date_text ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_4})
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND month_names ${CMAKE_MATCH_3} month)
if(month EQUAL -1)
  message(FATAL_ERROR "debian/changelog: no month named ${CMAKE_MATCH_3}")
endif()
math(EXPR month "${month} + 1")
foreach(part IN ITEMS day month)
  string(LENGTH "${${part}}" length)
  if(length EQUAL 1)
    set(${part} 0${${part}})
  endif()
endforeach()
set(MARBETO_RELEASE_DATE ${year}-${month}-${day})
# GNU date reads the entry's RFC 2822 date, zone included.
execute_process(COMMAND date -u -d "${date_text}" +%s OUTPUT_VARIABLE MARBETO_RELEASE_EPOCH
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
