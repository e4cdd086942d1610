#!/usr/bin/env bash
# The par search of every level, each level in a process of its own, as many at once as there
# are jobs. A process each because the engine keeps its world process-wide; each level's search
# starts from a fresh game, so its find does not depend on the levels searched before it.
# Prints each level's output in level order; exits 1 if any search failed.
# usage: scripts/par-all.sh PENGUIN [JOBS] [WORLDS...]      (default: nproc, worlds 1-5)
set -uo pipefail
penguin=$(realpath "$1")
jobs=${2:-$(nproc)}
shift $(( $# > 1 ? 2 : 1 ))
worlds=${*:-1 2 3 4 5}
work=$(mktemp -d "${TMPDIR:-/tmp}/par-all.XXXXXX")
trap 'rm -rf "$work"' EXIT
for w in $worlds; do for l in 1 2 3 4 5 6 7 8 9; do echo "$w $l"; done; done |
  xargs -P "$jobs" -n 2 sh -c 'mkdir -p "$0/data-$2-$3" &&
    if "$1" --par "$2" "$3" --data-dir "$0/data-$2-$3" >"$0/$2-$3.out" 2>&1; then :; else echo "$?" >"$0/$2-$3.failed"; fi' "$work" "$penguin"
failed=0
for w in $worlds; do for l in 1 2 3 4 5 6 7 8 9; do
  cat "$work/$w-$l.out"
  if [ -e "$work/$w-$l.failed" ]; then echo "world $w level $l: the search failed (exit $(cat "$work/$w-$l.failed"))" >&2; failed=1; fi
done; done
exit $failed
