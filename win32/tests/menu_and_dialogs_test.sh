#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows window's menu and boxes under Wine, as a user meets them on a virtual display with a
# window manager: the menu by the mouse and by its access letters; each kind of message dialog
# (Warning, Information, Error) read and closed with Enter, with Escape and with its OK button, the
# main window taking input again with the focus where it was; a failing key's error box, after
# which the calculator's whole state is as the console has it; Ctrl+C copying a dialog; and
# Archivo, Salir by the mouse.
# Usage: menu_and_dialogs_test.sh PROBE PROGRAM CONSOLE
set -u
probe_program=$1 program=$2 console=$3
# shellcheck source=win32/tests/wine_session.sh
. "$(dirname "$0")/wine_session.sh"

start_wine_desktop
start_windows_program marbeto "$program"
wait_for_window
read_control_table
learn_places Pantalla "${keys[@]}"

help_text="Warning: La ayuda estará implementada en la versión final."
# The about text's web and mail addresses may change; its lines may not.
is_about_text() {
  [[ $1 == "Information: Marbeto\n     VERSIÓN BETA\n\nMás información en:\n  "*"\n\nPara cualquier sugerencia:\n  "*"\n\n" ]]
}

# menu_dialog HOW CLOSE: the help or about dialog opened through the menu by the mouse or by its
# access letters, read, and closed with CLOSE; then nothing else has changed.
menu_dialog() {
  local said
  case $1 in
    help-by-mouse) click Ayuda1 && click Ayuda2 ;;
    help-by-letters) send_keys key alt+y && send_keys key t ;;
    about-by-mouse) click Ayuda1 && click Acercade1 ;;
    about-by-letters) send_keys key alt+y && send_keys key a ;;
  esac
  said=$(probe dialog 10 2>&1) || fail "after $1: $said"
  case $1 in
    help-*) [ "$said" = "$help_text" ] || fail "$1 showed '$said', not '$help_text'" ;;
    about-*) is_about_text "$said" || fail "$1 showed '$said', not the about text" ;;
  esac
  close_dialog "$2"
  said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after $1 closed with $2: $said"
  local display indicator
  IFS=$'\x1f' read -r display indicator _ <<<"$last_shown"
  said=$(probe wait-text Pantalla "$display" CampoMemoria "$indicator" 10 2>&1) || fail "after $1: $said"
}

# Each kind of dialog closed each way: the help and about dialogs through the menu, the engine's
# two error messages from its keys (a division by zero at "=", the root of a negative number).
menu_dialog help-by-mouse Return
menu_dialog about-by-letters Escape
close_with=OK press 5 / 0 =
menu_dialog help-by-letters Escape
menu_dialog about-by-mouse OK
close_with=Return press 9 +/- raíz
menu_dialog help-by-mouse OK
menu_dialog about-by-letters Return
close_with=Escape press 8 / 0 =

# A failing key's error box, closed, and the whole state as it was: the display and the memory
# indicator at once, then the pending product and the memory at work in the next keys.
press C 2 MS 7 '*' 0 1/x 5 = MR
close_with=Escape press "type abc" + C MR

# Ctrl+C copies a box, as the system's message box copies its own.
click Ayuda1 && click Ayuda2
said=$(probe dialog 10 2>&1) || fail "no help dialog to copy: $said"
send_keys key ctrl+c
rule=---------------------------
said=$(probe wait-clipboard "$rule\nWarning\n$rule\nLa ayuda estará implementada en la versión final.\n$rule\nOK\n$rule\n" 10 2>&1) ||
  fail "Ctrl+C on the help dialog: $said"
close_dialog Return
said=$(probe wait-focus "$focus_owner" 10 2>&1) || fail "after the help dialog copied: $said"

click Archivo1
click Salir1
expect_exit_zero "Archivo, Salir by the mouse"
echo "PASS: the help and about dialogs through the menu by the mouse and by access letters, and the" \
  "engine's error dialogs, each closed with Enter, Escape and OK; the error box, with the state kept;" \
  "Ctrl+C copying a dialog;" \
  "Archivo, Salir by the mouse ends $(basename "$program") with exit code 0"
