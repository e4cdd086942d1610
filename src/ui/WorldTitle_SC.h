#pragma once
// A world's title written over its picture in the player's language, in the lettering of
// the picture's ribbon: its name (on the world selection's picture and on the intro) and
// "World k" (on the intro's pill), each in the world's own colours. It follows the
// language as it changes, and the selected world unless told which world to show (the
// selection shows worlds before one is chosen).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <cstdint>
#include <string>
#include <vector>

class WorldTitle_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<WorldTitle_SC>& f) {
        f.field("name", &WorldTitle_SC::name)
         .field("followSelectedWorld", &WorldTitle_SC::followSelectedWorld)
         .field("number", &WorldTitle_SC::number)
         .field("nameEdges", &WorldTitle_SC::nameEdges)
         .field("numberColors", &WorldTitle_SC::numberColors);
    }

    static constexpr int kWorlds = 5;
    // World 1 to 5's name in the player's language ("" for any other).
    static std::string NameOf(int world);
    // "World 3" in the player's language.
    static std::string NumberOf(int world);

    // Shows world 1 to 5 from now on (until the selected world changes, if followed).
    void Show(int world);

    bool followSelectedWorld = true;
    engine::Ref<engine::Text> name;    // the name on the ribbon
    engine::Ref<engine::Text> number;  // "World k", where the picture has a pill for it
    std::vector<engine::Color> nameEdges;     // world k's outline (and shadow) is element k - 1
    std::vector<engine::Color> numberColors;  // world k's ink on the pill

protected:
    void Start() override { Update(); }
    void Update() override;

private:
    int shownWorld_ = -1, selectedWorld_ = -1;
    std::uint32_t shownRevision_ = 0;
};
