#include "app/KeepCard_SC.h"
#include "app/CodeIntake.h"
#include "core/Tr.h"
#include "platform/base/Log.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

using namespace engine;

KeepCard_SC* KeepCard_SC::Open(const LevelDraft& level, const std::string& path) {
    Template* tpl = Assets::Get<Template>("KeepCard");
    Object* card = tpl ? Instantiate(tpl) : nullptr;
    KeepCard_SC* keep = card ? card->GetComponent<KeepCard_SC>() : nullptr;
    if (!keep) {
        Log::Error("KeepCard_SC: templates/KeepCard.json gives no card");
        return nullptr;
    }
    keep->level_ = level;
    keep->path_ = path;
    return keep;
}

void KeepCard_SC::Keep() {
    std::optional<std::string> why = CodeIntake::Keep(level_, path_);
    if (Text* t = saidText.get()) t->setText(why ? *why : tr("Kept in My levels"));
    // Once is enough: a second press would list it twice.
    if (!why)
        if (Object* b = keepButton.get()) b->SetActive(false);
}

void KeepCard_SC::Close() { SceneManager::current().Destroy(&object()); }
