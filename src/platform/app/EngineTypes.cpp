#include "platform/app/EngineTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<AudioSource>("AudioSource");
    TypeRegistry::Register<RectTransform>("RectTransform");
    TypeRegistry::Register<Canvas>("Canvas");
    TypeRegistry::Register<Image>("Image");
    TypeRegistry::Register<Text>("Text");
    TypeRegistry::Register<Button>("Button");
    TypeRegistry::Register<UiEventSystem>("UiEventSystem");
}

}  // namespace engine
