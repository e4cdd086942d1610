/*
 * Holds one list for one level at a time: a new Keep replaces the old list, and Take for another
 * level returns nothing yet still empties the store.
 */
#include "core/KeptBlocks.h"

void KeptBlocks::Keep(int world, int level, std::vector<KeptBlock> blocks) {
    s_world = world;
    s_level = level;
    s_blocks = std::move(blocks);
}

std::vector<KeptBlock> KeptBlocks::Take(int world, int level) {
    std::vector<KeptBlock> out;
    if (world == s_world && level == s_level) out.swap(s_blocks);
    Forget();
    return out;
}

void KeptBlocks::Forget() {
    s_blocks.clear();
    s_world = s_level = 0;
}
