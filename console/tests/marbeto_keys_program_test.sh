#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the marbeto-keys program as a user would, through a pipe. The arguments are the
# version it must report and the program, after an emulator and its options in a cross build.
set -u
version=$1
shift
program=("$@")
quoted=$(printf "'%s' " "${program[@]}")  # the same words inside sh -c
fail() { echo "FAIL: $*"; exit 1; }
errors=$(mktemp)
output=$(mktemp)
trap 'rm -f "$errors" "$output"' EXIT

displays=$(printf 'sep ,\n1\n2\n+\n3\n=\n=\n' | "${program[@]}" | sed 's/.*"display":"\([^"]*\)".*/\1/' | tr '\n' ' ')
[ "$displays" = "0 01 012 012 3 15 30 " ] || fail "walk-through gave: $displays"

# Lines may end in CR LF, and a Ctrl+Z byte is a character of its line, not the end of the
# input that a stream read in Windows' text mode makes of it.
displays=$(printf 'type 4\x1a5\r\nRetroceso\r\nRetroceso\r\n*24\r\n' | "${program[@]}" |
           sed 's/.*"display":"\([^"]*\)".*/\1/' | tr '\n' ' ')
[ "$displays" = '4\u001a5 4\u001a 4 96 ' ] || fail "a script with CR LF and Ctrl+Z gave: $displays"

# The user's locale gives the separator at start.
shown=$(printf '1\n/\n4\n=\n' | LC_ALL=es_ES.UTF-8 "${program[@]}" | tail -n 1)
case "$shown" in *'"display":"0,25"'*) ;; *) fail "Spanish locale gave: $shown" ;; esac
shown=$(printf '1\n/\n4\n=\n' | LC_ALL=C "${program[@]}" | tail -n 1)
case "$shown" in *'"display":"0.25"'*) ;; *) fail "C locale gave: $shown" ;; esac

err=$(printf '5\nnonsense\n' | "${program[@]}" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 2 ] || fail "unknown line exited with $status"
case "$err" in *nonsense*) ;; *) fail "stderr does not name the line: $err" ;; esac
# Output that cannot be written, or input that cannot be read, is an error, never a silent 0.
expect_failure() {  # name expected-stderr-words command...
  local name=$1 words=$2
  shift 2
  err=$("$@" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || fail "$name exited with $status"
  case "$err" in *"$words"*) ;; *) fail "$name said: $err" ;; esac
}
# The message names the system's reason.
expect_failure "output on /dev/full" "cannot write standard output: No space left on device; stopped at line 1" \
  sh -c "printf '1\\n' | $quoted >/dev/full"
# Wine takes a closed descriptor for files of its own before a Windows program starts, so there
# the program meets it as output that cannot be written.
closed_words="standard output is closed"
[[ ${program[-1]} != *.exe ]] || closed_words="cannot write standard output"
# Node.js puts /dev/null in place of a closed standard descriptor before a program starts, so
# under it the program never meets one closed.
if [ "$(basename "${program[0]}")" = node ]; then
  echo "Closed output case skipped: Node.js opens /dev/null in place of a closed descriptor"
else
  expect_failure "output closed" "$closed_words" sh -c "printf '1\\n' | $quoted >&-"
fi
expect_failure "input a directory" "cannot read standard input" sh -c "$quoted < /"
# A reader that has gone, with SIGPIPE ignored: the write fails instead of killing the program.
status=$(trap '' PIPE; yes 5 2>/dev/null | "${program[@]}" 2>/dev/null | head -c 1 >/dev/null; echo "${PIPESTATUS[1]}")
[ "$status" -eq 1 ] || fail "a gone reader with SIGPIPE ignored exited with $status"

# Closed standard error (or input) changes nothing else.
shown=$(printf '7\n' | "${program[@]}" 2>&- | tail -n 1)
case "$shown" in *'"display":"07"'*) ;; *) fail "with stderr closed: $shown" ;; esac
shown=$("${program[@]}" <&- | wc -c)
[ "$shown" -eq 0 ] || fail "with stdin closed it wrote $shown bytes"

# The command line: --help and --version answer without reading the input; anything else is
# refused with the same status as an unknown line, before any output.
out=$(timeout 5 "${program[@]}" --version </dev/zero) || fail "--version failed"
[ "$(head -n 1 <<<"$out")" = "marbeto-keys (Marbeto) $version" ] || fail "--version gave: $out"
out=$(timeout 5 "${program[@]}" --help </dev/zero) || fail "--help failed"
[ "$(head -n 1 <<<"$out")" = "Usage: marbeto-keys [OPTION]" ] || fail "--help gave: $out"
for item in 'type TEXT' 'sep C' '--version' 'Pulgadas --> mm' 'Exit status'; do
  grep -qF -- "$item" <<<"$out" || fail "--help does not mention $item"
done
# Where the separator comes from at start, as the platform keeps it; on Windows, where a
# program's help is asked with /?, that asks it too.
refused=()
if [[ ${program[-1]} == *.exe ]]; then
  source_line="The decimal separator starts as the user's regional settings give it."
  [ "$(timeout 5 "${program[@]}" '/?' </dev/zero)" = "$out" ] || fail "/? did not answer as --help"
else
  source_line="The decimal separator starts as the locale's (LC_ALL, LC_NUMERIC, LANG)."
  refused=("/?:unexpected argument")
fi
grep -qxF -- "$source_line" <<<"$out" || fail "--help does not say: $source_line"
expect_failure "--version on /dev/full" "cannot write standard output: No space left on device" \
  sh -c "$quoted --version >/dev/full"
# An argument that starts with "-" and has more is an option; a lone "-" (standard input, by
# custom) is an argument like a file's name. The message quotes the argument's bytes exactly.
for case in "--nonsense:unrecognized option" "-h:unrecognized option" "script.txt:unexpected argument" \
            "-:unexpected argument" "señal.txt:unexpected argument" "--help :unrecognized option" \
            "${refused[@]}"; do
  argument=${case%%:*}
  kind=${case#*:}
  out=$(printf '1\n' | "${program[@]}" "$argument" 2>"$errors")
  status=$?
  [ "$status" -eq 2 ] || fail "$argument exited with $status"
  [ -z "$out" ] || fail "$argument still ran the script: $out"
  printf "marbeto-keys: %s '%s'\nTry 'marbeto-keys --help' for more information.\n" "$kind" "$argument" |
    cmp -s - "$errors" || fail "$argument gave the message: $(od -An -c "$errors")"
done

# Under a limit on memory, a line too long to read or to answer ends the run with status 1 and
# its line number, after the answers to the lines before it. The limit leaves room to read a
# line of 10 MB (the comment), not to answer it as a typed text.
under_memory_limit() {  # command...: its output through the program, in 60 MB of address space
  (ulimit -v 60000 && "$@" | "${program[@]}" >"$output" 2>"$errors"; echo "${PIPESTATUS[1]}")
}
expect_out_of_memory() {  # name command...
  local name=$1
  shift
  status=$(under_memory_limit "$@")
  [ "$status" -eq 1 ] || fail "$name under a memory limit exited with $status: $(cat "$errors")"
  [ "$(cat "$errors")" = "marbeto-keys: out of memory at line 2" ] || fail "$name said: $(cat "$errors")"
  [ "$(sed 's/.*"display":"\([^"]*\)".*/\1/' "$output")" = "05" ] || fail "$name lost the first answer"
}
if [ "${#program[@]}" -gt 1 ]; then
  echo "Memory limit cases skipped: under an emulator the limit counts the emulator's own memory"
elif [ -n "${MARBETO_SANITIZED:-}" ]; then
  echo "Memory limit cases skipped: the sanitizers reserve more address space at start than the limit"
else
  status=$(under_memory_limit sh -c 'printf "5\n# "; head -c 10000000 /dev/zero | tr "\0" 7; echo')
  [ "$status" -eq 0 ] || fail "a 10 MB comment under the memory limit exited with $status: $(cat "$errors")"
  expect_out_of_memory "a 10 MB typed text" sh -c 'printf "5\ntype "; head -c 10000000 /dev/zero | tr "\0" 7; echo'
  expect_out_of_memory "a 100 MB line" sh -c 'printf "5\n"; head -c 100000000 /dev/zero'
fi
echo "1 passed, 0 failed"
