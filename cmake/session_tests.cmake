# SPDX-License-Identifier: GPL-3.0-or-later
# The limit a desktop-session test sets itself (ui/tests/x_session.sh), below ctest's own.

# marbeto_limit_session_tests(): each test of the calling folder that has a TIMEOUT ends itself a
# little before it, saying what it was waiting on, so that no test is cut off without a word.
function(marbeto_limit_session_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      continue()
    endif()
    math(EXPR limit "${timeout} - ${timeout} / 6")
    set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT MARBETO_TEST_LIMIT=${limit})
  endforeach()
endfunction()
