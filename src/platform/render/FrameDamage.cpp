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
        // Something came or went: what matches at both ends stays, the rest in between changed.
        movement = std::numeric_limits<float>::infinity();
        size_t shorter = std::min(last_.size(), next.size()), head = 0, tail = 0;
        while (head < shorter && last_[head].sameAs(next[head])) ++head;
        while (tail < shorter - head && last_[last_.size() - 1 - tail].sameAs(next[next.size() - 1 - tail])) ++tail;
        for (size_t i = head; i < last_.size() - tail && !whole; ++i) add(last_[i]);
        for (size_t i = head; i < next.size() - tail && !whole; ++i) add(next[i]);
    }
    if (whole) return Damage::Whole(width, height);
    Reduce(rects, kMostRects);
    return {std::move(rects), movement, {}};
}

}  // namespace engine
