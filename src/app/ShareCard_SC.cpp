#include "app/ShareCard_SC.h"
#include "core/Tr.h"
#include "level/LevelCode.h"
#include "platform/base/Clipboard.h"
#include "platform/base/Log.h"
#include "platform/base/Platform.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"

using namespace engine;

ShareCard_SC* ShareCard_SC::Open(const LevelDraft& level) {
    std::optional<std::string> code = LevelCode::Encode(level);
    if (!code) {
        Log::Error("ShareCard_SC: a level without its penguin and its goal has no code");
        return nullptr;
    }
    Template* tpl = Assets::Get<Template>("ShareCard");
    Object* card = tpl ? Instantiate(tpl) : nullptr;
    ShareCard_SC* share = card ? card->GetComponent<ShareCard_SC>() : nullptr;
    if (!share) {
        Log::Error("ShareCard_SC: templates/ShareCard.json gives no card");
        return nullptr;
    }
    share->show(*code);
    return share;
}

std::string ShareCard_SC::link() const {
    const std::string page = Platform::PageAddress();
    return page.empty() ? "" : page + "#level=" + code_;
}

void ShareCard_SC::show(const std::string& code) {
    code_ = code;
    // Groups of four read out and typed back more easily; a pasted code has no spaces, and
    // the code card drops the spaces of a typed one.
    std::string grouped;
    for (size_t i = 0; i < code.size(); ++i) grouped += (i && i % 4 == 0 ? " " : "") + std::string(1, code[i]);
    if (Text* t = codeText.get()) t->setText(grouped);
    // Where there is no link, how the code comes back in.
    if (Text* t = linkText.get()) t->setText(link().empty() ? tr("Whoever has the game adds it with \"Add a code\"") : link());
    if (Text* t = saidText.get()) t->setText("");
}

void ShareCard_SC::Copy() {
    // In the browser the link: whoever gets it opens the level with one touch.
    const std::string words = link().empty() ? code_ : link();
    const bool system = Clipboard::Set(words);
    if (Text* t = saidText.get())
        t->setText(system ? (link().empty() ? tr("Copied: paste it in a message") : tr("The link is copied: paste it in a message"))
                          : tr("The clipboard could not be reached: write the code down"));
}

void ShareCard_SC::Close() { SceneManager::current().Destroy(&object()); }

// Escape closes the card and nothing under it.
void ShareCard_SC::OnEnable() { Input::HoldBack(this); }

void ShareCard_SC::OnDisable() { Input::Release(this); }

void ShareCard_SC::Update() {
    if (Input::GetHeldBackDown(this)) Close();
}
