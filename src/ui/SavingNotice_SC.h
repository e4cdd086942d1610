#pragma once
// A small strip at the foot of the screen while this run saves nothing (another copy of the
// game holds the data folder, the folder cannot be used, a damaged progress file could not be
// moved aside): a player learns it where the game is played, not only on a terminal. It goes
// as soon as saving works again (the other copy has quit and a save took the folder back).
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <string>

class SavingNotice_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SavingNotice_SC>& f);

    engine::Ref<engine::Object> strip;  // shown while nothing is saved
    engine::Ref<engine::Text> words;

    // What the strip says, for why nothing is saved; "" while saving works.
    static std::string Words();

protected:
    void Start() override;
    void Update() override;

private:
    void Show();
    std::string shown_ = "-";  // what the strip last showed ("" hidden)
};
