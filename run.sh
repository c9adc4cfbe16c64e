#!/usr/bin/env bash
# Installs what is missing, builds and starts Zarvelo in the user's own
# start-up folder: $ZARVELO_HOME, or ~/Zarvelo when it is not set. The first
# run fills it with the samples of data/; later runs leave it alone, so the
# user's furniture, catalogues and exports never land in the checkout.
#   ./run.sh [file.mo4]              build, then start (a relative file is
#                                    taken in the start-up folder)
#   ./run.sh --no-build [file.mo4]   start what was built last, without building
# ZV_RUN_BUILD_DIR names the build folder (build/ of the checkout when unset).
set -euo pipefail
home=${ZARVELO_HOME:-${HOME:?HOME is not set}/Zarvelo}
case $home in /*) ;; *) home=$PWD/$home ;; esac
build_now=yes
if [ "${1-}" = "--no-build" ]; then
  build_now=no
  shift
fi
cd "$(dirname "$0")"
build=${ZV_RUN_BUILD_DIR:-build}
case $build in /*) ;; *) build=$PWD/$build ;; esac
if [ "$build_now" = yes ]; then
  ./scripts/install-deps.sh
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZV_TESTS=OFF -DZV_BENCH=OFF >/dev/null
  # The designer, the player and the outside programs that ship beside it.
  cmake --build "$build" -j"$(nproc)"
elif [ ! -x "$build/Zarvelo" ]; then
  echo "Zarvelo is not built in $build yet: run ./run.sh once without --no-build." >&2
  exit 1
fi
if [ ! -e "$home" ]; then
  # Copied whole under another name first: a copy cut short leaves no
  # half-filled folder that later runs would take for the user's.
  part=$home.part.$$
  mkdir -p "$part"
  if ! cp -R data/. "$part/"; then
    rm -rf "$part"
    echo "The samples could not be copied into $home." >&2
    exit 1
  fi
  mv "$part" "$home"
  echo "Start-up folder $home made from the samples in data/"
elif [ ! -d "$home" ]; then
  echo "The start-up folder $home is not a folder." >&2
  exit 1
fi
cd "$home"
exec "$build/Zarvelo" "$@"
