# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by the start-up benchmarks (source it): a virtual X display without a window manager in
# DISPLAY, every map of a top-level window on it stamped as it arrives, and the runs' summaries.
# A benchmark that starts more than its programs ends it in end_programs, called first at exit.

work=$(mktemp -d)
xvfb_pid=""
watch_pid=""
end_programs() { :; }
end_display() {
  end_programs
  if [ -n "$watch_pid" ]; then kill "$watch_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap end_display EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY

(xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
  case $line in MapNotify*) echo "$EPOCHREALTIME" ;; esac
done) >"$work/maps" &
watch_pid=$!
sleep 0.5

maps_so_far() { wc -l <"$work/maps"; }

# map_after COUNT: the stamp of the first map after the first COUNT, once it comes (10 s at most).
map_after() {
  for _ in $(seq 5000); do
    (($(maps_so_far) > $1)) && break
    sleep 0.002
  done
  sed -n "$(($1 + 1))p" "$work/maps"
}

summary() {  # file column -> median min max
  sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END{printf "median %8.1f  min %8.1f  max %8.1f", v[int((NR+1)/2)], v[1], v[NR]}'
}
median() { sort -n -k"$2" "$1" | awk -v c="$2" '{v[NR]=$c} END{print v[int((NR+1)/2)]}'; }
