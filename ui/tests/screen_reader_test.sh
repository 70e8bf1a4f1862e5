#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator with a real screen reader, by keyboard only: Orca on a virtual display with a
# session bus, the accessibility bus and speech-dispatcher speaking Spanish through espeak-ng into
# ALSA's null device, in the desktop session MARBETO_TEST_DESKTOP names (ui/tests/x_session.sh). What
# Orca says is read from its debug log.
# Usage: screen_reader_test.sh path/to/marbeto
set -uo pipefail
program=${1:?usage: screen_reader_test.sh path/to/marbeto}
source "$(dirname "$0")/x_session.sh"

start_desktop
# How long a step may wait for what it checks: only a failure waits it out, and a loaded machine
# may take many seconds to start Orca or to speak.
patience=90
export LANG=es_ES.UTF-8 LC_ALL=es_ES.UTF-8
export XDG_CONFIG_HOME=$session_work/config XDG_DATA_HOME=$session_work/data XDG_CACHE_HOME=$session_work/cache
mkdir -m 700 "$XDG_CONFIG_HOME" "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

# Speech to no sound card, in Spanish; the daemon's socket in this session's runtime folder.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
CommunicationMethod "unix_socket"
SocketPath "default"
LogDir "$session_work"
DefaultLanguage "es"
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultModule espeak-ng
DisableAutoSpawn
Include "/etc/speech-dispatcher/clients/*.conf"
CONF

# The accessibility bus, told that a screen reader runs, as a desktop tells it.
start_accessibility_bus "$patience"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
  fail "the screen reader's status could not be set"
# In the foreground, as one of the session's processes, so that it ends with the test; with its
# socket in place before Orca starts, so that Orca's client never spawns a daemon of its own.
speech-dispatcher --run-single --timeout 0 --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
  2>>"$session_work/speech-dispatcher.log" &
session_pids+=($!)
wait_for "$patience" test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" || fail "speech-dispatcher did not start"

# Orca refuses to start while any other Orca of this user runs anywhere on the machine (the
# user's own screen reader, another test run's): a decoy stands for one, and Orca runs in a
# process namespace of its own, where it sees only its own processes. It writes its debug file
# through a buffer; on a terminal it writes a line at a time.
cp "$(command -v sleep)" "$session_work/orca"
"$session_work/orca" infinity &
session_pids+=($!)
speech=$session_work/orca.out
# Root makes the namespace alone, as the Debian root's chroot would refuse a user namespace; any
# other user makes it inside a user namespace of its own.
own_processes=(unshare --pid --mount-proc --kill-child)
[ "$(id -u)" -eq 0 ] || own_processes+=(--map-current-user)
"${own_processes[@]}" script -qfec "orca --debug-file=/dev/stdout --user-prefs $session_work/orca-prefs" /dev/null >"$speech" 2>&1 &
orca_pid=$!
session_pids+=("$orca_pid")

spoken() { grep -a 'SPEECH OUTPUT' "$speech" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/'[ ]*{.*$//"; }
spoken_since() { spoken | tail -n +"$(($1 + 1))"; }
mark() { spoken | wc -l; }
transcript() { echo "--- Orca said, from the step's start:" >&2; spoken_since "$1" >&2; }

# said_in_order MARK PATTERN...: what Orca said since MARK holds text matching each extended
# regular expression, in this order. Orca versions split the same speech into utterances
# differently ("notificación 01." or "notificación", "01"), so the utterances are read as one
# text: each without its closing full stop, joined by single spaces, with a space before and
# after, so that a pattern marks the ends of words with spaces (" notificación 01 ").
said_in_order() {
  local from=$1
  shift
  spoken_since "$from" | awk 'BEGIN { for (i = 1; i < ARGC; i++) { p[i] = ARGV[i]; delete ARGV[i] }; n = ARGC - 1 }
                              { sub(/[ ]*\.?[ ]*$/, ""); sub(/^[ ]+/, ""); text = text " " $0 }
                              END { text = text " "
                                    for (k = 1; k <= n; k++) {
                                      if (!match(text, p[k])) exit 1
                                      text = substr(text, RSTART + RLENGTH - 1)
                                    } }' "$@"
}
expect_after() {
  local from=$1 seconds=$2
  shift 2
  wait_for "$seconds" said_in_order "$from" "$@" || { transcript "$from"; fail "Orca did not say, in order: $*"; }
}

# quiet: waits until Orca has said nothing for a moment. A key reaches Orca and then the window; Qt
# waits 100 ms for Orca's answer and then gives the window the key even if Orca took it ("where am
# I" would then also choose the menu item), so a key is pressed only once Orca is idle.
quiet() {
  local count
  count=$(mark)
  for _ in $(seq 1 20); do
    sleep 0.5
    [ "$(mark)" -eq "$count" ] && return 0
    count=$(mark)
  done
}

# press KEY PATTERN...: once the program has the keyboard and Orca is quiet (it speaks the window
# the focus comes back to), presses a key and waits for Orca to say each pattern.
press() {
  local key=$1 from
  shift
  wait_for "$patience" program_has_focus ||
    fail "the keyboard's focus did not come to the program before $key: $(describe_window "$(find_window Marbeto)" "$program_pid")"
  quiet
  from=$(mark)
  send_keys key --clearmodifiers "$key"
  expect_after "$from" "$patience" "$@"
}

# settle MARK: waits until Orca has said more than the key's echo since MARK, and then nothing
# more for a moment.
said_more_than() { [ "$(mark)" -gt "$(($1 + $2))" ]; }
settle() {
  local from=$1 count
  wait_for "$patience" said_more_than "$from" 1 || return 1
  count=$(mark)
  while sleep 0.3 && [ "$(mark)" -ne "$count" ]; do count=$(mark); done
}

# tab_to NAME [KEY]: Tab (or KEY, such as shift+Tab) until Orca announces the control whose
# name starts with NAME. Twice round the window's tab stops: on a busy machine Orca may reach a
# focus event only once the focus has moved on, and rightly says nothing of that control.
tab_to() {
  local name=$1 key=${2:-Tab} from heard=()
  for _ in $(seq 1 100); do
    from=$(mark)
    send_keys key "$key"
    settle "$from" || { transcript "$from"; fail "Orca said nothing after Tab"; }
    tab_from=$from
    spoken_since "$from" | grep -q -- "^$name" && return 0
    heard+=("$(spoken_since "$from" | grep -v -x -m1 -e "$key" -e 'tab' || true)")
  done
  fail "$key never reached $name; Orca's first words after each of the last ten: $(printf '%s | ' "${heard[@]: -10}")"
}

# Orca refuses to start while another orca process of the same user is there, a zombie too.
orca_processes() { ps -u "$(id -u)" -o pid=,stat=,comm= | awk '$3 == "orca" {print $1 " " $2}' | paste -sd ','; }
has_spoken() { grep -qa 'SPEECH OUTPUT' "$speech"; }
has_spoken_or_ended() { has_spoken || has_gone "$orca_pid"; }
wait_for "$patience" has_spoken_or_ended
has_spoken || {
  tail -n 30 "$speech" >&2
  fail "Orca did not start; this user's orca processes (pid, state): $(orca_processes)"
}

from=$(mark)
start_program marbeto "$program"
wait_for "$patience" has_window Marbeto || fail "no window named Marbeto appeared"
expect_after "$from" "$patience" ' Marbeto' ' Pantalla'

# A key says what is written on it and what it does.
tab_to 'Pies --> m, pies a metros'
expect_after "$tab_from" "$patience" ' Pies --> m, pies a metros' ' Convierte el valor de pies a metros'

# 1 2 + 3 = =, with Space: each key speaks the display it leaves.
tab_to '1 '
press space ' notificación 01 '
tab_to '2 ' shift+Tab
press space ' notificación 012 '
tab_to '+, sumar'
press space ' notificación 012 '
tab_to '3 ' shift+Tab
press space ' notificación 3 '
tab_to '=, igual'
press space ' notificación 15 '
press space ' notificación 30 '

# The memory keys say what the memory holds.
tab_to 'MS, guardar'
press space ' notificación La memoria guarda un valor '
tab_to 'MC, borrar' shift+Tab
press space ' notificación La memoria está vacía '

# The display is read whole.
tab_to 'Pantalla'
send_keys key ctrl+a
send_keys type --delay 20 '155,555555555556'
tab_to 'Pies --> m'
from=$(mark)
send_keys key shift+Tab
expect_after "$from" "$patience" ' Pantalla' ' 155,555555555556 '

# A fault: the error box is spoken as an error, with its whole message; Enter closes it and the
# focus is back on the key.
send_keys key ctrl+a
send_keys type --delay 20 'abc'
tab_to '+, sumar'
press space ' alerta Marbeto' " Error\\. '[^']*abc[^']*' is not a valid floating point value "
press Return ' \+, sumar'

# The menu by keyboard: Alt gives the menu bar the keyboard and Down opens the menu; Orca's
# "where am I" (keypad Enter) tells each item's own letter, Alt with it on the menu bar and the
# letter alone in an open menu. Orca 48 answers the toolkit that it did not take the keypad Enter
# it acted on, so the window gets it as well and it would choose the item (Salir would end the
# program): with Orca 48 the menus are walked without "where am I".
orca_major=$(orca --version | sed -n 's/^[^0-9]*\([0-9][0-9]*\).*/\1/p' | head -n1)
press alt ' Archivo'
if [ "$orca_major" -lt 48 ]; then
  press KP_Enter ' Archivo' ' Alt\+A '
  press Down ' Salir'
  press KP_Enter ' Salir' ' S '
  press Right ' Temas de Ayuda'
  press KP_Enter ' Temas de Ayuda' ' T '
  press Down ' Acerca de'
  press KP_Enter ' Acerca de' ' A '
else
  echo "SKIP: Orca $orca_major's \"where am I\" in the menus, which the window would also act on"
  press Down ' Salir'
  press Right ' Temas de Ayuda'
  press Down ' Acerca de'
fi
press Escape ' Ayuda'
press Escape '[^ ]'

end_program
echo "PASS: Orca spoke keys, results, memory, the whole display, the error box and the menu"
