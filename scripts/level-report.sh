#!/usr/bin/env bash
# The levels' report, one tab-separated line a level: world, level, par (none: no win),
# trials, spare (blocks offered beyond the par), shoved, timing, seconds. Made from the par
# search of each level in a game of its own (penguin --par 0 0, a thread a level), so the
# trials are a fresh game's. shoved: "yes" when every win of the par needs a block shoved out of its cell
# (the search counts only wins without a shove, so a par it prints always has one: "no");
# timing: "yes" when a win of the par did not repeat at another phase of the physics steps.
# usage: scripts/level-report.sh PENGUIN [JOBS] > assets/solutions/report.tsv
set -uo pipefail
here=$(dirname "$0")
assets=$(realpath "$here/../assets/worlds")
"$1" --par 0 0 --jobs "${2:-4}" | awk -v worlds="$assets" '
  function offered(w, l,    file, text, n, pieces, lines, i, k, fields, count) {
    file = worlds "/world" w ".txt"; text = ""
    while ((getline line < file) > 0) text = text line "\n"
    close(file)
    split(text, pieces, "/"); n = split(pieces[l], lines, "\n")
    for (i = 1; i <= n; ++i) if (substr(lines[i], 1, 1) == "#") break
    k = split(lines[i], fields, ","); count = 0
    for (i = 2; i <= k && length(fields[i]) >= 2; ++i) ++count
    return count
  }
  /^world [0-9] level [0-9]: / {
    w = $2; l = $4; sub(":", "", l)
    if ($5 == "par") {
      par = $6; sub(",", "", par); trials = $7
      shoved = "no"; timing = $15 > 0 ? "yes" : "no"
    } else { par = "none"; trials = $(NF - 3); shoved = "no"; timing = "no" }
    seconds = $(NF - 1)
    spare = par == "none" ? 0 : offered(w, l) - par
    printf "%d\t%d\t%s\t%d\t%d\t%s\t%s\t%s\n", w, l, par, trials, spare, shoved, timing, seconds
  }'
