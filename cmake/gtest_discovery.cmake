# SPDX-License-Identifier: GPL-3.0-or-later
# How every GoogleTest program's tests are found: listed by the program itself when ctest starts.

# marbeto_gtest_discover_tests(TARGET [ARGUMENTS…]): gtest_discover_tests with the listing run
# just before the tests. Under Wine or qemu-user on a busy machine a program may take many seconds
# to start and end, so the listing has far more than GoogleTest's 5 s; a listing that hangs still
# fails, naming the program.
function(marbeto_gtest_discover_tests target)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 ${ARGN})
endfunction()
