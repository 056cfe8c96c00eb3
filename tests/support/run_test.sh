#!/usr/bin/env bash
# Runs one test binary the way every test of the game runs: headless SDL,
# no standard input, PWD (where options.bin goes) a fresh temporary folder,
# and the working folder the one that holds the generated data tree.
set -u
game_dir=$1; shift
binary=$1; shift
scratch=$(mktemp -d "${TMPDIR:-/tmp}/brawlbit-test.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cd "$game_dir" || exit 1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export BRAWLBIT_SCRATCH="$scratch"
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export PWD="$scratch"
"$binary" "$@" </dev/null
