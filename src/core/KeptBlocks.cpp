#include "core/KeptBlocks.h"

void KeptBlocks::Keep(int world, int level, std::vector<KeptBlock> blocks) {
    kept().world = world;
    kept().level = level;
    kept().blocks = std::move(blocks);
}

std::vector<KeptBlock> KeptBlocks::Take(int world, int level) {
    std::vector<KeptBlock> out;
    if (world == kept().world && level == kept().level) out.swap(kept().blocks);
    Forget();
    return out;
}

void KeptBlocks::Forget() {
    kept().blocks.clear();
    kept().world = kept().level = 0;
}
