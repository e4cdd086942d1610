// Children placed in the cells of a grid in sibling order.
#include "UiWorld.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/GridLayout.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A panel 3.4 x 7 centred at (10, -2.5) with its pivot at the bottom left: two columns of
// 1.5 x 1.4 cells 0.2 apart, the first row 0.25 below the top edge (y 1). Cell centres:
// x 9.15 and 10.85; y 0.05, -1.55, -3.15.
const char* kScene = R"({"name": "Game", "objects": [
  {"name": "Panel", "position": [8.3, -6, 0], "components": [
     {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [3.4, 7], "pivot": [0, 0]},
     {"type": "GridLayout", "cellSize": [1.5, 1.4], "spacing": [0.2, 0.2], "columns": 2, "padding": 0.25}],
   "children": [
     {"name": "A", "components": [{"type": "RectTransform", "size": [1, 1]}]},
     {"name": "B", "components": [{"type": "RectTransform", "size": [1.2, 1.2], "pivot": [0, 0]}]},
     {"name": "Hidden", "active": false, "components": [{"type": "RectTransform", "size": [1, 1]}]},
     {"name": "D", "components": [{"type": "RectTransform", "size": [1, 0.5], "pivot": [1, 1]}]}]}]})";
const char* kIcon = R"({"name": "Icon", "components": [{"type": "RectTransform", "size": [1, 1]}]})";

// Where a child's pivot lands when its centre is on the cell centre.
Vec2 pivotAt(Vec2 cell, Vec2 size, Vec2 pivot) { return cell + (pivot - Vec2{0.5f, 0.5f}) * size; }

void expectAt(UiWorld& w, const std::string& path, Vec2 want, const std::string& when) {
    Object* o = w.find(path);
    ASSERT_NE(o, nullptr) << path;
    Vec3 p = o->transform().position();
    EXPECT_NEAR(p.x, want.x, 1e-4f) << path << " " << when;
    EXPECT_NEAR(p.y, want.y, 1e-4f) << path << " " << when;
}

}  // namespace

TEST(GridLayout, PlacesChildrenInCellsInSiblingOrder) {
    RegisterUiTestTypes();
    TypeRegistry::Register<GridLayout>("GridLayout");
    UiWorld w({{"scenes/Game.json", kScene}, {"templates/Icon.json", kIcon}});
    ASSERT_TRUE(w.load());
    w.frame();
    const Vec2 left0{9.15f, 0.05f}, right0{10.85f, 0.05f}, left1{9.15f, -1.55f}, right1{10.85f, -1.55f}, left2{9.15f, -3.15f};
    struct Case { const char* path; Vec2 at; };
    const Case loaded[] = {
        {"Panel/A", left0},
        {"Panel/B", pivotAt(right0, {1.2f, 1.2f}, {0, 0})},
        {"Panel/Hidden", left1},  // keeps its cell while hidden
        {"Panel/D", pivotAt(right1, {1, 0.5f}, {1, 1})},
    };
    for (const Case& c : loaded) expectAt(w, c.path, c.at, "as loaded");

    // A child put first moves the others on at once.
    w.find("Panel/D")->transform().SetAsFirstSibling();
    expectAt(w, "Panel/D", pivotAt(left0, {1, 0.5f}, {1, 1}), "put first");
    expectAt(w, "Panel/A", right0, "after D went first");
    expectAt(w, "Panel/B", pivotAt(left1, {1.2f, 1.2f}, {0, 0}), "after D went first");

    // A copy made under the panel gets the next free cell by the next frame.
    ASSERT_NE(w.scenes.Instantiate(Assets::Get<Template>("Icon"), &w.find("Panel")->transform()), nullptr);
    w.frame();
    expectAt(w, "Panel/Icon", left2, "a new copy");

    // One column centres the cells across the panel.
    w.find("Panel")->GetComponent<GridLayout>()->setColumns(1);
    expectAt(w, "Panel/D", pivotAt({10, 0.05f}, {1, 0.5f}, {1, 1}), "one column");
    expectAt(w, "Panel/Icon", {10, 0.05f - 4 * 1.6f}, "one column");
    EXPECT_TRUE(w.errors.empty()) << w.errors.front();
}
