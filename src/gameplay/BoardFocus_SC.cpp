#include "gameplay/BoardFocus_SC.h"
#include "gameplay/Player_SC.h"
#include "level/PlayerItemImage_CS.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeIndex.h"
#include "platform/ui/UiFocus.h"
#include <algorithm>

using namespace engine;

namespace {
constexpr Vec2 kCellHalf{0.5f, 0.5f}, kPenguinHalf{0.55f, 0.6f};
using Kind = InputEvent::Kind;
}  // namespace

void BoardFocus_SC::Describe(Fields<BoardFocus_SC>&) {}

// The level builder makes the penguin on the scene's first frame.
Object* BoardFocus_SC::penguinObject() {
    if (!penguin) {
        auto players = SceneManager::current().FindObjectsOfType<Player_SC>();
        if (!players.empty()) penguin = &players.front()->object();
    }
    return penguin.get();
}

void BoardFocus_SC::Start() {
    if (UiFocus* focus = UiFocus::current()) focus->AddSource(*this);
    else Log::Error(object().path() + ": BoardFocus_SC: no UiFocus in the scene; the level cannot be played by keys");
}

bool BoardFocus_SC::runStarted() const {
    Object* o = const_cast<BoardFocus_SC*>(this)->penguinObject();
    Player_SC* p = o ? o->GetComponent<Player_SC>() : nullptr;
    return !p || p->Started();
}

std::vector<PlayerItemImage_CS*> BoardFocus_SC::FreeIcons() const {
    std::vector<PlayerItemImage_CS*> icons;
    static TypeIndex<PlayerItemImage_CS> s_icons;  // asked every frame, by the focus's walk
    for (PlayerItemImage_CS* i : s_icons.find())
        if (i->isActiveAndEnabled() && i->assigned() && i->canMove()) icons.push_back(i);
    // The panel's reading order: rows from the top, each from the left.
    std::stable_sort(icons.begin(), icons.end(), [](PlayerItemImage_CS* a, PlayerItemImage_CS* b) {
        Vec3 pa = a->transform().position(), pb = b->transform().position();
        if (std::abs(pa.y - pb.y) > 0.25f) return pa.y > pb.y;
        return pa.x < pb.x;
    });
    return icons;
}

Rect BoardFocus_SC::screenOf(Vec3 centre, Vec2 half) const {
    Camera* camera = Camera::main();
    if (!camera) return {};
    Vec3 lo = camera->WorldToScreenPoint({centre.x - half.x, centre.y - half.y, centre.z});
    Vec3 hi = camera->WorldToScreenPoint({centre.x + half.x, centre.y + half.y, centre.z});
    return {{std::min(lo.x, hi.x), std::min(lo.y, hi.y)}, {std::abs(hi.x - lo.x), std::abs(hi.y - lo.y)}};
}

std::vector<FocusItem> BoardFocus_SC::FocusItems() {
    std::vector<FocusItem> items;
    if (holding_) {
        // A column is ringed from the row the block is let go at down to the floor: where it
        // may fall (the block itself is drawn nearer the eye, over the cell it is above).
        const float middle = float(row_ + kBottomRow) / 2, half = float(row_ - kBottomRow) / 2 + kCellHalf.y;
        for (int c = 0; c < kColumns; ++c) items.push_back({kFirstColumn + c, screenOf({float(c), middle, 0}, {kCellHalf.x, half})});
        if (UiFocus::scanning()) items.push_back({kPutBack, screenOf(iconAt_, {0.7f, 0.7f})});
        return items;
    }
    if (runStarted()) return items;
    std::vector<PlayerItemImage_CS*> icons = FreeIcons();
    for (size_t i = 0; i < icons.size(); ++i) {
        Vec3 at = icons[i]->transform().position();
        items.push_back({static_cast<int>(i), screenOf(at, {0.7f, 0.7f})});
    }
    if (Object* p = penguinObject()) items.push_back({kPenguin, screenOf(p->transform().position(), kPenguinHalf)});
    return items;
}

void BoardFocus_SC::FocusReached(int id) {
    if (!holding_) return;
    if (id >= kFirstColumn && id - kFirstColumn != column_) {  // the scan came to another column
        column_ = id - kFirstColumn;
        finger(int(Kind::TouchMove), cell());
    } else if (id == kPutBack) {
        finger(int(Kind::TouchMove), iconAt_);
    }
}

void BoardFocus_SC::FocusChoose(int id) {
    if (holding_) {
        if (id == kPutBack) putBack();
        else drop();
        return;
    }
    if (id == kPenguin) {
        run();
        return;
    }
    std::vector<PlayerItemImage_CS*> icons = FreeIcons();
    if (id >= 0 && static_cast<size_t>(id) < icons.size()) take(*icons[static_cast<size_t>(id)]);
}

bool BoardFocus_SC::FocusKey(Key key, std::optional<int> mine, bool anyFocus) {
    if (holding_) {
        UiFocus* focus = UiFocus::current();
        switch (key) {
            case Key::Left:
            case Key::Right:
                // The block moves even while a picture passes over the board and the ring
                // cannot show there: the keys never leave it somewhere else than it says.
                column_ = std::clamp(column_ + (key == Key::Left ? -1 : 1), 0, kColumns - 1);
                finger(int(Kind::TouchMove), cell());
                if (focus) focus->FocusOn(*this, kFirstColumn + column_);
                return true;
            case Key::Up:
            case Key::Down:
                row_ = std::clamp(row_ + (key == Key::Up ? 1 : -1), kBottomRow, kTopRow);
                finger(int(Kind::TouchMove), cell());
                return true;
            case Key::Escape: putBack(); return true;
            case Key::Return: drop(); return true;
            case Key::Space:
            case Key::Tab: return true;  // a held block is dropped or put back first
            default: return false;
        }
    }
    // Space is the run's key in a level, never a button's: a second Space during the run
    // must not press the button the focus went to (home, restart).
    if (key == Key::Space) {
        if (!runStarted()) run();
        return true;
    }
    if (runStarted()) return false;
    if ((key == Key::Left || key == Key::Right) && (mine || !anyFocus)) {
        std::vector<FocusItem> items = FocusItems();
        if (items.empty()) return false;
        long at = 0;
        if (mine)
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].id == *mine) at = static_cast<long>(i) + (key == Key::Left ? -1 : 1);
        at = std::clamp(at, 0L, static_cast<long>(items.size()) - 1);
        if (UiFocus* focus = UiFocus::current()) focus->FocusOn(*this, items[static_cast<size_t>(at)].id);
        return true;
    }
    return false;
}

void BoardFocus_SC::take(PlayerItemImage_CS& icon) {
    holding_ = true;
    iconAt_ = icon.transform().position();
    row_ = kTopRow;
    finger(int(Kind::TouchDown), iconAt_);
    finger(int(Kind::TouchMove), cell());
    if (UiFocus* focus = UiFocus::current()) focus->FocusOn(*this, kFirstColumn + column_);
}

void BoardFocus_SC::drop() {
    holding_ = false;
    finger(int(Kind::TouchUp), cell());
}

// Over the panel a let-go block goes home, as under a finger.
void BoardFocus_SC::putBack() {
    holding_ = false;
    finger(int(Kind::TouchMove), iconAt_);
    finger(int(Kind::TouchUp), iconAt_);
}

// A tap on the penguin, as a finger's.
void BoardFocus_SC::run() {
    Object* p = penguinObject();
    if (!p) return;
    Vec3 at = p->transform().position();
    finger(int(Kind::TouchDown), at);
    finger(int(Kind::TouchUp), at);
}

void BoardFocus_SC::finger(int kind, Vec3 world) { pending_.push_back({kind, world}); }

void BoardFocus_SC::Update() {
    if (pending_.empty()) return;
    FingerEvent e = pending_.front();
    pending_.erase(pending_.begin());
    Camera* camera = Camera::main();
    if (!camera) return;
    Vec3 p = camera->WorldToScreenPoint(e.world);
    Input::Queue({static_cast<Kind>(e.kind), Input::kKeyFinger, {p.x, p.y}});
}
