#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer and zip under Wine, in a Wine prefix of the test's own on a virtual display:
# the installer's version record; a silent install for the current user; the program started from
# the Start-menu shortcut's target, its window shown and a key clicked; the installed-programs
# entry; a second install that changes nothing; the entry's silent uninstall, done when it ends,
# and after a restart the prefix as it was before the install; an install again, removed by its
# uninstaller run from its folder with no argument, which leaves a file of the user's there and
# another program's entry. The same for all users, as run by an administrator. Last, the zip's
# marbeto.exe run from a read-only folder.
# Usage: check_windows_package.sh SETUP.exe ZIP PROBE.exe PACKAGE-PROBE.exe VERSION-RECORD.exe
set -u
# A mount namespace of the test's own, in which a folder can be read-only even to root.
[ -n "${MARBETO_PACKAGE_NAMESPACE:-}" ] ||
  exec env MARBETO_PACKAGE_NAMESPACE=1 unshare --mount --propagation private "$0" "$@"
setup=$(realpath "$1") zip=$(realpath "$2") probe_program=$3 package_probe=$4 version_record=$5
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/../win32/tests/wine_session.sh"

version=$(basename "$setup")
version=${version#marbeto-}
version=${version%-setup.exe}
user=$(id -un)
uninstall_list='Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key="$uninstall_list\Marbeto"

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
wine_churn_files="^d [0-9]+ drive_c/users/$user/AppData/Local/Programs\$"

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
# The uninstaller run from FOLDER has handed its work to its copy, which has ended.
uninstaller_done() { [ ! -e "$1/desinstalar.exe" ] && ! uninstaller_runs; }

# The registry's roots as regedit exports them; Wine's user has the same SID in every prefix.
declare -A exported_root=([HKCU]='HKEY_USERS\S-1-5-21-0-0-0-1000' [HKLM]=HKEY_LOCAL_MACHINE)

# exported TEXT: TEXT as regedit writes a string value, its backslashes and quotes escaped.
exported() {
  local text=${1//\\/\\\\}
  printf '%s\n' "${text//\"/\\\"}"
}

# expect_removed FOLDER SHORTCUT ROOT WHAT [LEFT]: nothing of the install is left, at once: no
# installed file, FOLDER gone or holding only LEFT (the user's), no SHORTCUT, no entry under ROOT.
expect_removed() {
  local folder=$1 shortcut=$2 root=$3 what=$4 left=${5:-}
  if [ -n "$left" ]; then
    [ "$(ls -A "$folder" 2>&1)" = "$left" ] || fail "after $what the install folder holds: $(ls -A "$folder" 2>&1), not only $left"
  else
    [ ! -e "$folder" ] || fail "after $what the install folder is left, with: $(ls -A "$folder")"
  fi
  [ ! -e "$shortcut" ] || fail "after $what the shortcut $shortcut is left"
  ! run_windows_program reg query "$root\\$uninstall_key" >/dev/null 2>&1 || fail "after $what the entry under $root is left"
}

# expect_restart_as_before STATE WHAT: after Wine's restart, which deletes what was left for it,
# every file and the whole registry as before the install.
expect_restart_as_before() {
  run_windows_program wineboot -r || fail "Wine's restart after $2 failed"
  snapshot "$1"
  expect_same_state before "$1" "$2"
}

# page_says TITLE TEXT: the shown window titled TITLE has a control that reads TEXT.
page_says() { run_windows_program "$package_probe" texts "$1" | tr -d '\r' | grep -qxF "$2"; }

# expect_page TITLE TEXT: the installer's or uninstaller's window shows the page with TEXT, is
# titled TITLE exactly, and is made the active window for the keys that follow.
expect_page() {
  local window
  wait_for 60 page_says "$1" "$2" ||
    fail "no page reading '$2' in a window titled '$1'; the shown windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' '|')"
  window=$(find_window "$1")
  [ -n "$window" ] || fail "the page reading '$2' is not titled '$1' exactly"
  xdotool windowactivate --sync "$window" 2>/dev/null || fail "the window titled '$1' could not be made active"
}

# install_with_window: the installer's pages, one title on each, gone through with Enter; on the
# last, Alt+E unticks starting Marbeto.
install_with_window() {
  local title='Instalación de Marbeto'
  start_windows_program installer "$setup"
  expect_page "$title" "Marbeto es software libre: puede usarlo, estudiarlo, compartirlo y modificarlo según esta licencia."
  send_keys key Return
  expect_page "$title" "&Instalar"
  send_keys key Return
  expect_page "$title" "Completando el Asistente de Instalación de Marbeto"
  send_keys key alt+e Return
  expect_exit_zero "the installer with its window"
}

# uninstall_with_window FOLDER: the uninstaller run from FOLDER with no argument, its pages, one
# title on each, gone through with Enter; the last asks for no restart.
uninstall_with_window() {
  local title='Desinstalación de Marbeto'
  start_windows_program uninstaller "$1\\desinstalar.exe"
  expect_page "$title" "&Desinstalar"
  send_keys key Return
  expect_page "$title" "Completando el Asistente de Desinstalación de Marbeto"
  ! run_windows_program "$package_probe" texts "$title" | grep -q Reiniciar || fail "the uninstaller's last page asks for a restart"
  send_keys key Return
}

# check_mode MODE OPTION FOLDER SHORTCUTS ROOT: one install for MODE (CurrentUser or AllUsers),
# asked with OPTION, into FOLDER (a Unix path in the prefix), its shortcut in SHORTCUTS, its entry
# under the registry's ROOT (HKCU or HKLM); the program run from it; a second install; the silent
# uninstall; an install again and its uninstaller run from its folder.
check_mode() {
  local mode=$1 option=$2 folder=$3 shortcuts=$4 root=$5 target entry expected
  local program=$folder/marbeto.exe shortcut=$shortcuts/Marbeto.lnk
  run_windows_program "$setup" /S ${option:+"$option"} || fail "the silent install ($mode) ended with status $?"
  snapshot "$mode-installed"
  [ -f "$program" ] || fail "the install ($mode) made no $program"
  [ -f "$shortcut" ] || fail "the install ($mode) made no shortcut $shortcut"

  # The shortcut as the Start menu reads it: the installed program, and its icon.
  mapfile -t target < <(run_windows_program "$package_probe" shortcut "$(windows_path "$shortcut")" | tr -d '\r')
  [ "${target[0]:-}" = "$(windows_path "$program")" ] || fail "the shortcut ($mode) starts '${target[0]:-}', not the installed program"
  [ "${target[1]:-}" = "$(windows_path "$program"),0" ] || fail "the shortcut's icon ($mode) is '${target[1]:-}'"
  expect_calculator "${target[0]}" "$(windows_path "$folder/marbeto-keys.exe")" "marbeto.exe installed for $mode"

  # The installed-programs entry, every value of it. The silent uninstall runs a copy of the
  # uninstaller in a folder of its own in Temp, in place of the install, and cmd waits for it.
  local win_folder size copy='%TEMP%\Marbeto-desinstalar'
  win_folder=$(windows_path "$folder")
  size=$(du -b -c "$folder"/* | tail -n1 | cut -f1)
  entry=$(grep -F "[${exported_root[$root]}\\$uninstall_key] " "$session_work/$mode-installed.registry" | sed 's/^\[[^]]*\] //')
  expected=$(cat <<EOF
"DisplayIcon"="$(exported "$win_folder\\marbeto.exe,0")"
"DisplayName"="Marbeto"
"DisplayVersion"="$version"
"EstimatedSize"=dword:$(printf '%08x' $((size / 1024)))
"InstallLocation"="$(exported "$win_folder")"
"NoModify"=dword:00000001
"NoRepair"=dword:00000001
"Publisher"="The Marbeto maintainers"
"QuietUninstallString"="$(exported "\"C:\\windows\\system32\\cmd.exe\" /d /c \"mkdir \"$copy\" 2>nul & copy /b /y \"$win_folder\\desinstalar.exe\" \"$copy\\desinstalar.exe\" >nul && start \"\" /wait \"$copy\\desinstalar.exe\" /S _?=$win_folder\"")"
"UninstallString"="$(exported "\"$win_folder\\desinstalar.exe\"")"
EOF
  )
  [ "$entry" = "$expected" ] || fail "the installed-programs entry ($mode) under $root differs:"$'\n'"$(diff <(echo "$expected") <(echo "$entry"))"

  run_windows_program "$setup" /S ${option:+"$option"} || fail "the second install ($mode) ended with status $?"
  snapshot "$mode-again"
  expect_same_state "$mode-installed" "$mode-again" "a second install of the same version ($mode)"

  # The silent uninstall as deployment tools run it, the entry's command line whole: done when it
  # ends.
  local quiet said
  quiet=$(run_windows_program reg query "$root\\$uninstall_key" /v QuietUninstallString | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  [ -n "$quiet" ] || fail "reg query found no QuietUninstallString under $root ($mode)"
  said=$(run_windows_program "$package_probe" run "$quiet" | tr -d '\r')
  # package-probe says how many processes the command started were still running at its end.
  [ "$said" = "exit 0" ] || fail "the silent uninstall ($mode) ended with '${said//$'\n'/, }', not 'exit 0'"
  expect_removed "$folder" "$shortcut" "$root" "the silent uninstall ($mode)"
  expect_restart_as_before "$mode-removed" "an install and the silent uninstall ($mode)"

  # Installed again and removed as a user does, by the uninstaller in the install folder with no
  # argument; the user's own file there and another program's entry in the user's list stay. For
  # all users with the two programs' windows, for the current user silently.
  local other="HKCU\\$uninstall_list\\OtroPrograma" how
  if [ "$mode" = AllUsers ]; then
    install_with_window
    how="desinstalar.exe with its window"
  else
    run_windows_program "$setup" /S ${option:+"$option"} || fail "the install again ($mode) ended with status $?"
    how="desinstalar.exe /S"
  fi
  printf 'Mis notas\r\n' >"$folder/notas.txt"
  run_windows_program reg add "$other" /v DisplayName /d "Otro programa" /f >/dev/null || fail "reg could not add $other"
  if [ "$mode" = AllUsers ]; then
    uninstall_with_window "$win_folder"
  else
    run_windows_program "$win_folder\\desinstalar.exe" /S || fail "$how ($mode) ended with status $?"
  fi
  wait_for 60 uninstaller_done "$folder" ||
    fail "$how ($mode) had not finished after 60 s: $(ls -A "$folder"); its copy in Temp $(uninstaller_runs && echo still runs || echo has ended)"
  expect_removed "$folder" "$shortcut" "$root" "$how run from its folder ($mode)" notas.txt
  said=$(run_windows_program reg query "$other" /v DisplayName | tr -d '\r' | sed -n 's/.*REG_SZ *//p')
  [ "$said" = "Otro programa" ] || fail "$how ($mode) removed another program's entry, $other"
  { rm "$folder/notas.txt" && rmdir "$folder"; } || fail "could not remove the user's file and the install folder ($mode)"
  # The user's list of programs was not there before the install.
  run_windows_program reg delete "HKCU\\$uninstall_list" /f >/dev/null || fail "reg could not delete HKCU\\$uninstall_list"
  expect_restart_as_before "$mode-removed-by-user" "an install and $how run from its folder ($mode)"
}

start_display 1024x768
start_window_manager
make_wine_prefix
# The 32-bit programs folder of 64-bit Windows, which Wine without its 32-bit half leaves unnamed,
# named as Windows names it: an install for all users goes to the 64-bit one.
run_windows_program reg add 'HKLM\Software\Microsoft\Windows\CurrentVersion' /v ProgramFilesDir /t REG_SZ \
  /d 'C:\Program Files (x86)' /reg:32 /f >/dev/null || fail "reg could not name the 32-bit programs folder"
snapshot before

# The installer's own version record, as its properties show it: the project's version.
said=$(run_windows_program "$version_record" "$(windows_path "$setup")")
expected="file version $version.0
product version $version.0
flags none
os 0x00000004 type 1 subtype 0
translation 040A 1252
  Comments absent
  CompanyName \"The Marbeto maintainers\"
  FileDescription \"Instalador de Marbeto\"
  FileVersion \"$version\"
  InternalName absent
  LegalCopyright \"GPL-3.0-or-later\"
  LegalTrademarks absent
  OriginalFilename absent
  PrivateBuild absent
  ProductName \"Marbeto\"
  ProductVersion \"$version\"
  SpecialBuild absent"
[ "$said" = "$expected" ] || fail "the installer's version record differs:"$'\n'"$(diff <(echo "$expected") <(echo "$said"))"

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
echo "PASS: marbeto $version installed, started from its shortcut, installed again, removed silently and by its" \
  "uninstaller run from its folder, for the current user and for all users; the zip's marbeto.exe runs from a" \
  "read-only folder"
