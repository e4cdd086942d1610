// Writes every mesh of the game into the folder given (assets/meshes).
#include "BlockShapes.h"
#include "GoalItems.h"
#include "PenguinParts.h"
#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mesh_generator <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    const float bevel = 0.05f;  // of the player's blocks, in grid units
    // Takes an outline in x and y, listed counter-clockwise. The outlines below centre their lower
    // left cell on the origin, so the 3x2 shapes run from -0.5 to 2.5 in x and from -0.5 to 1.5 in
    // y.
    auto block = [&](std::vector<Vec2> profile) { return BevelledPrism(profile, 1, bevel); };
    // file is the name without folder or extension. make is called only when the loop reaches the
    // item, so the meshes are built one at a time.
    struct Item { const char* file; const char* what; std::function<MeshBuilder()> make; };
    // The block lambdas refer to locals of main, so they must run before it returns. The goal
    // items are centred, while the penguin parts stay as built, because moving them would lose
    // their pivots. The lambdas return by value, so the result of centre() is copied out while the
    // temporary builder still exists.
    const Item items[] = {
        {"cube", "Unit cube centred on the origin", [] { return Box({1, 1, 1}); }},
        {"tile", "Flat tile 0.96 x 0.96, 0.05 deep, its face towards -z", [] { return Box({0.96f, 0.96f, 0.05f}, 0.01f); }},
        {"square", "Block 1x1", [&] { return block({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }},
        {"rectangle", "Block 2x1", [&] { return block({{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {-0.5f, 0.5f}}); }},
        {"triangle_left", "Block 1x1, slope rising to +x", [&] { return block({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}); }},
        {"triangle_right", "Block 1x1, slope falling to +x", [&] { return block({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}); }},
        {"small_trap_up_left", "Block 2x1, slope over the left cell up to a flat top",
         [&] { return block({{-0.5f, -0.5f}, {1.5f, -0.5f}, {1.5f, 0.5f}, {0.5f, 0.5f}}); }},
        {"small_trap_up_right", "Block 2x1, flat top over the left cell, slope down over the right",
         [&] { return block({{-0.5f, -0.5f}, {1.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}); }},
        {"big_trap_up_left", "Block 3x2, slope over the left two cells up to a flat top",
         [&] { return block({{-0.5f, -0.5f}, {2.5f, -0.5f}, {2.5f, 1.5f}, {1.5f, 1.5f}}); }},
        {"big_trap_up_right", "Block 3x2, flat top over the left cell, slope down over the right two",
         [&] { return block({{-0.5f, -0.5f}, {2.5f, -0.5f}, {0.5f, 1.5f}, {-0.5f, 1.5f}}); }},
        {"goal_fish", "Goal item: golden fish", [] { return GoalFish().centre(); }},
        {"goal_pinecone", "Goal item: pine cone", [] { return GoalPinecone().centre(); }},
        {"goal_shell", "Goal item: shell", [] { return GoalShell().centre(); }},
        {"goal_cactusflower", "Goal item: cactus flower", [] { return GoalCactusFlower().centre(); }},
        {"goal_star", "Goal item: star", [] { return GoalStar().centre(); }},
        {"penguin_body", "Penguin body; pivot at the cell centre", PenguinBody},
        {"penguin_belly", "Penguin belly; pivot at its centre", PenguinBelly},
        {"penguin_head", "Penguin head; pivot at the neck", PenguinHead},
        {"penguin_face", "Penguin face patch; pivot at the neck", PenguinFace},
        {"penguin_beak", "Penguin beak; pivot at its base", PenguinBeak},
        {"penguin_eye", "Penguin eye; pivot at its centre", PenguinEye},
        {"penguin_flipper", "Penguin flipper; pivot at the shoulder", PenguinFlipper},
        {"penguin_foot", "Penguin foot; pivot at the heel", PenguinFoot},
        {"penguin_scarf", "Penguin scarf; pivot at the cell centre", PenguinScarf},
    };
    int failed = 0;
    for (const Item& item : items) {
        std::string path = dir + "/" + item.file + ".obj";
        // A mesh that cannot be written is reported and counted, and the loop goes on, so one run
        // shows every failure.
        if (!item.make().writeObj(path, item.what)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ++failed;
        }
    }
    // The count is reduced to 1 because many systems keep only the low eight bits of an exit
    // status, where 256 would read as success.
    return failed ? 1 : 0;
}
