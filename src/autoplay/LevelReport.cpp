#include "autoplay/LevelReport.h"
#include <cstdio>

bool LevelReport::Faulty(const ParSearch::Result& r) { return !r.par || *r.par == 0 || r.onlyShoved || r.onlyByTiming; }

void LevelReport::Print(const std::vector<ParSearch::Result>& results, std::ostream& out) {
    out << "world\tlevel\tpar\ttrials\tspare\tshoved\ttiming\tseconds\n";
    for (const ParSearch::Result& r : results) {
        std::string spare;
        for (const std::string& kind : r.spare) spare += (spare.empty() ? "" : ",") + kind;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", r.seconds);
        out << r.world << '\t' << r.level << '\t' << (r.par ? std::to_string(*r.par) : "none") << '\t' << r.trials << '\t'
            << (spare.empty() ? "-" : spare) << '\t' << (r.onlyShoved ? "yes" : "no") << '\t' << (r.onlyByTiming ? "yes" : "no")
            << '\t' << seconds << '\n';
    }
    out << std::flush;
}

std::vector<ParSearch::Result> LevelReport::WithTrialsToPar(std::vector<ParSearch::Result> everyWin,
                                                            const std::vector<ParSearch::Result>& toPar) {
    for (ParSearch::Result& r : everyWin)
        for (const ParSearch::Result& first : toPar)
            if (first.world == r.world && first.level == r.level) {
                r.trials = first.trials;
                r.seconds += first.seconds;
            }
    return everyWin;
}
