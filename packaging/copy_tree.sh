#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the tree as git knows it (its files and the new ones it does not ignore) into a new
# folder, every file touched as a later checkout would be, for a second build to compare.
# Usage: packaging/copy_tree.sh FOLDER      (emptied first)
set -euo pipefail
[ $# -eq 1 ] || { sed -n '5s/^# //p' "$0" >&2; exit 2; }
folder=$1
cd "$(dirname "$0")/.."
rm -rf "$folder"
mkdir -p "$folder"
git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
  tar --null -T - -cf - | tar -xf - -C "$folder"
find "$folder" -exec touch {} +
