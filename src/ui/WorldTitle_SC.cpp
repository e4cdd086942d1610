#include "ui/WorldTitle_SC.h"
#include "core/Tr.h"

#include "level/DataReader_SC.h"

using namespace engine;

std::string WorldTitle_SC::NameOf(int world) {
    // TRANSLATORS: the worlds' names, on the ribbon of each world's picture.
    switch (world) {
        case 1: return tr("Ice Shelf");
        case 2: return tr("Pine Forest");
        case 3: return tr("Dusk Harbour");
        case 4: return tr("Sand Dunes");
        case 5: return tr("Northern Lights");
        default: return "";
    }
}

std::string WorldTitle_SC::NumberOf(int world) {
    // TRANSLATORS: on the pill over the world's name in its first picture; %1$d is 1 to 5.
    return Translation::Fill(tr("World %1$d"), {std::to_string(world)});
}

void WorldTitle_SC::Update() {
    if (followSelectedWorld) {
        DataReader_SC* reader = DataReader_SC::Instance();
        const int selected = reader ? reader->getSelectedWorld() : 0;
        if (selected != selectedWorld_) {
            selectedWorld_ = selected;
            Show(selected);
            return;
        }
    }
    if (shownWorld_ >= 1 && Translation::revision() != shownRevision_) Show(shownWorld_);
}

void WorldTitle_SC::Show(int world) {
    if (world < 1 || world > kWorlds) return;  // the words keep what they have
    shownWorld_ = world;
    shownRevision_ = Translation::revision();
    const size_t k = static_cast<size_t>(world - 1);
    if (Text* t = name.get()) {
        t->setText(NameOf(world));
        if (k < nameEdges.size()) t->setOutline(nameEdges[k], t->outlineWidth());
        if (k < nameEdges.size()) t->setShadow(nameEdges[k], t->shadowOffset());
    }
    if (Text* t = number.get()) {
        t->setText(NumberOf(world));
        if (k < numberColors.size()) t->setColor(numberColors[k]);
    }
}
