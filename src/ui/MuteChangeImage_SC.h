#pragma once
// A mute icon: shows the sound manager's mute state each time ChangeImage runs. Until the
// first call the image keeps the sprite the scene gave it.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

class MuteChangeImage_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MuteChangeImage_SC>& f) { DescribeIcon(f); }

    engine::Sprite* unMuteImage = nullptr;
    engine::Sprite* muteImage = nullptr;
    engine::Image* currentImage = nullptr;  // the image on this object, found before the first frame

    void ChangeImage();

protected:
    template <class T> static void DescribeIcon(engine::Fields<T>& f) {
        f.field("unMuteImage", &MuteChangeImage_SC::unMuteImage)
         .field("muteImage", &MuteChangeImage_SC::muteImage)
         .operation("ChangeImage", &MuteChangeImage_SC::ChangeImage);
    }
    void Start() override;
};
