#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The version records of marbeto.exe and marbeto-keys.exe as Windows reads them for a file's
# properties (marbeto-version-record.exe), field by field against the ones written down here.
# Usage: version_record_test.sh EMULATOR... READER WINDOW CONSOLE
set -u
reader=("${@:1:$#-2}")
window=${*: -2:1}
console=${!#}
fail() { echo "FAIL: $*"; exit 1; }

# The paths are the host's: rooted, they are read on Wine's drive of the host's root.
expect_record() {  # program expected-record
  local read
  read=$("${reader[@]}" "$1" 2>&1) || fail "no record read from $1: $read"
  [ "$read" = "$2" ] || fail "the version record of $1 differs from the one written down:
$(diff <(echo "$2") <(echo "$read"))"
}

# Spanish (Spain) with Windows-1252; the maker as debian/copyright names it; product version
# 0.9.0.0 in numbers and 1.0.0.0 in words; a pre-release; every other text empty.
expect_record "$window" 'file version 0.9.0.0
product version 0.9.0.0
flags prerelease
os 0x00040004 type 1 subtype 0
translation 0C0A 1252
  Comments ""
  CompanyName "The Marbeto maintainers"
  FileDescription ""
  FileVersion "0.9.0.0"
  InternalName ""
  LegalCopyright ""
  LegalTrademarks ""
  OriginalFilename ""
  PrivateBuild absent
  ProductName ""
  ProductVersion "1.0.0.0"
  SpecialBuild absent'

# The same numbers, maker and flags, in English as the console's help and messages are, with its
# own description, names and copyright line.
expect_record "$console" 'file version 0.9.0.0
product version 0.9.0.0
flags prerelease
os 0x00040004 type 1 subtype 0
translation 0409 1252
  Comments ""
  CompanyName "The Marbeto maintainers"
  FileDescription "Marbeto calculator engine, key by key from a script"
  FileVersion "0.9.0.0"
  InternalName "marbeto-keys"
  LegalCopyright "Copyright (C) 2026 The Marbeto maintainers"
  LegalTrademarks ""
  OriginalFilename "marbeto-keys.exe"
  PrivateBuild absent
  ProductName "Marbeto"
  ProductVersion "1.0.0.0"
  SpecialBuild absent'
echo "PASS: the version records of marbeto.exe and marbeto-keys.exe"
