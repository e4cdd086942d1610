#pragma once
// Dresses the game scene's background in the selected world's picture, once, before the
// first frame. The background is an interface Image or, as in the game scene, a world
// picture (SpriteRenderer) that covers the camera's view on any screen shape.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "story/WorldPicture.h"
#include <vector>

class SwapImageBackroundGame_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SwapImageBackroundGame_SC>& f);

protected:
    void Start() override;

private:
    // Element w - 1 is the background of world w.
    std::vector<WorldPicture> backgroundWord;
};
