#pragma once
// penguin --check-levels DIR --report: after the checker's faults, a tab-separated line per
// level of what the par search found, for level authors: the par, how hard it was to find,
// the blocks no win needs, and whether the level is won only by a shove or by timing.
#include "autoplay/ParSearch.h"
#include <ostream>
#include <vector>

namespace LevelReport {

// A level its author should look at: no win, a win by the tap alone, or wins that hang on
// a shove or on timing only.
bool Faulty(const ParSearch::Result& r);
// The header line and a line per result.
void Print(const std::vector<ParSearch::Result>& results, std::ostream& out);
// A search that goes on through the count of par for every win of it (`everyWin`, for the
// spare blocks) counts trials past the par's first win; the report's trials are those up to
// it, as `--par` counts them (`toPar`, the same levels searched to their first win), so a
// level's figure of how hard it is does not grow with the other ways to win it. The seconds
// are both searches'.
std::vector<ParSearch::Result> WithTrialsToPar(std::vector<ParSearch::Result> everyWin,
                                               const std::vector<ParSearch::Result>& toPar);

}  // namespace LevelReport
