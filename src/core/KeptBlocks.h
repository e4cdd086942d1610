#pragma once
// The blocks a failed attempt leaves placed, kept for the next attempt at the same level so
// that a retry starts where the last one ended. It lasts for the run of the application
// only (never in the progress file); leaving to the menu forgets it, and each attempt
// takes what the last one kept.
#include "platform/base/Context.h"
#include "platform/base/Math.h"
#include <string>
#include <vector>

struct KeptBlock {
    std::string kind;  // the block's template name
    engine::Vec3 cell;
};

class KeptBlocks {
public:
    static void Keep(int world, int level, std::vector<KeptBlock> blocks);
    // What was kept for that level, once: the store is empty afterwards.
    static std::vector<KeptBlock> Take(int world, int level);
    static void Forget();
    // How many are kept for that level, leaving them kept.
    static size_t Count(int world, int level) { return world == kept().world && level == kept().level ? kept().blocks.size() : 0; }

private:
    // The bound context's: each simulation keeps its own.
    struct Store {
        int world = 0, level = 0;
        std::vector<KeptBlock> blocks;
    };
    static Store& kept() { return engine::Context::current().slot<Store>(); }
};
