#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and zip under Wine, in a Wine prefix of the test's own on a virtual display:
# a silent install for the current user; the program started from the Start-menu shortcut's target,
# its window shown and a key clicked; the installed-programs entry; a second install that changes
# nothing; a silent uninstall that leaves the prefix as it was before the install. The same for all
# users, as run by an administrator. Last, the zip's marbeto.exe run from a read-only folder.
# Usage: check_windows_package.sh SETUP.exe ZIP PROBE.exe READ-SHORTCUT.exe
set -u
# A mount namespace of the test's own, in which a folder can be read-only even to root.
[ -n "${MARBETO_PACKAGE_NAMESPACE:-}" ] ||
  exec env MARBETO_PACKAGE_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
setup=$(realpath "$1") zip=$(realpath "$2") probe_program=$3 read_shortcut=$4
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/../win32/tests/wine_session.sh"

version=$(basename "$setup")
version=${version#marbeto-}
version=${version%-setup.exe}
user=$(id -un)
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Marbeto'

# windows_path PATH: the Windows name of a file under the prefix's drive C, or else on drive Z.
windows_path() {
  local path=$1
  case $path in
    "$WINEPREFIX/drive_c/"*) path="C:\\${path#"$WINEPREFIX/drive_c/"}" ;;
    *) path="Z:$path" ;;
  esac
  printf '%s\n' "${path//\//\\}"
}

# What Wine changes in a prefix by itself, left out of every comparison:
# - the display adapter, the monitor, their device entries and display modes, which Wine's X11
#   driver registers again when a program opens the X display after its server has started;
# - the number of times Wine's service manager has started, one more with each Wine server;
# - Wine's own key for the system settings of the session only (the mouse's, once a program has
#   taken input on the display);
# - the empty folder in which NSIS's uninstaller ran its copy, which Windows deletes at the next
#   restart and Wine's restart (wineboot -r) empties but leaves;
# - the user's own programs folder (FOLDERID_UserProgramFiles), which Windows knows and other
#   per-user installs share: left, when empty, as it is on Windows.
wine_churn=(
  '[HKEY_LOCAL_MACHINE\Hardware\DEVICEMAP\VIDEO]'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Video'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\DeviceClasses'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\Class'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Enum'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Hardware Profiles\Current\System'
  '[HKEY_LOCAL_MACHINE\System\CurrentControlSet\Control\ServiceCurrent]'
  '[HKEY_USERS\S-1-5-21-0-0-0-1000\Software\Wine\Temporary System Parameters'
)
wine_churn_files="^d [0-9]+ drive_c/users/$user/(Temp/~nsu[0-9]+\.tmp|AppData/Local/Programs)\$"

# snapshot NAME: every file and folder of drive C with its size, and the whole registry, a value a
# line after its key, in NAME.files and NAME.registry.
snapshot() {
  local export=$session_work/$1.reg
  (cd "$WINEPREFIX" && find drive_c -printf '%y %s %p\n') | LC_ALL=C sort | grep -Ev "$wine_churn_files" >"$session_work/$1.files"
  run_windows_program regedit /E "$(windows_path "$export")" || fail "regedit could not export the registry"
  iconv -f UTF-16 -t UTF-8 "$export" | tr -d '\r' | awk '/^\[/ { key = $0; print; next } NF { print key " " $0 }' |
    grep -vF "${wine_churn[@]/#/-e}" >"$session_work/$1.registry"
}

# expect_same_state BEFORE AFTER WHAT: the two snapshots are the same, or the test fails with the
# differences.
expect_same_state() {
  local differences
  differences=$(diff "$session_work/$1.files" "$session_work/$2.files"; diff "$session_work/$1.registry" "$session_work/$2.registry")
  [ -z "$differences" ] || fail "$3 changed the prefix:"$'\n'"$(head -n 40 <<<"$differences")"
}

# expect_calculator PROGRAM.exe CONSOLE.exe WHAT: the program shows its window, and a click on the
# key 7 leaves on the display what the console answers to it; Archivo, Salir ends it with code 0.
expect_calculator() {
  local key expected said
  start_windows_program marbeto "$1"
  said=$(probe wait-window 60 2>&1) || fail "$3: $said"
  key=$(probe table | awk -F'\t' '$2 == "key" && $4 == "7" { print $1 }')
  [ -n "$key" ] || fail "marbeto-probe found no key 7 in the control table"
  expected=$(printf '7\n' | run_windows_program "$2" | jq -r .display)
  [ -n "$expected" ] || fail "$2 gave no answer to the key 7"
  # click moves the pointer with xdotool's --sync, which waits for a move: where the last run's
  # key stood, there would be none.
  xdotool mousemove 0 0
  click "$key"
  said=$(probe wait-text Pantalla "$expected" 10 2>&1) || fail "$3, a click on 7: $said"
  activate_window "$program_pid" "($3)"
  send_keys key alt+a
  send_keys key s
  expect_exit_zero "Archivo, Salir ($3)"
}

# The uninstaller's copy in Temp (~nsuN.tmp\Un.exe) still runs in the test's prefix.
uninstaller_runs() {
  local pid
  for pid in $(pgrep -f '\\~nsu[0-9]+\.tmp\\Un\.exe'); do
    grep -qsxzF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" && return 0
  done
  return 1
}
uninstaller_ended() { ! uninstaller_runs; }

# The registry's roots as regedit exports them; Wine's user has the same SID in every prefix.
declare -A exported_root=([HKCU]='HKEY_USERS\S-1-5-21-0-0-0-1000' [HKLM]=HKEY_LOCAL_MACHINE)

# check_mode MODE OPTION FOLDER SHORTCUTS ROOT: one install for MODE (CurrentUser or AllUsers),
# asked with OPTION, into FOLDER (a Unix path in the prefix), its shortcut in SHORTCUTS, its entry
# under the registry's ROOT (HKCU or HKLM); the program run from it; a second install; the uninstall.
check_mode() {
  local mode=$1 option=$2 folder=$3 shortcuts=$4 root=$5 target entry expected
  local program=$folder/marbeto.exe shortcut=$shortcuts/Marbeto.lnk
  run_windows_program "$setup" /S ${option:+"$option"} || fail "the silent install ($mode) ended with status $?"
  snapshot "$mode-installed"
  [ -f "$program" ] || fail "the install ($mode) made no $program"
  [ -f "$shortcut" ] || fail "the install ($mode) made no shortcut $shortcut"

  # The shortcut as the Start menu reads it: the installed program, and its icon.
  mapfile -t target < <(run_windows_program "$read_shortcut" "$(windows_path "$shortcut")" | tr -d '\r')
  [ "${target[0]:-}" = "$(windows_path "$program")" ] || fail "the shortcut ($mode) starts '${target[0]:-}', not the installed program"
  [ "${target[1]:-}" = "$(windows_path "$program"),0" ] || fail "the shortcut's icon ($mode) is '${target[1]:-}'"
  expect_calculator "${target[0]}" "$(windows_path "$folder/marbeto-keys.exe")" "marbeto.exe installed for $mode"

  # The installed-programs entry, every value of it.
  local win_folder uninstaller size
  win_folder=$(windows_path "$folder")
  uninstaller="\\\"${win_folder//\\/\\\\}\\\\desinstalar.exe\\\" /$mode"
  size=$(du -b -c "$folder"/* | tail -n1 | cut -f1)
  entry=$(grep -F "[${exported_root[$root]}\\$uninstall_key] " "$session_work/$mode-installed.registry" | sed 's/^\[[^]]*\] //')
  expected=$(cat <<EOF
"DisplayIcon"="${win_folder//\\/\\\\}\\\\marbeto.exe,0"
"DisplayName"="Marbeto"
"DisplayVersion"="$version"
"EstimatedSize"=dword:$(printf '%08x' $((size / 1024)))
"InstallLocation"="${win_folder//\\/\\\\}"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="The Marbeto developers"
"QuietUninstallString"="$uninstaller /S"
"UninstallString"="$uninstaller"
EOF
  )
  [ "$entry" = "$expected" ] || fail "the installed-programs entry ($mode) under $root differs:"$'\n'"$(diff <(echo "$expected") <(echo "$entry"))"

  run_windows_program "$setup" /S ${option:+"$option"} || fail "the second install ($mode) ended with status $?"
  snapshot "$mode-again"
  expect_same_state "$mode-installed" "$mode-again" "a second install of the same version ($mode)"

  # The uninstaller as Settings > Apps runs it silently ("PROGRAM" OPTIONS); it goes on in a copy
  # of itself in Temp.
  local quiet uninstall_program uninstall_options
  quiet=$(run_windows_program reg query "$root\\$uninstall_key" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  uninstall_program=${quiet#\"}
  uninstall_program=${uninstall_program%%\"*}
  read -ra uninstall_options <<<"${quiet##*\"}"
  [ -n "$uninstall_program" ] || fail "reg query found no QuietUninstallString under $root ($mode)"
  run_windows_program "$uninstall_program" "${uninstall_options[@]}" || fail "the silent uninstall ($mode) ended with status $?"
  wait_for 60 uninstaller_ended || fail "the uninstaller ($mode) had not ended after 60 s"
  run_windows_program wineboot -r || fail "Wine's restart after the uninstall ($mode) failed"
  snapshot "$mode-removed"
  expect_same_state before "$mode-removed" "an install and uninstall ($mode)"
}

start_display 1024x768
start_window_manager
make_wine_prefix
snapshot before

appdata=$WINEPREFIX/drive_c/users/$user/AppData
check_mode CurrentUser /CurrentUser "$appdata/Local/Programs/Marbeto" "$appdata/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU
# Wine runs every program as an administrator: the install without an option is for all users.
check_mode AllUsers "" "$WINEPREFIX/drive_c/Program Files/Marbeto" \
  "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM

# The zip: its folder, read-only even to root here, and the program run from it.
portable=$session_work/portable
mkdir -p "$portable"
cmake -E chdir "$portable" cmake -E tar xf "$zip" || fail "could not unpack $zip"
folder=$portable/marbeto-$version
[ "$(cd "$folder" && ls)" = $'COPYING.txt\nLEEME.txt\nmarbeto-keys.exe\nmarbeto.exe' ] || fail "the zip holds: $(cd "$portable" && find . -type f)"
[ "$(grep -c $'\r$' "$folder/LEEME.txt")" = "$(wc -l <"$folder/LEEME.txt")" ] || fail "LEEME.txt has line ends other than CR LF"
mount --bind -o ro "$folder" "$folder" || fail "the zip's folder could not be made read-only"
# Unmounted before the session's files are removed, even while a program still runs there; the
# exit status kept.
trap 'status=$?; umount --lazy "$folder"; (exit "$status"); wine_session_cleanup' EXIT
! touch "$folder/written" 2>/dev/null || fail "the zip's folder is not read-only"
expect_calculator "$folder/marbeto.exe" "$folder/marbeto-keys.exe" "the zip's marbeto.exe in a read-only folder"
echo "PASS: marbeto $version installed, started from its shortcut, installed again and removed, for the current user" \
  "and for all users; the zip's marbeto.exe runs from a read-only folder"
