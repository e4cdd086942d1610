#!/bin/sh
# Builds the package twice, from two copies of the last commit at two different paths, and
# compares the two files byte for byte: a difference lists the files that differ.
# Two whole builds of the game and its asset tools (several minutes on two cores), so it is
# run by `make package-test`, not by `make test`.
# usage: package-twice.sh SOURCE_DIR JOBS
set -eu
src="$(cd "$1" && pwd)"; jobs="${2:-2}"
work="$(mktemp -d "${TMPDIR:-/tmp}/penguin-twice.XXXXXX")"
trap 'rm -rf "$work"' EXIT
epoch="$(git -C "$src" log -1 --format=%ct)"
git -C "$src" archive -o "$work/source.tar" "$(git -C "$src" rev-parse HEAD)"  # one commit for both
for copy in first second-copy; do
  mkdir -p "$work/$copy"
  tar -x -C "$work/$copy" -f "$work/source.tar"
  cmake -S "$work/$copy" -B "$work/$copy/build" -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$work/$copy/build" -j "$jobs" >/dev/null
  (cd "$work/$copy/build" && SOURCE_DATE_EPOCH="$epoch" cpack -G DEB >/dev/null)
done
same=0
for a in "$work"/first/build/*.deb; do
  b="$work/second-copy/build/$(basename "$a")"
  if cmp -s "$a" "$b"; then
    echo "package-twice: the same $(basename "$a") from two folders ($(wc -c <"$a") bytes)"
    continue
  fi
  echo "package-twice: the two $(basename "$a") differ"
  rm -rf "$work/x-a" "$work/x-b"
  dpkg-deb -R "$a" "$work/x-a"; dpkg-deb -R "$b" "$work/x-b"
  diff -rq --no-dereference "$work/x-a" "$work/x-b" || true
  diff "$work/x-a/DEBIAN/control" "$work/x-b/DEBIAN/control" || true
  same=1
done
exit "$same"
