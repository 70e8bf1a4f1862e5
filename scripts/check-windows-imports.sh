#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that Windows programs import only DLLs that every Windows 10 and 11 has, so that each
# runs from a copy alone: the C++ run time, libgcc and winpthread must be linked in.
# Usage: check-windows-imports.sh OBJDUMP PROGRAM.exe…
set -euo pipefail
objdump=$1
shift
# The system's own DLLs that our programs may ask for (compared without case).
allowed="kernel32.dll msvcrt.dll user32.dll gdi32.dll shell32.dll comctl32.dll comdlg32.dll
         ole32.dll oleaut32.dll oleacc.dll uxtheme.dll advapi32.dll shlwapi.dll uiautomationcore.dll"
status=0
for program in "$@"; do
  imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: //p')
  [ -n "$imports" ] || { echo "FAIL: $program imports no DLL at all: not a Windows program?"; status=1; }
  for dll in $imports; do
    lower=${dll,,}
    if [[ " ${allowed//$'\n'/ } " != *" $lower "* ]]; then
      echo "FAIL: $program imports $dll, which Windows does not have itself"
      status=1
    fi
  done
  echo "$(basename "$program") imports: $(paste -sd' ' <<<"$imports")"
done
exit "$status"
