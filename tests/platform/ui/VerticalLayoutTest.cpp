// Children stacked from the top of their panel in sibling order.
#include "UiWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/VerticalLayout.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

const char* kScene = R"({"name": "Game", "objects": [
  {"name": "Panel", "position": [9.5, -2.5, 0], "components": [
     {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [3, 6]},
     {"type": "VerticalLayout", "padding": 0.25, "spacing": 0.5}],
   "children": [
     {"name": "Small", "components": [{"type": "RectTransform", "size": [1, 1]}]},
     {"name": "Tall", "components": [{"type": "RectTransform", "size": [2, 2], "pivot": [0.25, 0.25]}]},
     {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "size": [1, 1]}]},
     {"name": "Last", "components": [{"type": "RectTransform", "size": [1, 0.5], "pivot": [0, 1]}]}]}]})";
const char* kIcon = R"({"name": "Icon", "components": [{"type": "RectTransform", "size": [1, 1]}]})";

void expectAt(UiWorld& w, const std::string& path, Vec2 want, const std::string& when) {
    Object* o = w.find(path);
    ASSERT_NE(o, nullptr) << path;
    Vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, want.x, 1e-4f) << path << " " << when;
    EXPECT_NEAR(p.y, want.y, 1e-4f) << path << " " << when;
}

}  // namespace

TEST(VerticalLayout, StacksChildrenFromTheTopInSiblingOrder) {
    RegisterUiTestTypes();
    TypeRegistry::Register<VerticalLayout>("VerticalLayout");
    UiWorld w({{"scenes/Game.json", kScene}, {"templates/Icon.json", kIcon}});
    ASSERT_TRUE(w.load());
    w.frame();
    // The panel's top edge is at y 0.5; world positions are the children's pivots.
    struct Case { const char* path; Vec2 at; };
    const Case loaded[] = {
        {"Panel/Small", {9.5f, 0.5f - 0.25f - 0.5f}},           // top 0.25 below the edge
        {"Panel/Tall", {9.5f - 0.5f, 0.5f - 1.75f - 1.5f}},     // below Small and a spacing
        {"Panel/Hidden", {9.5f, 0.5f - 4.25f - 0.5f}},          // keeps its place while hidden
        {"Panel/Last", {9.5f - 0.5f, 0.5f - 5.75f}},
    };
    for (const Case& c : loaded) expectAt(w, c.path, c.at, "as loaded");

    // A child put first moves the others down at once.
    w.find("Panel/Last")->transform().SetAsFirstSibling();
    expectAt(w, "Panel/Last", {9.0f, 0.25f}, "put first");
    expectAt(w, "Panel/Small", {9.5f, 0.5f - 1.25f - 0.5f}, "after Last went first");

    // A copy made under the panel is placed by the next frame, at the end.
    Object* copy = w.scenes.Instantiate(Assets::Get<Template>("Icon"), &w.find("Panel")->transform());
    ASSERT_NE(copy, nullptr);
    w.frame();
    expectAt(w, "Panel/Icon", {9.5f, 0.5f - 6.75f - 0.5f}, "a new copy");
    EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}
