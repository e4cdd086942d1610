#include "maker/MyLevelsScreen_SC.h"
#include "core/Tr.h"
#include "maker/LevelEditor_SC.h"
#include "maker/PlayerLevels.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Object.h"
#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {
Transform* ChildNamed(Object& o, const char* name) {
    for (Transform* t : o.transform().children())
        if (t->object().name() == name) return t;
    return nullptr;
}

void Say(Object& o, const char* child, const std::string& words) {
    if (Transform* t = ChildNamed(o, child))
        if (Text* text = t->object().GetComponent<Text>()) text->setText(words);
}

int LevelCount() { return static_cast<int>(PlayerLevels::List().levels.size()); }

// The verdict in a word or two, as a button of the list has room for.
std::string ShortVerdict(const LevelVerdict& v) {
    switch (v.kind) {
        case LevelVerdict::Kind::TooEasy: return tr("Too easy");
        case LevelVerdict::Kind::Solved: return tr("Solved");
        case LevelVerdict::Kind::NoWin: return tr("No win found");
        case LevelVerdict::Kind::ShovedOnly: return tr("Only with a shove");
        case LevelVerdict::Kind::TimingOnly: return tr("Wins by timing");
        case LevelVerdict::Kind::Unsearched: return tr("Not searched");
        default: return v.Lines().front();  // "Place the penguin", "Place the goal"
    }
}

// A line too long for a button's narrow column, broken at the space nearest its middle.
std::string InTwoLines(const std::string& line) {
    constexpr size_t kLong = 16;
    if (line.size() <= kLong) return line;
    size_t best = std::string::npos;
    for (size_t i = line.find(' '); i != std::string::npos; i = line.find(' ', i + 1))
        if (best == std::string::npos || std::abs(static_cast<long>(i) - static_cast<long>(line.size() / 2)) <
                                             std::abs(static_cast<long>(best) - static_cast<long>(line.size() / 2)))
            best = i;
    return best == std::string::npos ? line : line.substr(0, best) + "\n" + line.substr(best + 1);
}
}  // namespace

void MyLevelsScreen_SC::Describe(Fields<MyLevelsScreen_SC>& f) {
    f.field("panel", &MyLevelsScreen_SC::panel)
     .field("home", &MyLevelsScreen_SC::home)
     .field("editor", &MyLevelsScreen_SC::editor)
     .field("askDelete", &MyLevelsScreen_SC::askDelete)
     .field("slots", &MyLevelsScreen_SC::slots)
     .field("page", &MyLevelsScreen_SC::page)
     .field("empty", &MyLevelsScreen_SC::empty)
     .field("previous", &MyLevelsScreen_SC::previous)
     .field("next", &MyLevelsScreen_SC::next)
     .field("openButton", &MyLevelsScreen_SC::openButton)
     .field("copyButton", &MyLevelsScreen_SC::copyButton)
     .field("deleteButton", &MyLevelsScreen_SC::deleteButton)
     .field("playButton", &MyLevelsScreen_SC::playButton)
     .field("looks", &MyLevelsScreen_SC::looks)
     .operation("Open", &MyLevelsScreen_SC::Open)
     .operation("Choose", &MyLevelsScreen_SC::Choose)
     .operation("NewLevel", &MyLevelsScreen_SC::NewLevel)
     .operation("OpenLevel", &MyLevelsScreen_SC::OpenLevel)
     .operation("CopyLevel", &MyLevelsScreen_SC::CopyLevel)
     .operation("AskDelete", &MyLevelsScreen_SC::AskDelete)
     .operation("DeleteLevel", &MyLevelsScreen_SC::DeleteLevel)
     .operation("PlayLevel", &MyLevelsScreen_SC::PlayLevel)
     .operation("TurnPage", &MyLevelsScreen_SC::TurnPage)
     .operation("AddCode", &MyLevelsScreen_SC::AddCode);
}

LevelEditor_SC* MyLevelsScreen_SC::theEditor() const {
    Object* o = editor.get();
    LevelEditor_SC* e = o ? o->GetComponent<LevelEditor_SC>() : nullptr;
    if (!e) Log::Error("MyLevelsScreen_SC on \"" + object().path() + "\": editor has no LevelEditor_SC");
    return e;
}

void MyLevelsScreen_SC::Open(bool close) {
    if (Object* p = panel.get()) p->SetActive(!close);
    if (Object* h = home.get()) h->SetActive(close);
    if (Object* q = askDelete.get()) q->SetActive(false);
    if (!close) {
        chosen_ = std::min(chosen_, LevelCount() - 1);
        page_ = std::clamp(page_, 0, std::max(0, (LevelCount() - 1) / kPerPage));
        show();
    }
}

void MyLevelsScreen_SC::Leave() {
    if (Object* p = panel.get()) p->SetActive(false);
    if (Object* h = home.get()) h->SetActive(false);
}

void MyLevelsScreen_SC::Choose(int slot) {
    const int level = page_ * kPerPage + slot;
    if (slot < 0 || slot >= kPerPage || level >= LevelCount()) return;
    chosen_ = level;
    show();
}

void MyLevelsScreen_SC::NewLevel() {
    MyLevels& list = PlayerLevels::List();
    list.levels.push_back(LevelDraft::New());
    PlayerLevels::Save();
    chosen_ = static_cast<int>(list.levels.size()) - 1;
    page_ = chosen_ / kPerPage;
    if (LevelEditor_SC* e = theEditor()) e->Edit(chosen_);
}

void MyLevelsScreen_SC::OpenLevel() {
    if (chosen_ < 0) return;
    if (LevelEditor_SC* e = theEditor()) e->Edit(chosen_);
}

// The copy goes right after its level, and is the chosen one.
void MyLevelsScreen_SC::CopyLevel() {
    MyLevels& list = PlayerLevels::List();
    if (chosen_ < 0 || chosen_ >= LevelCount()) return;
    list.levels.insert(list.levels.begin() + chosen_ + 1, list.levels[static_cast<size_t>(chosen_)]);
    PlayerLevels::Save();
    ++chosen_;
    page_ = chosen_ / kPerPage;
    show();
}

void MyLevelsScreen_SC::AskDelete(bool close) {
    if (chosen_ < 0 && !close) return;
    if (Object* q = askDelete.get()) q->SetActive(!close);
}

void MyLevelsScreen_SC::DeleteLevel() {
    MyLevels& list = PlayerLevels::List();
    AskDelete(true);
    if (chosen_ < 0 || chosen_ >= LevelCount()) return;
    list.levels.erase(list.levels.begin() + chosen_);
    PlayerLevels::Save();
    chosen_ = -1;
    page_ = std::clamp(page_, 0, std::max(0, (LevelCount() - 1) / kPerPage));
    show();
}

void MyLevelsScreen_SC::PlayLevel() {
    if (chosen_ < 0) return;
    if (LevelEditor_SC* e = theEditor()) {
        e->Edit(chosen_);
        e->TryIt();
    }
}

void MyLevelsScreen_SC::TurnPage(bool forward) {
    const int last = std::max(0, (LevelCount() - 1) / kPerPage);
    page_ = std::clamp(page_ + (forward ? 1 : -1), 0, last);
    show();
}

// The code card comes with the level codes; until it is in the scene a press says so.
void MyLevelsScreen_SC::AddCode() { Log::Info("MyLevelsScreen_SC.AddCode: no code card in this scene yet"); }

// Before the menu's back key: Escape answers the question, else goes home. The verdicts
// not known are searched one at a time, the page's first.
void MyLevelsScreen_SC::Update() {
    Object* p = panel.get();
    if (!p || !p->activeInHierarchy()) return;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) {
        Input::TakeKeyDown(Key::Escape);
        Input::TakeKeyDown(Key::Back);
        if (Object* q = askDelete.get(); q && q->activeSelf()) AskDelete(true);
        else Open(true);
        return;
    }
    const bool before = PlayerLevels::Judging();
    PlayerLevels::Poll();
    if (before && !PlayerLevels::Judging()) show();
    if (PlayerLevels::Judging()) return;
    const MyLevels& list = PlayerLevels::List();
    for (size_t i = static_cast<size_t>(page_ * kPerPage); i < list.levels.size(); ++i)
        if (!PlayerLevels::KnownVerdict(list.levels[i])) {
            if (PlayerLevels::Judge(list.levels[i])) show();
            return;
        }
}

void MyLevelsScreen_SC::show() {
    const int count = LevelCount();
    const int pages = std::max(1, (count + kPerPage - 1) / kPerPage);
    for (int s = 0; s < kPerPage; ++s) showSlot(s);
    // TRANSLATORS: the page of My levels shown, of how many.
    const std::string pageWords = Translation::Fill(tr("Page %1$d of %2$d"), {std::to_string(page_ + 1), std::to_string(pages)});
    if (Text* t = page.get()) t->setText(pages > 1 ? pageWords : "");
    if (Text* t = empty.get()) t->setText(count == 0 ? tr("No levels yet: tap New to make one") : "");
    if (Button* b = previous.get()) b->object().SetActive(page_ > 0);
    if (Button* b = next.get()) b->object().SetActive(page_ + 1 < pages);
    const bool some = chosen_ >= 0 && chosen_ < count;
    for (Button* b : {openButton.get(), copyButton.get(), deleteButton.get()})
        if (b) b->setInteractable(some);
    const LevelDraft* level = some ? &PlayerLevels::List().levels[static_cast<size_t>(chosen_)] : nullptr;
    if (Button* b = playButton.get()) b->setInteractable(level && level->penguin() && level->goal());
}

void MyLevelsScreen_SC::showSlot(int slot) {
    Button* button = static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)].get() : nullptr;
    if (!button) return;
    Object& o = button->object();
    const int index = page_ * kPerPage + slot;
    const MyLevels& list = PlayerLevels::List();
    const bool shown = index < static_cast<int>(list.levels.size());
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    const LevelDraft& level = list.levels[static_cast<size_t>(index)];
    if (Transform* look = ChildNamed(o, "Look"))
        if (Image* img = look->object().GetComponent<Image>(); img && static_cast<size_t>(level.look() - 1) < looks.size())
            img->setSprite(looks[static_cast<size_t>(level.look() - 1)]);
    if (Transform* mark = ChildNamed(o, "Chosen"))
        if (mark->object().activeSelf() != (index == chosen_)) mark->object().SetActive(index == chosen_);
    // TRANSLATORS: a level's name in My levels; %1$d is its number.
    Say(o, "Name", Translation::Fill(tr("Level %1$d"), {std::to_string(index + 1)}));
    const LevelVerdict* verdict = PlayerLevels::KnownVerdict(level);
    const std::string line = verdict ? ShortVerdict(*verdict) : PlayerLevels::Judging(level) ? tr("Looking for a win...") : "";
    std::string par;
    if (verdict && verdict->winnable())
        // TRANSLATORS: the par of a level in My levels; %1$d the fewest blocks that win it.
        par = Translation::Fill(tr("Par %1$d"), {std::to_string(verdict->blocks)});
    Say(o, "Verdict", InTwoLines(line));
    Say(o, "Par", par);
}
