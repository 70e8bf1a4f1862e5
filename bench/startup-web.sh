#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the page against its floor, the least page with the same controls and no WebAssembly
# (bench/least_page/), in headless Chromium (bench/startup_web.mjs), both served from the web build
# on 127.0.0.1; and what each sends: its files' bytes as they are, and with gzip and brotli at
# their best, as a static host sends them compressed.
# Usage: bench/startup-web.sh [runs]   (15 when not given)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/setup-debian.sh --only web
scripts/in-debian13.sh bash -c 'cmake --preset web >/dev/null && cmake --build --preset web -j 2' >/dev/null
page=build-web/web/site
least=build-web/bench/least-page

# transfer NAME FOLDER: the bytes of every file in FOLDER, raw, gzip -9 and brotli -q 11, summed.
transfer() {
  local raw=0 gzipped=0 brotlied=0 file
  while IFS= read -r -d '' file; do
    raw=$((raw + $(stat -c %s "$file")))
    gzipped=$((gzipped + $(gzip -9 -n -c "$file" | wc -c)))
    brotlied=$((brotlied + $(brotli -q 11 -c "$file" | wc -c)))
  done < <(find "$2" -type f -print0)
  printf '  %-12s %4d files  %7d bytes  gzip %7d  brotli %7d\n' "$1" "$(find "$2" -type f | wc -l)" \
    "$raw" "$gzipped" "$brotlied"
}
echo "transfer (every file of the site, each compressed alone):"
transfer page "$page"
transfer "least page" "$least"

server=
work=$(mktemp -d)
trap '[ -z "$server" ] || kill "$server"; rm -rf "$work"' EXIT
python3 -u -m http.server --bind 127.0.0.1 --directory build-web 0 >"$work/server" 2>/dev/null &
server=$!
for _ in $(seq 100); do grep -q 'port' "$work/server" && break; sleep 0.05; done
port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$work/server")
[ -n "$port" ] || { echo "FAIL: the server said no port: $(cat "$work/server")" >&2; exit 1; }
node bench/startup_web.mjs web/tests "$(command -v chromium)" "$runs" \
  "page=http://127.0.0.1:$port/web/site/" "least=http://127.0.0.1:$port/bench/least-page/"
