#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the page's site a second time, from a copy of the tree as git knows it in another folder,
# with every file touched as a later checkout would be, another time zone, locale and umask, and
# without the tests: every file must come out byte for byte as scripts/package-web.sh put it in
# build-package-web/ (its SHA256SUMS), and no file more or less. On a difference, says which.
# Usage: packaging/check_web_reproducible.sh build-package-web
set -euo pipefail
out=$(realpath "$1")
cd "$(dirname "$0")/.."
# In the tree, so that the Debian 13 root that builds it on Debian 12 sees it.
again=$PWD/build-package-web-again
packaging/copy_tree.sh "$again/tree"
# shellcheck disable=SC2016  # expanded by the shell that in-debian13.sh starts
if ! (cd "$again/tree" && scripts/in-debian13.sh bash -c 'umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=es_ES.UTF-8 &&
      cmake --preset web -DBUILD_TESTING=OFF && cmake --build --preset web -j "$0"' "$(nproc)") >"$again/build.log" 2>&1; then
  tail -n 40 "$again/build.log"
  echo "FAIL: the second build failed: $again/build.log"
  exit 1
fi
site=$again/tree/build-web/web/site
if ! diff "$out/SHA256SUMS" <(cd "$site" && find . -type f -printf '%P\0' | LC_ALL=C sort -z | xargs -0 sha256sum --); then
  echo "FAIL: the site differs between the two builds (lines above: < the first, > the second)"
  exit 1
fi
echo "same bytes: all $(wc -l <"$out/SHA256SUMS") files of the site, from two trees"
rm -rf "$again"
