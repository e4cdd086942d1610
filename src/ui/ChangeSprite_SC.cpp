/*
 * Lets the base class find the image, then sets its sprite at once.
 */
#include "ui/ChangeSprite_SC.h"

void ChangeSprite_SC::Start() {
    // Must come first: ChangeImage does nothing while currentImage is null.
    MuteChangeImage_SC::Start();
    ChangeImage();
}
