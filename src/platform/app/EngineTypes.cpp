#include "platform/app/EngineTypes.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeRegistry.h"

namespace engine {

void RegisterEngineTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    TypeRegistry::Register<AudioSource>("AudioSource");
}

}  // namespace engine
