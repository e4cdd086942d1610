#pragma once
// A mute icon that shows the mute state from its first frame, as an icon in a newly
// loaded scene must when the player muted in another.
#include "ui/MuteChangeImage_SC.h"

class ChangeSprite_SC : public MuteChangeImage_SC {
public:
    static void Describe(engine::Fields<ChangeSprite_SC>& f) { DescribeIcon(f); }

protected:
    void Start() override;
};
