#include "platform/render/FrameDamage.h"

namespace engine {

long Damage::area() const {
    long sum = 0;
    for (const PixelRect& r : rects) sum += r.area();
    return sum;
}

namespace {

// Each scissored rectangle costs a pass over the frame's steps: two are one where the
// rectangle round both adds less than this share of their own pixels (and a little row).
constexpr double kMergeSlack = 0.25;
constexpr long kMergePixels = 4096;

// How well two steps of two frames pair: 2 the same, 1 the same sort of step, 0 not at all.
int Pairing(const DrawNote& a, const DrawNote& b) { return a.sameAs(b) ? 2 : a.sameKindAs(b) ? 1 : 0; }

long Growth(const PixelRect& a, const PixelRect& b) { return a.united(b).area() - a.area() - b.area(); }

void Add(std::vector<PixelRect>& rects, PixelRect r) {
    if (r.empty()) return;
    // Swallow every rectangle close enough, growing, until none is.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size(); ++i) {
            const long own = r.area() + rects[i].area();
            if (r.intersects(rects[i]) || Growth(r, rects[i]) <= long(kMergeSlack * double(own)) + kMergePixels) {
                r = r.united(rects[i]);
                rects.erase(rects.begin() + long(i));
                merged = true;
                break;
            }
        }
    }
    rects.push_back(r);
}

// Down to `most` rectangles, joining the two whose joint rectangle grows least.
void Reduce(std::vector<PixelRect>& rects, size_t most) {
    while (rects.size() > most) {
        size_t bi = 0, bj = 1;
        long best = Growth(rects[0], rects[1]);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (long g = Growth(rects[i], rects[j]); g < best) best = g, bi = i, bj = j;
        PixelRect joined = rects[bi].united(rects[bj]);
        rects.erase(rects.begin() + long(bj));
        rects.erase(rects.begin() + long(bi));
        Add(rects, joined);
    }
}

}  // namespace

Damage FrameDamage::update(std::vector<DrawNote> next, int width, int height) {
    Damage changed = compare(next, width, height);
    last_ = std::move(next);
    width_ = width;
    height_ = height;
    return changed;
}

void FrameDamage::drewPart(std::vector<DrawNote> next, const std::vector<PixelRect>& drawn, int width, int height) {
    if (last_.size() != next.size() || width != width_ || height != height_) return (void)update(std::move(next), width, height);
    const PixelRect screen = PixelRect::Of(width, height);
    for (size_t i = 0; i < next.size(); ++i) {
        if (last_[i].sameAs(next[i])) continue;
        PixelRect change = last_[i].rect.united(next[i].rect).clippedTo(screen);
        bool shown = change.empty();
        for (const PixelRect& d : drawn) shown = shown || change.clippedTo(d) == change;
        if (shown) last_[i] = std::move(next[i]);
    }
}

Damage FrameDamage::compare(const std::vector<DrawNote>& next, int width, int height) const {
    const PixelRect screen = PixelRect::Of(width, height);
    bool whole = last_.empty() || width != width_ || height != height_;
    std::vector<PixelRect> rects;
    float movement = 0;
    auto add = [&](const DrawNote& n) {
        if (n.changesEverything()) whole = true;
        else Add(rects, n.rect.clippedTo(screen));
    };
    if (!whole && last_.size() == next.size()) {
        // The same steps: each that differs counts where it was and where it is, as one
        // rectangle, so that its change lies in one of the rectangles.
        std::vector<std::pair<PixelRect, float>> moves;
        for (size_t i = 0; i < next.size() && !whole; ++i)
            if (!last_[i].sameAs(next[i])) {
                if (last_[i].changesEverything() || next[i].changesEverything()) whole = true;
                PixelRect change = last_[i].rect.united(next[i].rect).clippedTo(screen);
                Add(rects, change);
                moves.emplace_back(change, next[i].movedFrom(last_[i]));
                movement = std::max(movement, moves.back().second);
            }
        if (whole) return Damage::Whole(width, height);
        Reduce(rects, kMostRects);
        std::vector<float> moved(rects.size(), 0.0f);
        for (const auto& [change, by] : moves)
            for (size_t k = 0; k < rects.size(); ++k)
                if (!change.empty() && change.clippedTo(rects[k]) == change) moved[k] = std::max(moved[k], by);
        return {std::move(rects), movement, std::move(moved)};
    } else if (!whole) {
        // Something came or went (a particle's life ended, a picture came): the steps are
        // paired in order by what they draw, and a step without a pair came or went. So a
        // change here and a step gone there leave every step between them undamaged (the
        // grid between the breathing penguin and the win effect's sparks).
        movement = std::numeric_limits<float>::infinity();
        // Where the step after either pairs, the other step came or went (the closer pair
        // wins); where neither does, the two steps count as one replaced.
        size_t i = 0, j = 0;
        while ((i < last_.size() || j < next.size()) && !whole) {
            if (i == last_.size()) {
                add(next[j++]);
                continue;
            }
            if (j == next.size()) {
                add(last_[i++]);
                continue;
            }
            if (last_[i].sameKindAs(next[j])) {
                if (!last_[i].sameAs(next[j])) add(last_[i]), add(next[j]);
                ++i, ++j;
                continue;
            }
            const int came = j + 1 < next.size() ? Pairing(next[j + 1], last_[i]) : 0;
            const int gone = i + 1 < last_.size() ? Pairing(last_[i + 1], next[j]) : 0;
            if (came > gone || (came == gone && came > 0 && !next[j].changesEverything())) {
                add(next[j++]);
            } else if (gone > 0) {
                add(last_[i++]);
            } else {
                add(last_[i++]);
                add(next[j++]);
            }
        }
    }
    if (whole) return Damage::Whole(width, height);
    Reduce(rects, kMostRects);
    return {std::move(rects), movement, {}};
}

}  // namespace engine
