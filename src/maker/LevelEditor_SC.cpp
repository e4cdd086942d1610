#include "maker/LevelEditor_SC.h"
#include "audio/Sc_SoundManager.h"
#include "core/KeptBlocks.h"
#include "core/Tr.h"
#include "level/DataReader_SC.h"
#include "level/TriedLevel.h"
#include "maker/MyLevelsScreen_SC.h"
#include "maker/PlayerLevels.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiFocus.h"
#include "platform/ui/UiRaycaster.h"
#include "progress/ItemPlayer_SC.h"
#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr int kGameScene = 1;

void Say(const Ref<Text>& label, const std::string& words) {
    if (Text* t = label.get()) t->setText(words);
}

Sprite* OfLook(const std::vector<Sprite*>& sprites, int look) {
    const size_t i = static_cast<size_t>(look - 1);
    return i < sprites.size() ? sprites[i] : nullptr;
}

// The panel icon of a kind in a look: the game's own block icons ("P_Square" -> Square.png).
Sprite* IconOf(std::string_view kind, int look) {
    const std::string name(kind.substr(kind.find('_') + 1));
    return Assets::Get<Sprite>("sprites/icons/w" + std::to_string(look) + "/" + name + ".png");
}
}  // namespace

void LevelEditor_SC::Describe(Fields<LevelEditor_SC>& f) {
    f.field("panel", &LevelEditor_SC::panel)
     .field("myLevels", &LevelEditor_SC::myLevels)
     .field("grid", &LevelEditor_SC::grid)
     .field("frame", &LevelEditor_SC::frame)
     .field("backdrop", &LevelEditor_SC::backdrop)
     .field("toolMarks", &LevelEditor_SC::toolMarks)
     .field("toolIcons", &LevelEditor_SC::toolIcons)
     .field("kindIcons", &LevelEditor_SC::kindIcons)
     .field("kindCounts", &LevelEditor_SC::kindCounts)
     .field("lookMarks", &LevelEditor_SC::lookMarks)
     .field("verdict", &LevelEditor_SC::verdict)
     .field("blocksCount", &LevelEditor_SC::blocksCount)
     .field("title", &LevelEditor_SC::title)
     .field("spinner", &LevelEditor_SC::spinner)
     .field("undoButton", &LevelEditor_SC::undoButton)
     .field("redoButton", &LevelEditor_SC::redoButton)
     .field("tryButton", &LevelEditor_SC::tryButton)
     .field("shareButton", &LevelEditor_SC::shareButton)
     .field("tiles", &LevelEditor_SC::tiles)
     .field("blocks", &LevelEditor_SC::blocks)
     .field("penguins", &LevelEditor_SC::penguins)
     .field("goals", &LevelEditor_SC::goals)
     .field("frames", &LevelEditor_SC::frames)
     .field("backdrops", &LevelEditor_SC::backdrops)
     .operation("Edit", &LevelEditor_SC::Edit)
     .operation("Close", &LevelEditor_SC::Close)
     .operation("ChooseBlock", &LevelEditor_SC::ChooseBlock)
     .operation("ChoosePenguin", &LevelEditor_SC::ChoosePenguin)
     .operation("ChooseGoal", &LevelEditor_SC::ChooseGoal)
     .operation("ChooseEraser", &LevelEditor_SC::ChooseEraser)
     .operation("AddBlock", &LevelEditor_SC::AddBlock)
     .operation("TakeBlock", &LevelEditor_SC::TakeBlock)
     .operation("SetLook", &LevelEditor_SC::SetLook)
     .operation("Undo", &LevelEditor_SC::Undo)
     .operation("Redo", &LevelEditor_SC::Redo)
     .operation("TryIt", &LevelEditor_SC::TryIt)
     .operation("Share", &LevelEditor_SC::Share);
}

// Back from a try: the menu scene opens on the editor of the level tried.
void LevelEditor_SC::Start() {
    if (UiFocus* focus = UiFocus::current()) focus->AddSource(*this);
    std::optional<TriedLevel::State> tried = TriedLevel::End();
    if (!tried) return;
    if (DataReader_SC* reader = DataReader_SC::Instance()) {
        reader->SetSelectedWorld(tried->priorWorld);
        reader->SetSelectedLevel(tried->priorLevel);
    }
    // The next world played starts as it would have without the try.
    if (ItemPlayer_SC* progress = ItemPlayer_SC::Instance()) progress->startAnimation = tried->priorStoryStarted;
    KeptBlocks::Forget();
    Edit(tried->mine);
    // The level is the list's; its undo and redo and the tool come back as they were.
    if (history_ && tried->history && tried->history->now() == history_->now()) history_ = std::move(tried->history);
    tool_ = tried->tool;
    wonLast_ = tried->won;
    show();
}

bool LevelEditor_SC::open() const {
    const Object* p = panel.get();
    return p && p->activeInHierarchy() && history_;
}

void LevelEditor_SC::Edit(int mine) {
    MyLevels& list = PlayerLevels::List();
    if (mine < 0 || static_cast<size_t>(mine) >= list.levels.size()) {
        Log::Error("LevelEditor_SC.Edit: there is no level " + std::to_string(mine) + " of the player's");
        return;
    }
    mine_ = mine;
    history_.emplace(list.levels[static_cast<size_t>(mine)]);
    wonLast_ = false;
    stroke_ = false;
    if (Object* p = panel.get()) p->SetActive(true);
    if (Object* o = myLevels.get())
        if (auto* screen = o->GetComponent<MyLevelsScreen_SC>()) screen->Leave();
    show();
}

void LevelEditor_SC::Close() {
    if (Object* p = panel.get()) p->SetActive(false);
    history_.reset();
    mine_ = -1;
    if (Object* o = myLevels.get())
        if (auto* screen = o->GetComponent<MyLevelsScreen_SC>()) screen->Open(false);
}

void LevelEditor_SC::choose(int tool) {
    tool_ = tool;
    show();
}

// Keeps the edit in the history and saves the list at once: a kill leaves this edit or the
// one before it.
bool LevelEditor_SC::changed(LevelDraft next) {
    if (!history_ || !history_->Edit(std::move(next))) return false;
    keep();
    return true;
}

void LevelEditor_SC::keep() {
    wonLast_ = false;
    MyLevels& list = PlayerLevels::List();
    if (static_cast<size_t>(mine_) < list.levels.size()) list.levels[static_cast<size_t>(mine_)] = history_->now();
    PlayerLevels::Save();
    show();
}

void LevelEditor_SC::AddBlock(int kind) {
    if (!history_ || kind < 0 || kind >= static_cast<int>(LevelDraft::Kinds().size())) return;
    LevelDraft next = history_->now();
    if (next.AddBlock(LevelDraft::Kinds()[static_cast<size_t>(kind)])) changed(std::move(next));
}

void LevelEditor_SC::TakeBlock(int kind) {
    if (!history_ || kind < 0 || kind >= static_cast<int>(LevelDraft::Kinds().size())) return;
    LevelDraft next = history_->now();
    if (next.TakeBlock(LevelDraft::Kinds()[static_cast<size_t>(kind)])) changed(std::move(next));
}

void LevelEditor_SC::SetLook(int world) {
    if (!history_) return;
    LevelDraft next = history_->now();
    if (next.SetLook(world)) changed(std::move(next));
}

void LevelEditor_SC::Undo() {
    if (history_ && history_->Undo()) keep();
}

void LevelEditor_SC::Redo() {
    if (history_ && history_->Redo()) keep();
}

// The level in the game scene as level 1 of its look's world, with the hint from the win
// found; the player's own selection comes back with the editor.
void LevelEditor_SC::TryIt() {
    if (!history_) return;
    const LevelDraft& now = history_->now();
    if (!now.penguin() || !now.goal()) return;
    const LevelVerdict* known = PlayerLevels::KnownVerdict(now);
    DataReader_SC* reader = DataReader_SC::Instance();
    if (!reader) {
        Log::Error("LevelEditor_SC.TryIt: no DataReader_SC; the level cannot be played");
        return;
    }
    TriedLevel::State tried;
    tried.level = now;
    tried.mine = mine_;
    if (known) tried.solution = known->solution;
    tried.priorWorld = reader->getSelectedWorld();
    tried.priorLevel = reader->getSelectedLevel();
    ItemPlayer_SC* progress = ItemPlayer_SC::Instance();
    tried.priorStoryStarted = progress && progress->startAnimation;
    tried.history = history_;
    tried.tool = tool_;
    TriedLevel::Begin(std::move(tried));
    reader->SetSelectedWorld(now.look());
    reader->SetSelectedLevel(1);
    KeptBlocks::Forget();
    // Straight onto the level, and a retry comes as in any level: no world's intro before a try.
    if (progress) {
        progress->openOnLevel = true;
        progress->startAnimation = true;
    }
    Scenes::Load(kGameScene);
}

// The share card comes with the level codes; until it is in the scene a press says so.
void LevelEditor_SC::Share() {
    if (!history_) return;
    Log::Info("LevelEditor_SC.Share: no share card in this scene yet");
}

// Before the menu's back key: Escape leaves the editor for My levels.
void LevelEditor_SC::Update() {
    if (!open()) return;
    if (Input::GetKeyDown(Key::Escape) || Input::GetKeyDown(Key::Back)) {
        Input::TakeKeyDown(Key::Escape);
        Input::TakeKeyDown(Key::Back);
        Close();
        return;
    }
    paintUnderPointer();
    const bool waiting = PlayerLevels::Judging(history_->now());
    PlayerLevels::Poll();
    if (waiting && !PlayerLevels::Judging(history_->now())) showVerdict();
}

// A finger put down on the grid paints the chosen tool into every cell it crosses until
// it is lifted; one that went down elsewhere (a button) paints nothing.
void LevelEditor_SC::paintUnderPointer() {
    RectTransform* g = grid.get();
    if (!g) return;
    const Vec2 p = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        Graphic* top = UiRaycaster::TopmostAt(p, UiCamera::ScreenSize(), nullptr);
        stroke_ = top && &top->object() == &g->object();
    }
    if (!Input::GetMouseButton(0)) stroke_ = false;
    if (!stroke_) return;
    const Rect r = gridOnScreen();
    if (p.x < r.min.x || p.y < r.min.y || p.x >= r.max().x || p.y >= r.max().y) return;
    paint(static_cast<int>((r.max().y - p.y) / r.size.y * LevelDraft::kRows),
          static_cast<int>((p.x - r.min.x) / r.size.x * LevelDraft::kColumns));
}

bool LevelEditor_SC::paint(int row, int column) {
    static constexpr LevelDraft::Cell kPainted[] = {LevelDraft::Cell::Block, LevelDraft::Cell::Penguin, LevelDraft::Cell::Goal,
                                                    LevelDraft::Cell::Empty};
    if (!history_) return false;
    LevelDraft next = history_->now();
    return next.Paint(row, column, kPainted[tool_]) && changed(std::move(next));
}

Rect LevelEditor_SC::gridOnScreen() const {
    const RectTransform* g = grid.get();
    if (!g) return {};
    // On an overlay canvas the corners are screen pixels.
    const auto corners = g->worldCorners();
    Vec2 lo{corners[0].x, corners[0].y}, hi = lo;
    for (const Vec3& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return {lo, hi - lo};
}

std::vector<FocusItem> LevelEditor_SC::FocusItems() {
    std::vector<FocusItem> items;
    if (!open()) return items;
    const Rect r = gridOnScreen();
    const Vec2 cell{r.size.x / LevelDraft::kColumns, r.size.y / LevelDraft::kRows};
    for (int i = 0; i < LevelDraft::kCells; ++i) {
        const int row = i / LevelDraft::kColumns, column = i % LevelDraft::kColumns;
        items.push_back({i, {{r.min.x + cell.x * static_cast<float>(column), r.max().y - cell.y * static_cast<float>(row + 1)}, cell}});
    }
    return items;
}

const Graphic* LevelEditor_SC::FocusSurface() const {
    const RectTransform* g = grid.get();
    return g ? g->object().GetComponent<Graphic>() : nullptr;
}

void LevelEditor_SC::FocusChoose(int cell) { paint(cell / LevelDraft::kColumns, cell % LevelDraft::kColumns); }

void LevelEditor_SC::show() {
    if (!history_) return;
    const LevelDraft& now = history_->now();
    const int look = now.look();
    if (RectTransform* g = grid.get()) {
        const auto cells = g->transform().children();
        for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(LevelDraft::kCells); ++i) {
            const LevelDraft::Cell cell = now.at(static_cast<int>(i) / LevelDraft::kColumns, static_cast<int>(i) % LevelDraft::kColumns);
            if (Image* tile = cells[i]->object().GetComponent<Image>())
                tile->setSprite(OfLook(cell == LevelDraft::Cell::Block ? blocks : tiles, look));
            Transform* thing = cells[i]->child(0);
            if (!thing) continue;
            const bool shown = cell == LevelDraft::Cell::Penguin || cell == LevelDraft::Cell::Goal;
            if (thing->object().activeSelf() != shown) thing->object().SetActive(shown);
            if (Image* img = thing->object().GetComponent<Image>(); img && shown)
                img->setSprite(OfLook(cell == LevelDraft::Cell::Penguin ? penguins : goals, look));
        }
    }
    if (Image* f = frame.get()) f->setSprite(OfLook(frames, look));
    if (Image* b = backdrop.get()) b->setSprite(OfLook(backdrops, look));
    const std::vector<Sprite*>* toolLooks[] = {&blocks, &penguins, &goals, &tiles};
    for (size_t i = 0; i < toolIcons.size() && i < std::size(toolLooks); ++i)
        if (Image* icon = toolIcons[i].get()) icon->setSprite(OfLook(*toolLooks[i], look));
    for (size_t i = 0; i < toolMarks.size(); ++i)
        if (Object* m = toolMarks[i].get(); m && m->activeSelf() != (static_cast<int>(i) == tool_))
            m->SetActive(static_cast<int>(i) == tool_);
    for (size_t i = 0; i < lookMarks.size(); ++i)
        if (Object* m = lookMarks[i].get(); m && m->activeSelf() != (static_cast<int>(i) + 1 == look))
            m->SetActive(static_cast<int>(i) + 1 == look);
    const auto& kinds = LevelDraft::Kinds();
    const bool full = static_cast<int>(now.panel().size()) >= LevelDraft::kPanelMost;
    for (size_t k = 0; k < kinds.size(); ++k) {
        const int n = now.Count(kinds[k]);
        if (k < kindIcons.size())
            if (Image* icon = kindIcons[k].get()) {
                icon->setSprite(IconOf(kinds[k], look));
                // A kind the full panel cannot take more of, and none of it in: faded.
                icon->setColor({1, 1, 1, n == 0 && full ? 0.45f : 1});
                // The count and the minus show on a kind the level has.
                for (Transform* badge : icon->object().transform().children())
                    if (badge->object().activeSelf() != (n > 0)) badge->object().SetActive(n > 0);
            }
        if (k < kindCounts.size()) Say(kindCounts[k], std::to_string(n));
    }
    // TRANSLATORS: the editor's count of the level's panel; %1$d blocks of at most %2$d.
    Say(blocksCount, Translation::Fill(tr("Blocks: %1$d of %2$d"),
                                       {std::to_string(now.panel().size()), std::to_string(LevelDraft::kPanelMost)}));
    // TRANSLATORS: the editor's heading; %1$d is the number of the player's level.
    Say(title, Translation::Fill(tr("My level %1$d"), {std::to_string(mine_ + 1)}));
    if (Button* b = undoButton.get()) b->setInteractable(history_->canUndo());
    if (Button* b = redoButton.get()) b->setInteractable(history_->canRedo());
    if (Button* b = tryButton.get()) b->setInteractable(now.penguin() && now.goal());
    PlayerLevels::Judge(now);
    showVerdict();
}

void LevelEditor_SC::showVerdict() {
    if (!history_) return;
    const LevelDraft& now = history_->now();
    const LevelVerdict* known = PlayerLevels::KnownVerdict(now);
    const bool searching = !known && PlayerLevels::Judging(now);
    if (Object* s = spinner.get(); s && s->activeSelf() != searching) s->SetActive(searching);
    std::string words;
    if (known) {
        for (const std::string& line : known->Lines()) words += (words.empty() ? "" : "\n") + line;
        if (wonLast_) words += "\n" + tr("You won your level!");
    } else {
        // No search beside this game (the browser's): the level is only played.
        words = searching ? tr("Looking for a win...") : tr("Not searched");
    }
    Say(verdict, words);
    if (Button* b = shareButton.get()) b->setInteractable(known && known->winnable());
}
