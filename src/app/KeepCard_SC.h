#pragma once
// The strip under a shared level opened from a link or a code (templates/KeepCard.json):
// "Keep it in My levels" adds the level to the player's own levels and says so; its close
// button takes the strip away. It covers nothing of the level, so the level plays on
// while it shows.
#include "level/LevelDraft.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <string>

class KeepCard_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<KeepCard_SC>& f) {
        f.field("saidText", &KeepCard_SC::saidText)
            .field("keepButton", &KeepCard_SC::keepButton)
            .operation("Keep", &KeepCard_SC::Keep)
            .operation("Close", &KeepCard_SC::Close);
    }

    // The strip over the current scene; `path` is the player's own list of levels (the
    // level itself is played from a folder of its own).
    static KeepCard_SC* Open(const LevelDraft& level, const std::string& path);

    void Keep();
    void Close();

private:
    engine::Ref<engine::Text> saidText;
    engine::Ref<engine::Object> keepButton;
    LevelDraft level_ = LevelDraft::New();
    std::string path_;
};
