/*
 * Gives its own object the background picture of the selected world at start, taking element w - 1
 * of backgroundWord. With no world from 1 to 5 selected, the object silently keeps what the scene
 * gave it.
 */
#include "story/SwapImageBackroundGame_SC.h"
#include "level/DataReader_SC.h"
#include "platform/base/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

using namespace engine;

void SwapImageBackroundGame_SC::Describe(Fields<SwapImageBackroundGame_SC>& f) {
    f.field("backgroundWord", &SwapImageBackroundGame_SC::backgroundWord);
}

void SwapImageBackroundGame_SC::Start() {
    DataReader_SC* reader = DataReader_SC::Instance();
    int w = reader ? reader->getSelectedWorld() : 0;
    if (w < 1 || w > 5) return;
    if (static_cast<size_t>(w) > backgroundWord.size()) {
        Log::Error(object().path() + ": SwapImageBackroundGame_SC.backgroundWord has no element " + std::to_string(w - 1));
        return;
    }
    const WorldPicture& picture = backgroundWord[static_cast<size_t>(w - 1)];
    // An Image is preferred when the object has both components. It takes the entry's sprite, a
    // SpriteRenderer the result of texture().
    if (Image* image = object().GetComponent<Image>()) image->setSprite(picture.sprite);
    else if (SpriteRenderer* world = object().GetComponent<SpriteRenderer>()) world->setSprite(picture.texture());
    else Log::Error(object().path() + ": SwapImageBackroundGame_SC needs an Image or a SpriteRenderer");
}
