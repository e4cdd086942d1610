#include "gameplay/StoryCurtain.h"

#include "platform/base/Log.h"
#include "platform/scene/SceneManager.h"
#include "story/Animation_SC.h"

using namespace engine;

void CloseStoryCurtain(const std::string& caller, std::optional<float> seconds) {
    Object* canvas = FindWithTag("WordCanvas");
    if (!canvas) {
        Log::Error(caller + ": no object tagged \"WordCanvas\"; the curtain stays open");
        return;
    }
    Animation_SC* story = canvas->GetComponent<Animation_SC>();
    if (!story) {
        Log::Error(caller + ": \"" + canvas->path() + "\" has no Animation_SC to close the curtain");
        return;
    }
    if (seconds) story->CloseCurtainIn(*seconds);
    else story->AnimationSixCloseLevel();
}
