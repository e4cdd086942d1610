#include "platform/ui/UiFocus.h"
#include "platform/base/Time.h"
#include "platform/render/CameraMath.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/UiDrawOrder.h"
#include "platform/ui/UiRaycaster.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace engine {
namespace {

FocusSource* SourceOf(const Ref<Component>& c) { return dynamic_cast<FocusSource*>(c.get()); }

// The rectangle on the screen of an interface rectangle, drawn by an overlay canvas
// (its world space is the screen's pixels) or through the camera.
std::optional<Rect> ScreenRect(const RectTransform& rt, bool overlay, const CameraParams* camera, Vec2 screen) {
    auto corners = rt.worldCorners();
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec3 c : corners) {
        if (!overlay) {
            if (!camera) return std::nullopt;
            c = CameraMath::WorldToScreenPoint(*camera, screen, c);
        }
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return Rect{lo, hi - lo};
}

bool OnScreen(Vec2 p, Vec2 screen) { return p.x >= 0 && p.y >= 0 && p.x <= screen.x && p.y <= screen.y; }

// Reading order: rows from the top (centres within a third of the smaller height are one
// row), then from the left.
bool ReadsBefore(const UiFocus::Target& a, const UiFocus::Target& b) {
    float rowGap = std::min(a.screen.size.y, b.screen.size.y) / 3;
    float ay = a.screen.center().y, by = b.screen.center().y;
    if (std::abs(ay - by) > rowGap) return ay > by;
    return a.screen.center().x < b.screen.center().x;
}

}  // namespace

void UiFocus::SetScanPace(float seconds) { shared().scanPace = seconds > 0 ? seconds : 0; }

void UiFocus::AddSource(Component& source) {
    if (!dynamic_cast<FocusSource*>(&source)) return;
    for (auto& s : sources_)
        if (s.get() == &source) return;
    sources_.emplace_back(&source);
}

void UiFocus::OnEnable() {
    if (!shared().current) shared().current = this;
}

void UiFocus::OnDisable() {
    if (shared().current == this) {
        shared().current = nullptr;
        FocusRing::Hide();
    }
}

void UiFocus::OnDestroy() { OnDisable(); }

std::vector<UiFocus::Target> UiFocus::Targets() const {
    std::vector<Target> out;
    const Vec2 screen = UiCamera::ScreenSize();
    bool exclusive = false;
    for (const Ref<Component>& s : sources_) {
        FocusSource* src = SourceOf(s);
        if (!src || !s->isActiveAndEnabled()) continue;
        if (src->FocusExclusive()) {
            out.clear();
            exclusive = true;
        }
        for (const FocusItem& item : src->FocusItems()) {
            // Under a card or a picture over the screen the pointer could not reach it either.
            const Graphic* top = UiRaycaster::TopmostAt(item.screen.center(), screen, nullptr);
            if (!top || top == src->FocusSurface()) out.push_back({nullptr, s, item.id, item.screen});
        }
        if (exclusive) return out;
    }
    auto camera = UiCamera::Main();
    const CameraParams* cam = camera ? &*camera : nullptr;
    std::vector<Target> buttons;
    std::set<const Button*> seen;
    for (Canvas* c : UiDrawOrder::Canvases()) {
        bool overlay = c->renderMode() == CanvasRenderMode::Overlay;
        for (Graphic* g : UiDrawOrder::GraphicsOf(*c)) {
            Button* b = UiRaycaster::ButtonFor(g);
            if (!b || !b->focusable() || !seen.insert(b).second) continue;
            RectTransform* rt = b->object().GetComponent<RectTransform>();
            if (!rt) continue;
            std::optional<Rect> r = ScreenRect(*rt, overlay, cam, screen);
            if (!r || !OnScreen(r->center(), screen)) continue;
            // Out of reach under a card or a panel: the pointer could not press it either.
            if (UiRaycaster::ButtonFor(UiRaycaster::TopmostAt(r->center(), screen, cam)) != b) continue;
            buttons.push_back({b, nullptr, 0, *r});
        }
    }
    std::stable_sort(buttons.begin(), buttons.end(), ReadsBefore);
    out.insert(out.end(), buttons.begin(), buttons.end());
    return out;
}

void UiFocus::FocusOn(Component& source, int id) {
    auto targets = Targets();
    for (const Target& t : targets)
        if (t.source.get() == &source && t.id == id) {
            moveTo(t);
            return;
        }
}

void UiFocus::moveTo(const Target& t) {
    bool changed = !focus_ || !(*focus_ == t);
    focus_ = t;
    ringShown_ = true;
    scanClock_ = 0;
    if (changed)
        if (FocusSource* s = SourceOf(t.source)) s->FocusReached(t.id);
}

// Where the first key puts the focus: a source's first item, else the largest button
// (a screen's main action is its largest: play, the world's picture).
const UiFocus::Target& UiFocus::initial(const std::vector<Target>& targets) {
    if (targets.front().source) return targets.front();
    const Target* best = &targets.front();
    for (const Target& t : targets)
        if (t.screen.size.x * t.screen.size.y > best->screen.size.x * best->screen.size.y * 1.01f) best = &t;
    return *best;
}

void UiFocus::step(const std::vector<Target>& targets, int by) {
    if (targets.empty()) return;
    auto at = focus_ ? std::find(targets.begin(), targets.end(), *focus_) : targets.end();
    if (at == targets.end()) {
        moveTo(scanning() ? targets.front() : initial(targets));
        return;
    }
    long n = static_cast<long>(targets.size());
    long i = ((at - targets.begin()) + by % n + n) % n;
    moveTo(targets[static_cast<size_t>(i)]);
}

// The nearest target whose centre lies that way, its distance across the way counting
// double, so that a move goes along a row or a column before it jumps to another.
void UiFocus::arrow(const std::vector<Target>& targets, Vec2 d) {
    auto at = focus_ ? std::find(targets.begin(), targets.end(), *focus_) : targets.end();
    if (at == targets.end()) {
        if (!targets.empty()) moveTo(initial(targets));
        return;
    }
    Vec2 from = at->screen.center();
    const Target* best = nullptr;
    float bestScore = 0;
    for (const Target& t : targets) {
        Vec2 v = t.screen.center() - from;
        float along = v.x * d.x + v.y * d.y, across = std::abs(v.x * d.y - v.y * d.x);
        if (along <= 1) continue;
        float score = along + 2 * across;
        if (!best || score < bestScore) best = &t, bestScore = score;
    }
    if (best) moveTo(*best);
}

void UiFocus::choose() {
    if (!focus_) return;
    Target t = *focus_;
    if (FocusSource* s = SourceOf(t.source)) s->FocusChoose(t.id);
    else if (Button* b = t.button.get()) {
        if (b->interactable()) b->Press();
        else b->PressLocked();
    }
}

void UiFocus::key(Key k, const std::vector<Target>& targets) {
    const bool mineKnown = focus_ && focus_->source;
    for (const Ref<Component>& s : sources_) {
        FocusSource* src = SourceOf(s);
        if (!src || !s->isActiveAndEnabled()) continue;
        std::optional<int> mine;
        if (mineKnown && focus_->source.get() == s.get()) mine = focus_->id;
        if (src->FocusKey(k, mine, focus_.has_value())) {
            Input::TakeKeyDown(k);
            return;
        }
    }
    bool shift = Input::GetKey(Key::Shift);
    switch (k) {
        case Key::Tab: step(targets, shift ? -1 : 1); break;
        case Key::Left: arrow(targets, {-1, 0}); break;
        case Key::Right: arrow(targets, {1, 0}); break;
        case Key::Up: arrow(targets, {0, 1}); break;
        case Key::Down: arrow(targets, {0, -1}); break;
        case Key::Return:
        case Key::Space:
            if (focus_) choose();
            else step(targets, 1);
            break;
        default: return;
    }
    Input::TakeKeyDown(k);
}

void UiFocus::scan(const std::vector<Target>& targets) {
    ringShown_ = true;
    if (Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Return)) {
        Input::TakeKeyDown(Key::Space);
        Input::TakeKeyDown(Key::Return);
        scanClock_ = 0;
        if (focus_) choose();
        return;
    }
    // Real seconds: a slowed or sped-up game keeps the pace the player set.
    scanClock_ += Time::unscaledDeltaTime();
    if (scanClock_ + 1e-6 >= shared().scanPace) step(targets, 1);
}

// The pointer went down, and not as the keys' own finger (which goes down on what the keys
// pick up).
bool UiFocus::pointerTookOver() {
    const bool keysFinger = Input::touchCount() > 0 && Input::GetTouch(0).fingerId == Input::kKeyFinger;
    return Input::GetMouseButtonDown(0) && !keysFinger;
}

void UiFocus::Update() {
    if (!shared().current) shared().current = this;
    if (shared().current != this) return;
    Input::SetPointerIsSwitch(scanning());
    // With nothing focused, no scan and no key this frame, nothing below reads the targets:
    // a game played by touch (and every headless search) skips gathering them, which casts
    // and hit-tests every graphic.
    if (!focus_ && !scanning() && !Input::AnyKeyDown()) {
        if (pointerTookOver()) ringShown_ = false;
        FocusRing::Hide();
        return;
    }
    std::vector<Target> targets = Targets();
    // What had the focus has gone (a panel closed, a carried piece let go): the first of what is
    // left takes it, so the keys and the scan go on from there.
    if (focus_ && std::find(targets.begin(), targets.end(), *focus_) == targets.end()) {
        focus_.reset();
        if ((ringShown_ || scanning()) && !targets.empty()) moveTo(scanning() ? targets.front() : initial(targets));
    } else if (focus_) {
        for (const Target& t : targets)
            if (t == *focus_) focus_->screen = t.screen;  // it slides with its panel
    }
    if (scanning()) {
        if (!focus_ && !targets.empty()) moveTo(targets.front());
        scan(targets);
    } else {
        if (pointerTookOver()) ringShown_ = false;
        for (Key k : {Key::Tab, Key::Left, Key::Right, Key::Up, Key::Down, Key::Return, Key::Space, Key::Escape, Key::Question,
                      Key::F1})
            if (Input::GetKeyDown(k)) key(k, targets);
        // The letters and the pad's shoulders go to the sources too (shortcuts of a board).
        for (int k = static_cast<int>(Key::A); k < static_cast<int>(Key::Count); ++k)
            if (Input::GetKeyDown(static_cast<Key>(k))) key(static_cast<Key>(k), targets);
    }
    if (focus_ && ringShown_) FocusRing::Show(focus_->screen);
    else FocusRing::Hide();
}

}  // namespace engine
