#include "ui/LevelLabel_SC.h"
#include "core/Tr.h"

#include "level/StoredSolution.h"
#include "level/DataReader_SC.h"
#include "level/TriedLevel.h"
#include "platform/scene/Object.h"

using namespace engine;

void LevelLabel_SC::Describe(Fields<LevelLabel_SC>& f) { f.field("label", &LevelLabel_SC::label); }

std::string LevelLabel_SC::Words(int world, int level, std::optional<int> par) {
    const std::string w = std::to_string(world), l = std::to_string(level);
    // TRANSLATORS: the label over a level; %1$d is the world, %2$d the level, %3$d the
    // fewest blocks that win it. Keep the wide gap before the par.
    if (par) return engine::Translation::Fill(tr("World %1$d \u00b7 Level %2$d     Par %3$d"), {w, l, std::to_string(*par)});
    // TRANSLATORS: the label over a level whose par is not known.
    return engine::Translation::Fill(tr("World %1$d \u00b7 Level %2$d"), {w, l});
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
    const int world = reader ? reader->getSelectedWorld() : 0, level = reader ? reader->getSelectedLevel() : 0;
    if (world < 1 || world > 5 || level < 1 || level > 9) {
        object().SetActive(false);
        return;
    }
    if (TriedLevel::Active()) {
        const std::optional<int> par = ParOf(world, level);
        // TRANSLATORS: the label over a level the player made, being tried; %1$d is the
        // fewest blocks that win it. Keep the wide gap before the par.
        const std::string withPar = tr("My level     Par %1$d");
        if (Text* t = label.get()) t->setText(par ? engine::Translation::Fill(withPar, {std::to_string(*par)}) : tr("My level"));
        return;
    }
    if (Text* t = label.get()) t->setText(Words(world, level, ParOf(world, level)));
}
