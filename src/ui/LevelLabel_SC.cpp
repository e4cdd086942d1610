/*
 * At start it takes the selected world and level from the data reader, looks up the par and writes
 * the text once. A selection outside worlds 1 to 5 or levels 1 to 9 hides the whole object
 * instead.
 */
#include "ui/LevelLabel_SC.h"

#include "level/StoredSolution.h"
#include "level/DataReader_SC.h"
#include "platform/scene/Object.h"

using namespace engine;

void LevelLabel_SC::Describe(Fields<LevelLabel_SC>& f) { f.field("label", &LevelLabel_SC::label); }

std::string LevelLabel_SC::Words(int world, int level, std::optional<int> par) {
    std::string s = "World " + std::to_string(world) + " \u00b7 Level " + std::to_string(level);
    if (par) s += "     Par " + std::to_string(*par);
    return s;
}

std::optional<int> LevelLabel_SC::ParOf(int world, int level) {
    const std::optional<LevelSolution> s = StoredSolution::Of(world, level, "LevelLabel_SC");
    if (!s) return std::nullopt;
    // A stored par takes precedence; without one, the number of blocks in the solution serves as
    // par.
    return s->par ? s->par : std::optional<int>(static_cast<int>(s->blocks.size()));
}

void LevelLabel_SC::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    // Without a reader both become 0, which fails the range check below and hides the label.
    const int world = reader ? reader->getSelectedWorld() : 0, level = reader ? reader->getSelectedLevel() : 0;
    if (world < 1 || world > 5 || level < 1 || level > 9) {
        object().SetActive(false);
        return;
    }
    if (Text* t = label.get()) t->setText(Words(world, level, ParOf(world, level)));
}
