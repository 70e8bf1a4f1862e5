# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Waits of the session tests (source it): a condition polled until it holds or its seconds run out;
# the test then says in one line what it waited on and what it saw.

# wait_for SECONDS COMMAND…: polls the command every 50 ms until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

has_gone() { ! kill -0 "$1" 2>/dev/null; }
