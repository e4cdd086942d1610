#pragma once
// The card of the keys: `?` or F1 shows it and hides it again; Escape, or its close
// button, closes it. While it shows it covers the screen's other buttons, so the focus
// and the scan stay on its close button.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"

class HelpCard_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HelpCard_SC>& f) {
        f.field("card", &HelpCard_SC::card).operation("Open", &HelpCard_SC::Open);
    }
    void Open(bool close);
    bool shown() const;

protected:
    void Update() override;

private:
    engine::Ref<engine::Object> card;
};
