// The anchor-pivot layout of interface rectangles, their world corners and the depth-axis
// hit test.
#include "UiWorld.h"
#include "platform/scene/Template.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}
void expectNear(Vec3 got, Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-3f) << what;
}

// Without a parent the rectangle becomes a root. No canvas is added, so these tests exercise the
// layout on its own.
RectTransform* makeRect(UiWorld& w, const std::string& name, RectTransform* parent = nullptr) {
    Object* o = w.scenes.CreateObject(name, parent ? &parent->transform() : nullptr);
    return o->AddComponent<RectTransform>();
}

// The size is a size delta: it is added to the span between the anchors, so with stretched anchors
// a negative value leaves a margin. The position is the anchored position.
struct Placement {
    Vec2 anchorMin, anchorMax, pivot, position, size;
};
// The position is set last because it is measured from the anchors and the pivot, so it has to be
// written once those are final.
void place(RectTransform& r, const Placement& p) {
    r.setAnchors(p.anchorMin, p.anchorMax);
    r.setPivot(p.pivot);
    r.setSizeDelta(p.size);
    r.setAnchoredPosition(p.position);
}

}  // namespace

TEST(RectLayout, ChildPlacedFromItsParentByAnchorsAndPivot) {
    struct Case {
        const char* name;
        Vec2 parentPivot;
        Placement child;
        // wantLocal is the child's pivot measured from the parent's pivot, not from a corner of
        // the parent. wantSize is the anchor span times the parent's size, plus the size delta.
        Vec2 wantLocal, wantSize;
    };
    // The parent is 400 x 300.
    const Case cases[] = {
        {"point anchor in the middle", {0.5f, 0.5f}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}}, {10, 20}, {100, 50}},
        {"bottom left corner", {0.5f, 0.5f}, {{0, 0}, {0, 0}, {0, 0}, {5, 5}, {100, 50}}, {-195, -145}, {100, 50}},
        {"top right, pivot top right", {0.5f, 0.5f}, {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, {190, 140}, {100, 50}},
        {"stretched both ways with margins", {0.5f, 0.5f}, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}}, {0, 0}, {380, 260}},
        {"top bar stretched across", {0.5f, 0.5f}, {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}}, {0, 145}, {400, 40}},
        {"stretched, pivot in its corner", {0.5f, 0.5f}, {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}, {-200, -150}, {400, 300}},
        {"parent's pivot in its corner", {0, 0}, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}}, {200, 150}, {10, 10}},
        {"middle half stretched, size added", {0.5f, 0.5f}, {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 60}}, {0, 0}, {210, 60}},
        {"stretched, pivot on the right", {0.5f, 0.5f}, {{0.25f, 0}, {0.75f, 1}, {1, 0.5f}, {3, 0}, {0, 0}}, {103, 0}, {200, 300}},
    };
    for (const Case& c : cases) {
        UiWorld w;
        RectTransform* parent = makeRect(w, "Parent");
        parent->setPivot(c.parentPivot);
        parent->setSizeDelta({400, 300});
        RectTransform* child = makeRect(w, "Child", parent);
        place(*child, c.child);
        Vec3 local = child->transform().localPosition();
        expectNear({local.x, local.y}, c.wantLocal, c.name);
        expectNear(child->size(), c.wantSize, c.name);
        // The rect is measured from the child's own pivot, so its minimum is minus pivot times
        // size: a 100 x 50 child with its pivot at the top right starts at (-100, -50).
        expectNear(child->rect().min, c.child.pivot * c.wantSize * -1.0f, c.name);
        // The anchored position must read back as it was set, whatever local position the layout
        // worked out from it.
        expectNear(child->anchoredPosition(), c.child.position, c.name);
    }
}

TEST(RectLayout, WorldCornersFollowNestingScaleAndRotation) {
    struct Case {
        const char* name;
        Vec3 childScale;
        float childTurnDegrees;  // about the screen normal
        std::array<Vec3, 4> wantChildCorners;
        Vec3 wantGrandchild;
    };
    // Root 400 x 300 at (100, 50); the child hangs from its top right corner by its own
    // bottom left (100 x 50); the grandchild fills the child.
    const Case cases[] = {
        {"plain", {1, 1, 1}, 0, {{{300, 200, 0}, {400, 200, 0}, {400, 250, 0}, {300, 250, 0}}}, {350, 225, 0}},
        {"scaled twice", {2, 2, 1}, 0, {{{300, 200, 0}, {500, 200, 0}, {500, 300, 0}, {300, 300, 0}}}, {400, 250, 0}},
        {"turned a quarter", {1, 1, 1}, 90, {{{300, 200, 0}, {300, 300, 0}, {250, 300, 0}, {250, 200, 0}}}, {275, 250, 0}},
    };
    for (const Case& c : cases) {
        UiWorld w;
        RectTransform* root = makeRect(w, "Root");
        root->transform().setPosition({100, 50, 0});
        root->setSizeDelta({400, 300});
        RectTransform* child = makeRect(w, "Child", root);
        place(*child, {{1, 1}, {1, 1}, {0, 0}, {0, 0}, {100, 50}});
        child->transform().setLocalScale(c.childScale);
        child->transform().setLocalRotation(Quat::euler(0, 0, c.childTurnDegrees));
        RectTransform* grandchild = makeRect(w, "Grandchild", child);
        place(*grandchild, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});

        auto corners = child->worldCorners();
        // The corners run from the bottom left through the bottom right in the rectangle's own
        // frame. They keep that order when it turns, so corner 0 of the turned child is still its
        // pivot and not its lowest left point on screen.
        for (int i = 0; i < 4; ++i) expectNear(corners[i], c.wantChildCorners[i], std::string(c.name) + " corner " + std::to_string(i));
        expectNear(grandchild->transform().position(), c.wantGrandchild, c.name);
        // The size is in the rectangle's own units, so it stays 100 x 50 even where the scale
        // doubles it in the world.
        expectNear(grandchild->size(), {100, 50}, c.name);
        expectNear(root->anchoredPosition(), {100, 50}, std::string(c.name) + ": a root reads its place as its anchored position");
    }
}

TEST(RectLayout, ChangesLayOutTheSubtreeAtOnce) {
    UiWorld w;
    RectTransform* root = makeRect(w, "Root");
    root->setSizeDelta({400, 300});
    RectTransform* panel = makeRect(w, "Panel", root);
    place(*panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}});
    RectTransform* half = makeRect(w, "Half", panel);
    place(*half, {{0, 0}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 0}});

    // No frame runs anywhere in this test: each setter must lay out everything below it before it
    // returns. The panel becomes 600 - 20 by 300 - 20, and its left half 290 wide, starting at x
    // -290.
    root->setSizeDelta({600, 300});
    expectNear(panel->size(), {580, 280}, "stretched child follows its parent's size");
    expectNear(half->size(), {290, 280}, "and so does its own child");
    expectNear(half->transform().position(), {-290, -140, 0}, "grandchild's pivot");

    // A pivot change with point anchors keeps the anchored position: the rectangle slides.
    RectTransform* picture = makeRect(w, "Picture", root);
    place(*picture, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}});
    picture->setPivot({0, 0.5f});
    expectNear(picture->anchoredPosition(), {0, 0}, "pivot change");
    // With the pivot on the left edge the picture covers x 0..100 instead of -50..50.
    expectNear(picture->worldCorners()[0], {0, -25, 0}, "the picture now starts at the anchor");
    picture->setAnchoredPosition({30, 0});
    expectNear(picture->worldCorners()[0], {30, -25, 0}, "anchored position moves it");

    // Moving the object by its Transform updates the anchored position to match.
    picture->transform().setPosition({-50, 10, 0});
    // The root is at the origin and the anchors are at its centre, so here the world position and
    // the anchored position are the same numbers.
    expectNear(picture->anchoredPosition(), {-50, 10}, "moved by its Transform");
    // Resizing the root forces a new layout but leaves its centre in place. If the move had not
    // been written back to the anchored position, the picture would jump back to (30, 0).
    root->setSizeDelta({200, 100});
    expectNear(picture->transform().position(), {-50, 10, 0}, "and stays there on the next layout");

    // Moving under another parent keeps the anchored position (local placement kept).
    RectTransform* other = makeRect(w, "Other");
    other->setPivot({0, 0});
    other->setSizeDelta({50, 50});
    // False keeps the local placement instead of the world one. The new parent has its pivot in
    // its corner, so its centre is at (25, 25), and the anchored position (-50, 10) counts from
    // there.
    picture->transform().setParent(&other->transform(), false);
    expectNear(picture->transform().position(), {25 - 50, 25 + 10, 0}, "laid out from the new parent");
}

TEST(RectLayout, DepthRayHitTest) {
    struct Case {
        const char* name;
        Vec3 position;
        Vec2 pivot;
        Vec3 rotation;  // Euler degrees
        Vec3 scale;
        // The point gives only x and y; the ray through it runs along the depth axis.
        Vec2 point;
        bool hit;
    };
    // A 2 x 1 rectangle in world units.
    const Case cases[] = {
        {"centre", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {5, -2}, true},
        {"near a corner inside", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {5.9f, -1.6f}, true},
        {"just right of it", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {6.01f, -2}, false},
        {"just above it", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {5, -1.49f}, false},
        {"on the lower left edge", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {4, -2.5f}, true},
        {"on the upper right edge", {5, -2, 0}, {0.5f, 0.5f}, {}, {1, 1, 1}, {6, -1.5f}, false},
        {"pivot in the corner, inside", {5, -2, 0}, {0, 0}, {}, {1, 1, 1}, {6.5f, -1.2f}, true},
        {"pivot in the corner, left of it", {5, -2, 0}, {0, 0}, {}, {1, 1, 1}, {4.5f, -2}, false},
        {"turned a quarter, inside", {5, -2, 0}, {0.5f, 0.5f}, {0, 0, 90}, {1, 1, 1}, {5, -2.8f}, true},
        {"turned a quarter, outside", {5, -2, 0}, {0.5f, 0.5f}, {0, 0, 90}, {1, 1, 1}, {5.8f, -2}, false},
        {"scaled twice", {5, -2, 0}, {0.5f, 0.5f}, {}, {2, 2, 1}, {6.5f, -1.2f}, true},
        {"squashed to nothing", {5, -2, 0}, {0.5f, 0.5f}, {}, {0, 1, 1}, {5, -2}, false},
        {"deeper than the grid", {5, -2, 5}, {0.5f, 0.5f}, {}, {1, 1, 1}, {5, -2}, true},
        {"behind the ray's start", {5, -2, -150}, {0.5f, 0.5f}, {}, {1, 1, 1}, {5, -2}, false},
        {"seen edge-on", {5, -2, 0}, {0.5f, 0.5f}, {0, 90, 0}, {1, 1, 1}, {5, -2}, false},
        {"tilted back, centre", {5, -2, 0}, {0.5f, 0.5f}, {40, 0, 0}, {1, 1, 1}, {5, -2}, true},
        {"tilted back, beyond its shortened height", {5, -2, 0}, {0.5f, 0.5f}, {60, 0, 0}, {1, 1, 1}, {5, -1.7f}, false},
    };
    for (const Case& c : cases) {
        UiWorld w;
        // The rectangle has neither parent nor canvas, so the hit test depends on its transform,
        // size and pivot alone.
        RectTransform* r = makeRect(w, "Icon");
        r->setPivot(c.pivot);
        r->setSizeDelta({2, 1});
        r->transform().setPosition(c.position);
        r->transform().setRotation(Quat::euler(c.rotation));
        r->transform().setLocalScale(c.scale);
        EXPECT_EQ(r->HitByDepthRay(c.point), c.hit) << c.name;
    }
}

TEST(RectLayout, TemplateCopiedUnderAPanelIsLaidOutFromIt) {
    // A world-space panel 4 x 6 units with its pivot at (9, -1); an icon template hangs
    // from the panel's top edge, 0.5 below it.
    const char* scene = R"({"name": "Game", "objects": [
      {"name": "Panel", "position": [9, -1, 0], "components": [
         {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [4, 6]}]}]})";
    const char* icon = R"({"name": "Icon", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
       "anchoredPosition": [0, -0.5], "size": [1, 2]},
      {"type": "Image"}]})";
    UiWorld w({{"scenes/Game.json", scene}, {"templates/Icon.json", icon}});
    ASSERT_TRUE(w.load());
    Object* panel = w.find("Panel");
    Object* copy = w.scenes.Instantiate(Assets::Get<Template>("Icon"), &panel->transform());
    ASSERT_NE(copy, nullptr);
    // Moving the copy within its siblings must not disturb its place. No frame is run either, so
    // the copy has to be laid out as soon as it is made.
    copy->transform().SetAsFirstSibling();
    expectNear(copy->transform().position(), {9, 1.5f, 0}, "the icon's pivot: panel top (2) less 0.5");
    auto* r = copy->GetComponent<RectTransform>();
    // The icon is 1 x 2 and hangs from y 1.5, so it covers x 8.5..9.5 and y -0.5..1.5: y 0 is
    // inside and y -1 is below it, though still on the panel.
    EXPECT_TRUE(r->HitByDepthRay({9.4f, 0}));
    EXPECT_FALSE(r->HitByDepthRay({9.4f, -1}));
    EXPECT_TRUE(w.errors.empty());
}
