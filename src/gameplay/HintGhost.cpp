#include "gameplay/HintGhost.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include <algorithm>
#include <cmath>
#include <vector>

using namespace engine;

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, counter-clockwise (every player block's face is convex).
std::vector<Vec2> Hull(std::vector<Vec2> p) {
    std::sort(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    p.erase(std::unique(p.begin(), p.end(), [](Vec2 a, Vec2 b) { return Length(a - b) < 1e-4f; }), p.end());
    if (p.size() < 3) return p;
    std::vector<Vec2> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], p[i]) <= 1e-6f) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && Cross(h[k - 2], h[k - 1], p[i]) <= 1e-6f) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

}  // namespace

Mesh HintGhost::Outline(Object& block, float width) {
    std::vector<Vec2> points;
    if (auto* filter = block.GetComponent<MeshFilter>(); filter && filter->mesh()) {
        const Quat turn = block.transform().rotation();
        const Vec3 scale = block.transform().localScale();
        for (const Vertex& v : filter->mesh()->vertices()) {
            const Vec3 p = turn * (v.position * scale);
            points.push_back({p.x, p.y});
        }
    }
    const std::vector<Vec2> hull = Hull(std::move(points));
    const size_t n = hull.size();
    if (n < 3) return {};
    // Each corner moved inwards so that both its edges run `width` inside the face's.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    auto inward = [&](size_t i) {
        const Vec2 e = hull[(i + 1) % n] - hull[i];
        return Vec2{-e.y, e.x} * (1 / Length(e));
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = inward((i + n - 1) % n), after = inward(i);
        const Vec2 inner = hull[i] + (before + after) * (width / (1 + before.x * after.x + before.y * after.y));
        for (Vec2 p : {hull[i], inner}) vertices.push_back({{p.x, p.y, kFront}, {0, 0, -1}, {}, {1, 1, 1, 1}});
    }
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = (i + 1) % std::uint32_t(n);
        const std::uint32_t outerI = 2 * i, innerI = 2 * i + 1, outerJ = 2 * j, innerJ = 2 * j + 1;
        indices.insert(indices.end(), {outerI, outerJ, innerJ, outerI, innerJ, innerI});
    }
    return Mesh(std::move(vertices), std::move(indices));
}

Object* HintGhost::Make(const Mesh& outline, Vec3 rest, Color colour, const Texture* bulb) {
    Object* g = SceneManager::current().CreateObject("HintGhost");
    g->AddComponent<MeshFilter>()->setMesh(const_cast<Mesh*>(&outline));
    Material* look = g->AddComponent<MeshRenderer>()->material();
    look->color = colour;
    look->lit = false;
    g->transform().setPosition(rest);
    if (bulb) {
        // In the middle of the outline's box, a little in front of it.
        const Vec3 middle = outline.bounds().center();
        Object* b = SceneManager::current().CreateObject("HintBulb");
        b->transform().setParent(&g->transform());
        b->transform().setLocalPosition({middle.x, middle.y, kFront - 0.02f});
        auto* sprite = b->AddComponent<SpriteRenderer>();
        sprite->setSprite(bulb);
        sprite->setSize({0.55f, 0.55f});
    }
    return g;
}
