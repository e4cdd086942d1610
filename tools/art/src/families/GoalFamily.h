#pragma once
#include "ArtBook.h"

namespace art {

// The goal item of each world as a picture (ui/goal_wN.png), for the level editor's grid and
// palette: the fish, the pinecone, the shell, the cactus flower and the star that the game
// shows as meshes, in their colours, outlined and lit as the interface's pictures are.
class GoalFamily {
public:
    static void write(ArtBook& book);
};

}  // namespace art
