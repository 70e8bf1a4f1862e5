#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Marbeto needs to build, run and test on Debian 12 or 13, when it is missing.
# Usage: setup-debian.sh                    installs every group below but stress
#        setup-debian.sh --only G…          installs groups G
#        setup-debian.sh --list RELEASE [G…]  prints the packages of groups G (all when none) on
#                                             RELEASE (bookworm, trixie …), for a Debian root
set -euo pipefail

# One table of packages, in groups; every name exists on Debian 12 and on Debian 13. A group's
# packages that exist only on one release are in GROUP@bookworm or GROUP@later (Debian 13 on).
declare -A groups=(
  # build and tests; git copies the tree for the package (scripts/package.sh)
  [build]="cmake ninja-build g++ libgtest-dev libbenchmark-dev locales git"
  # clang (with its sanitizer run-times) compiles the sanitizer build
  [sanitize]="clang libclang-rt-dev"
  # every shell script checked (scripts/shellcheck.sh)
  [lint]="shellcheck"
  # the window; its icons drawn at build time; the toolkit's own texts in Spanish
  [window]="qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra libqt6svg6
            qt6-translations-l10n librsvg2-bin"
  # the SVG icon engine: in libqt6svg6 on Debian 12, a package of its own from Debian 13 on
  [window@later]="qt6-svg-plugins"
  # the real-window tests; the accessibility test (session and accessibility buses, a screen
  # reader's view); the screen reader test (Orca speaking Spanish through speech-dispatcher); the
  # desktops' sessions: GNOME's (Qt's GTK platform theme), Wayland's (weston, Xwayland, Qt's
  # Wayland plugin)
  [window-tests]="xvfb xdotool xclip x11-utils openbox wmctrl imagemagick dbus at-spi2-core
                  python3-pyatspi orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
                  qt6-gtk-platformtheme weston xwayland qt6-wayland"
  # KDE Plasma 6's platform theme, for Qt 6 from Debian 13 on
  [window-tests@later]="plasma-integration"
  # the Debian package (debian/control's Build-Depends) and its checks
  # (packaging/check_package.sh, packaging/check_reproducible.sh)
  [package]="dpkg-dev debhelper locales-all lintian appstream desktop-file-utils librsvg2-bin
             groff-base man-db"
  # the cross builds and their tests under emulation (GoogleTest from libgtest-dev's sources)
  [cross]="g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu
           g++-powerpc64le-linux-gnu g++-riscv64-linux-gnu qemu-user"
  # the Windows build (mingw-w64, POSIX threads) and its tests under Wine; the Windows window's
  # icon drawn at build time; jq reads the console's answers for the window's tests; the
  # installer (NSIS) and the zip (scripts/package-windows.sh)
  [windows]="g++-mingw-w64-x86-64-posix wine wine64 librsvg2-bin imagemagick jq nsis zip"
  # the page (web/): Node.js runs the WebAssembly tests and the page's tests with their browser
  # driver from npm (web/tests/package-lock.json); Chromium is that browser; the icons drawn at
  # build time; Python's web server serves the page (scripts/web.sh, bench/startup-web.sh), whose
  # transfer brotli measures
  [web]="nodejs npm chromium librsvg2-bin python3 brotli"
  # Emscripten builds the engine to WebAssembly only from Debian 13 on: Debian 12's has no
  # floating-point std::to_chars nor std::bit_cast, so there the web build runs in the Debian 13 root
  [web@later]="emscripten"
  # the Debian roots of the tests (scripts/debian-root.sh)
  [roots]="mmdebstrap"
  # the load beside the repeated test runs (scripts/stress.sh); not installed by default
  [stress]="stress-ng"
)
all_groups=(build sanitize lint window window-tests package cross windows web roots)

# packages_of RELEASE GROUP…
packages_of() {
  local release=$1 group
  shift
  [ "$release" = bookworm ] || release=later
  for group in "$@"; do
    [ -n "${groups[$group]+set}" ] || { echo "setup-debian.sh: no group '$group'" >&2; exit 2; }
    # shellcheck disable=SC2086  # a group is a list of names
    printf '%s\n' ${groups[$group]} ${groups[$group@$release]:-}
  done | sort -u
}

if [ "${1:-}" = --list ]; then
  [ $# -gt 2 ] || set -- "$@" "${all_groups[@]}"
  shift
  packages_of "$@"
  exit 0
fi

install_groups=("${all_groups[@]}")
if [ "${1:-}" = --only ]; then
  shift
  install_groups=("$@")
fi
# A package is there when installed, or when its command is already installed by another package
# (a Node.js from NodeSource carries its own npm, with which Debian's npm conflicts).
installed() {
  local command
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed' && return 0
  command=$(command -v "$1") && dpkg-query -S "$(realpath "$command")" >/dev/null 2>&1
}
missing=()
while read -r package; do
  installed "$package" || missing+=("$package")
done < <(. /etc/os-release && packages_of "${VERSION_CODENAME:-}" "${install_groups[@]}")

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
fi

# The decimal-separator tests read a Spanish locale, whose separator is ",".
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf-\?8$'; then
  as_root sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen >/dev/null
fi

# The page's tests and its benchmark drive Chromium with the npm packages web/tests/ pins. The lock
# file names each package's exact bytes, so a copy already in npm's cache is taken without asking
# the registry again.
tests=$(cd "$(dirname "$0")/.." && pwd)/web/tests
if [[ " ${install_groups[*]} " == *" web "* ]] && [ -f "$tests/package-lock.json" ] &&
   [ ! "$tests/node_modules/.package-lock.json" -nt "$tests/package-lock.json" ]; then
  npm ci --prefix "$tests" --prefer-offline --no-audit --no-fund
fi
