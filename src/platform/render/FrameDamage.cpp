#include "platform/render/FrameDamage.h"

namespace engine {

PixelRect FrameDamage::update(std::vector<DrawNote> next, int width, int height) {
    PixelRect changed = compare(next, width, height);
    last_ = std::move(next);
    width_ = width;
    height_ = height;
    return changed;
}

PixelRect FrameDamage::compare(const std::vector<DrawNote>& next, int width, int height) const {
    const PixelRect screen = PixelRect::Of(width, height);
    bool whole = last_.empty() || width != width_ || height != height_;
    PixelRect damage;
    auto add = [&](const DrawNote& n) {
        if (n.changesEverything()) whole = true;
        damage = damage.united(n.rect);
    };
    if (!whole && last_.size() == next.size()) {
        // The same steps: each that differs counts where it was and where it is.
        for (size_t i = 0; i < next.size() && !whole; ++i)
            if (!last_[i].sameAs(next[i])) {
                add(last_[i]);
                add(next[i]);
            }
    } else if (!whole) {
        // Something came or went: what matches at both ends stays, the rest in between changed.
        size_t shorter = std::min(last_.size(), next.size()), head = 0, tail = 0;
        while (head < shorter && last_[head].sameAs(next[head])) ++head;
        while (tail < shorter - head && last_[last_.size() - 1 - tail].sameAs(next[next.size() - 1 - tail])) ++tail;
        for (size_t i = head; i < last_.size() - tail && !whole; ++i) add(last_[i]);
        for (size_t i = head; i < next.size() - tail && !whole; ++i) add(next[i]);
    }
    return whole ? screen : damage.clippedTo(screen);
}

}  // namespace engine
