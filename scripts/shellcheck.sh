#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every shell script git knows here, by its name (*.sh) or its first line, through shellcheck
# (settings in .shellcheckrc); any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts=()
while IFS= read -r -d '' file; do
  if [[ $file == *.sh ]]; then
    scripts+=("$file")
  elif [ -f "$file" ] && head -n1 "$file" | grep -Eq '^#!(/usr/bin/env |/bin/)(ba|da)?sh\b'; then
    scripts+=("$file")
  fi
done < <(git ls-files -z)
shellcheck "${scripts[@]}"
echo "shellcheck: ${#scripts[@]} scripts, no finding"
