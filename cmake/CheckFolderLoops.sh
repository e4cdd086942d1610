#!/bin/sh
# Fails when the game's folders of src/ include each other in a loop (level -> gameplay ->
# level, say), naming the folders of the loop and the includes between them.
#   sh CheckFolderLoops.sh <src>
set -eu
src="$1"
pairs=$(cd "$src" && grep -rHo '^#include "[a-z]*/' --include='*.h' --include='*.cpp' . |
  sed 's|^\./\([a-z]*\)/[^:]*:#include "\([a-z]*\)/|\1 \2|' |
  awk '$1 != $2 && $1 != "platform" && $2 != "platform"' | sort -u)
if ! loop=$(printf '%s\n' "$pairs" | tsort 2>&1 >/dev/null); then :; fi
if [ -n "$loop" ]; then
  echo "the game's folders include each other in a loop:"
  echo "$loop"
  echo "folder includes (from -> to):"
  printf '%s\n' "$pairs"
  exit 1
fi
