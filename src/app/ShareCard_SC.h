#pragma once
// The card that shares a level (templates/ShareCard.json): its code in large letters, in
// groups of four for reading it out, a button that copies it to the clipboard and says
// so, and in the browser the page's link that opens the level. Escape, or the close
// button, closes it.
#include "level/LevelDraft.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include <string>

class ShareCard_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ShareCard_SC>& f) {
        f.field("codeText", &ShareCard_SC::codeText)
            .field("linkText", &ShareCard_SC::linkText)
            .field("saidText", &ShareCard_SC::saidText)
            .operation("Copy", &ShareCard_SC::Copy)
            .operation("Close", &ShareCard_SC::Close);
    }

    // The card over the current scene, showing the level's code; null (one error line) when
    // the level has no code yet (no penguin or no goal) or the card cannot be made.
    static ShareCard_SC* Open(const LevelDraft& level);

    void Copy();
    void Close();
    // What Copy puts on the clipboard: the code alone, or in the browser the link.
    const std::string& code() const { return code_; }
    std::string link() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void show(const std::string& code);

    engine::Ref<engine::Text> codeText, linkText, saidText;
    std::string code_;
};
