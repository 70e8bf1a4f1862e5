#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what Marbeto needs to build, run and test on Debian 12, when it is missing.
set -euo pipefail

packages=(
  # build and tests; clang (with its sanitizer run-times) compiles the sanitizer build
  cmake ninja-build g++ libgtest-dev libbenchmark-dev locales clang libclang-rt-14-dev
  # every shell script checked (scripts/shellcheck.sh)
  shellcheck
  # the window
  qt6-base-dev libgl-dev libxcb1-dev fonts-dejavu-core fonts-dejavu-extra
  # the window icon (SVG icon engine), and the toolkit's own texts in Spanish
  libqt6svg6 qt6-translations-l10n
  # the real-window tests
  xvfb xdotool xclip x11-utils openbox wmctrl imagemagick
  # the accessibility test: the session and accessibility buses, and a screen reader's view
  dbus at-spi2-core python3-pyatspi
  # the screen reader test: Orca speaking Spanish through speech-dispatcher and espeak-ng
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # the Debian package (scripts/package.sh: debian/control's Build-Depends) and its checks
  # (packaging/check_package.sh, packaging/check_reproducible.sh)
  dpkg-dev debhelper locales-all lintian appstream desktop-file-utils librsvg2-bin groff-base man-db
  # the cross builds and their tests under emulation (GoogleTest from libgtest-dev's sources)
  g++-arm-linux-gnueabihf g++-aarch64-linux-gnu g++-s390x-linux-gnu g++-powerpc64le-linux-gnu
  g++-riscv64-linux-gnu qemu-user
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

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
