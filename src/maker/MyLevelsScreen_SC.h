#pragma once
// "My levels": the player's own levels as buttons on pages of nine, each with its world
// look, its verdict and its par; "New" adds an empty level (an 8x6 grid with a floor row)
// and opens it in the editor; a tap on a level chooses it, and the chosen one can be
// opened, copied, deleted (after a question) or played. The verdicts not known yet are
// searched one after another while the screen shows.
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include <vector>

class LevelEditor_SC;

class MyLevelsScreen_SC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<MyLevelsScreen_SC>& f);

    static constexpr int kPerPage = 9;

    engine::Ref<engine::Object> panel;     // the screen
    engine::Ref<engine::Object> home;      // the home panel, hidden while the screen shows
    engine::Ref<engine::Object> editor;    // the object with the editor
    engine::Ref<engine::Object> askDelete; // the question before a level goes
    // The nine buttons of a page; each has the children Look (an image), Name, Verdict and
    // Par (texts) and Chosen (the mark of the chosen level).
    std::vector<engine::Ref<engine::Button>> slots;
    engine::Ref<engine::Text> page, empty;
    engine::Ref<engine::Button> previous, next, openButton, copyButton, deleteButton, playButton;
    std::vector<engine::Sprite*> looks;  // a picture of each world

    void Open(bool close);
    // Hides the list and the home panel for the editor, which covers the screen.
    void Leave();
    void Choose(int slot);  // a place on the page, 0 to 8
    void NewLevel();
    void OpenLevel();
    void CopyLevel();
    void AskDelete(bool close);
    void DeleteLevel();
    void PlayLevel();
    void TurnPage(bool forward);
    void AddCode();

    int chosen() const { return chosen_; }
    int shownPage() const { return page_; }

protected:
    void Update() override;

private:
    LevelEditor_SC* theEditor() const;
    void show();
    void showSlot(int slot);

    int page_ = 0;
    int chosen_ = -1;  // the chosen level's place in the list
};
