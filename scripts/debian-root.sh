#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian roots for the tests: made once with mmdebstrap and kept in a cache, then used through a
# throw-away layer in private mount and process namespaces, so that a run changes nothing in the
# root and leaves nothing mounted or running, whether it passes, fails or is interrupted.
# Usage: debian-root.sh make RELEASE KIND           prints the root's folder, made if not cached
#          KIND tests: what the normal and the web builds and all their tests need (setup-debian.sh)
#          KIND buildd: a clean build root, as Debian's build daemons start from
#        debian-root.sh run ROOT [--bind DIR]… -- COMMAND…
#          runs COMMAND as root inside ROOT, each DIR of this machine at the same path there,
#          with the apt archives of ROOT's release kept in the cache between runs
# The cache is $MARBETO_ROOT_CACHE, or ~/.cache/marbeto/debian-roots.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${MARBETO_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/marbeto/debian-roots}

usage() { sed -n '6,12s/^# \{0,1\}//p' "$0" >&2; exit 2; }

# What a root of KIND is made from: mmdebstrap's options, and the packages it includes. The tests'
# root installs recommended packages, as apt does on a user's machine; a build root does not.
options_of() {
  case $1 in
    tests) printf '%s\n' --variant=apt '--aptopt=APT::Install-Recommends "true"' ;;
    buildd) echo --variant=buildd ;;
    *) usage ;;
  esac
}
packages_of() {
  # locales-all: the Spanish locale the tests read, without generating it in the root
  if [ "$1" = tests ]; then
    { "$here/setup-debian.sh" --list "$2" build window window-tests web; echo locales-all; } | sort -u | paste -sd, -
  fi
}

make_root() {
  local release=$1 kind=$2 options=() packages key root partial
  mapfile -t options < <(options_of "$kind")
  packages=$(packages_of "$kind" "$release")
  key=$(printf '%s\n' "$release" "${options[@]}" "$packages" | sha256sum | cut -c1-16)
  root=$cache/$release-$kind-$key
  if [ ! -d "$root" ]; then
    mkdir -p "$cache"
    partial=$(mktemp -d "$cache/.partial-$release-$kind.XXXX")
    trap 'rm -rf "$partial"' EXIT
    echo "Making the Debian root $release-$kind in $cache (kept for later runs)" >&2
    # In namespaces of its own, so that nothing it mounts outlives it.
    unshare --mount --pid --fork --kill-child --propagation private \
      mmdebstrap --quiet --mode=root "${options[@]}" ${packages:+--include="$packages"} "$release" "$partial" >&2
    # Roots made from another package list go, but those a run still has as its lower layer
    # (another clone of the tree, with its own list), which a later make removes.
    local old
    for old in "$cache/$release-$kind"-*; do
      [ -d "$old" ] || continue
      grep -qsF "lowerdir=$old," /proc/[0-9]*/mountinfo || rm -rf "$old"
    done
    mv "$partial" "$root"
    trap - EXIT
  fi
  echo "$root"
}

# Runs inside the new namespaces: lays a throw-away layer over the root, mounts what programs
# need, and becomes the shell that runs the command, so that everything left running ends with it.
enter_root() {
  local root=$1 scratch=$2 archives=$3 dir
  shift 3
  local binds=()
  while [ "$1" != -- ]; do binds+=("$1"); shift; done
  shift
  mount -t tmpfs -o mode=755 marbeto-root "$scratch"
  mkdir "$scratch/upper" "$scratch/work" "$scratch/merged"
  local top=$scratch/merged
  mount -t overlay overlay -o "lowerdir=$root,upperdir=$scratch/upper,workdir=$scratch/work" "$top"
  mount -t proc proc "$top/proc"
  mount --rbind /sys "$top/sys"
  mount --rbind /dev "$top/dev"
  mount -t tmpfs -o mode=1777 shm "$top/dev/shm"
  mount -t tmpfs -o mode=1777 tmp "$top/tmp"
  mount -t tmpfs -o mode=755 run "$top/run"
  mount --bind "$archives" "$top/var/cache/apt/archives"
  for dir in "${binds[@]}"; do
    mkdir -p "$top$dir"
    mount --bind "$dir" "$top$dir"
  done
  cp /etc/resolv.conf "$top/etc/resolv.conf"
  # The namespace's first process inherits every orphan in it. A shell there reaps them, as init
  # does; the command in its place (ctest) would leave them zombies, and a test's Orca left so
  # still counts as running for the next test's Orca, which then refuses to start.
  # shellcheck disable=SC2016  # expanded by the shell inside the root
  exec chroot "$top" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    DEBIAN_FRONTEND=noninteractive /bin/bash -c '"$@"; exit $?' marbeto-root "$@"
}

run_in_root() {
  local root=$1 binds=() scratch archives status
  shift
  [ -d "$root/etc/apt" ] || { echo "debian-root.sh: no Debian root at $root" >&2; exit 2; }
  while [ "${1:-}" = --bind ]; do binds+=("$(cd "$2" && pwd)"); shift 2; done
  if [ "${1:-}" != -- ] || [ $# -lt 2 ]; then usage; fi
  shift
  archives=$cache/apt-archives/$(basename "$root" | cut -d- -f1)
  mkdir -p "$archives/partial"
  scratch=$(mktemp -d)
  status=0
  # unshare ignores SIGINT and SIGTERM while it waits, and the namespaces end only with their first
  # process, which --kill-child kills when unshare dies: so an interruption kills unshare, and so
  # does this script's own end, however it comes (--pdeathsig).
  setpriv --pdeathsig KILL unshare --mount --pid --fork --kill-child --propagation private \
    "$0" enter "$root" "$scratch" "$archives" "${binds[@]}" -- "$@" <&0 &
  local inner=$!
  trap 'kill -KILL "$inner" 2>/dev/null; wait "$inner"; rmdir "$scratch"; exit 130' INT TERM HUP
  wait "$inner" || status=$?
  trap - INT TERM HUP
  rmdir "$scratch"
  return "$status"
}

case ${1:-} in
  make) [ $# -eq 3 ] || usage; make_root "$2" "$3" ;;
  run) shift; run_in_root "$@" ;;
  enter) shift; enter_root "$@" ;;
  *) usage ;;
esac
