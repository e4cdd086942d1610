// Buttons pressed by the pointer through the event system, their bound operations with
// arguments, and the faults of bound operations in scene data.
#include "UiWorld.h"
#include "platform/ui/UiRaycaster.h"
#include <gtest/gtest.h>

using namespace engine;

namespace {

// The defaults give an interactable button with nothing over it. buttonScene compares cover with
// the listed texts exactly, and any other text adds no cover, so a new kind of cover needs its own
// branch there.
struct SceneOptions {
    bool interactable = true;
    std::string cover;  // "", "sibling", "sibling, not a target", "canvas above"
};

// A 200 x 100 button in the middle of a 1280 x 720 overlay canvas (540..740 x 310..410),
// with a label child, bound to Receiver's Toggle(true) and Pick(7), and while closed to
// Pick(0).
std::string buttonScene(const SceneOptions& o) {
    // This fragment starts with a comma because it is spliced in straight after the Play object,
    // inside the canvas's children. That makes the cover a later sibling of the button, and
    // anchors 0 to 1 with size 0 stretch it over the whole canvas.
    std::string cover;
    if (o.cover == "sibling" || o.cover == "sibling, not a target")
        cover = R"(, {"name": "Cover", "components": [
              {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              {"type": "Image", "color": [0, 0, 0, 0.5], "raycastTarget": )" +
                std::string(o.cover == "sibling" ? "true" : "false") + "}]}";
    // This one is spliced in after the Canvas object is closed, so the popup is a root object with
    // a canvas of its own at sorting order 5. Its 600 x 400 panel covers 340..940 x 160..560,
    // which takes in the whole button.
    std::string above;
    if (o.cover == "canvas above")
        above = R"(, {"name": "Popup", "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "RectTransform"}],
          "children": [{"name": "Panel", "components": [
              {"type": "RectTransform", "size": [600, 400]}, {"type": "Image"}]}]})";
    // The two onClick entries stand in the order the tests expect in the log. The locked operation
    // reuses Pick with 0 instead of 7, so the log tells which of the two lists ran. The label
    // stretches over the whole button, so a pointer on the button is on the label too.
    return R"({"name": "Menu", "objects": [
      {"name": "Receiver", "components": [{"type": "Clicker"}]},
      {"name": "Events", "components": [{"type": "UiEventSystem"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
       "children": [
         {"name": "Play", "components": [
            {"type": "RectTransform", "size": [200, 100]},
            {"type": "Image", "color": "#3080ff"},
            {"type": "Button", "interactable": )" + std::string(o.interactable ? "true" : "false") + R"(,
             "onClick": [
               {"target": "Receiver", "component": "Clicker", "operation": "Toggle", "arg": true},
               {"target": "Receiver", "component": "Clicker", "operation": "Pick", "arg": 7}],
             "onLockedClick": [{"target": "Receiver", "component": "Clicker", "operation": "Pick", "arg": 0}]}],
          "children": [{"name": "Label", "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
             {"type": "Text", "text": "Play"}]}]})" + cover + "]}" + above + "]}";
}

using K = InputEvent::Kind;
// The middle number is fixed at 0 here; cases that need a different one write the event out in
// full, as the finger cases with 3 do.
InputEvent ev(K kind, Vec2 p) { return {kind, 0, p}; }

}  // namespace

// Each case plays its events frame by frame and then compares the whole log of operations, so a
// missing call, a second call or a changed order all fail. An empty want means that no operation
// may run.
TEST(Button, PressedByADownAndAnUpOnIt) {
    // The first point is the exact centre of the button, the second is still inside 540..740 x
    // 310..410, and the third is outside it on both axes.
    const Vec2 on{640, 360}, label{620, 365}, off{100, 100};
    const std::vector<std::string> pressed = {"Receiver.Toggle(true)", "Receiver.Pick(7)"};
    struct Case {
        const char* name;
        SceneOptions scene;
        bool mouseOnly;
        // The outer list holds frames and the inner one the events queued before that frame. An
        // empty inner list is a frame without input, which is how a touch is held for a while.
        std::vector<std::vector<InputEvent>> frames;
        std::vector<std::string> want;
    };
    // What counts is where the pointer goes down and where it comes up: leaving the button and
    // coming back still presses it, while a press begun elsewhere does not, even when it ends on
    // the button. The locked operations follow the same rule.
    const Case cases[] = {
        {"touch down and up on it", {}, false, {{ev(K::TouchDown, on)}, {ev(K::TouchUp, on)}}, pressed},
        {"on its label", {}, false, {{ev(K::TouchDown, label)}, {ev(K::TouchUp, label)}}, pressed},
        {"held a while", {}, false, {{ev(K::TouchDown, on)}, {}, {}, {ev(K::TouchUp, on)}}, pressed},
        {"down on it, up elsewhere", {}, false,
         {{ev(K::TouchDown, on)}, {ev(K::TouchMove, off)}, {ev(K::TouchUp, off)}}, {}},
        {"down elsewhere, up on it", {}, false,
         {{ev(K::TouchDown, off)}, {ev(K::TouchMove, on)}, {ev(K::TouchUp, on)}}, {}},
        {"down on it, away and back", {}, false,
         {{ev(K::TouchDown, on)}, {ev(K::TouchMove, off)}, {ev(K::TouchMove, on)}, {ev(K::TouchUp, on)}}, pressed},
        {"not interactable: only its locked operations", {.interactable = false, .cover = ""}, false,
         {{ev(K::TouchDown, on)}, {ev(K::TouchUp, on)}}, {"Receiver.Pick(0)"}},
        {"not interactable, released elsewhere", {.interactable = false, .cover = ""}, false,
         {{ev(K::TouchDown, on)}, {ev(K::TouchMove, off)}, {ev(K::TouchUp, off)}}, {}},
        {"a panel over it", {.cover = "sibling"}, false, {{ev(K::TouchDown, on)}, {ev(K::TouchUp, on)}}, {}},
        {"a panel over it that takes no pointer", {.cover = "sibling, not a target"}, false,
         {{ev(K::TouchDown, on)}, {ev(K::TouchUp, on)}}, pressed},
        {"a panel on a canvas above", {.cover = "canvas above"}, false, {{ev(K::TouchDown, on)}, {ev(K::TouchUp, on)}}, {}},
        {"the mouse standing for a touch", {}, false, {{ev(K::MouseDown, on)}, {ev(K::MouseUp, on)}}, pressed},
        {"the mouse alone", {}, true, {{ev(K::MouseDown, on)}, {ev(K::MouseUp, on)}}, pressed},
        {"the mouse alone, clicked in one frame", {}, true, {{ev(K::MouseDown, on), ev(K::MouseUp, on)}}, pressed},
        {"the mouse alone, released elsewhere", {}, true, {{ev(K::MouseDown, on)}, {ev(K::MouseUp, off)}}, {}},
    };
    for (const Case& c : cases) {
        // The world is built anew for each case, so the button's state and its cover come from
        // this case alone.
        UiWorld w({{"scenes/Menu.json", buttonScene(c.scene)}});
        ASSERT_TRUE(w.load()) << c.name;
        // The message after << is evaluated only when the assertion fails, so errors[0] is not
        // read from an empty list.
        ASSERT_TRUE(w.errors.empty()) << c.name << ": " << w.errors[0];
        // The setting is static and would outlive the case, so it is written every time and not
        // only for the mouse-only ones.
        Input::SetMouseStandsForTouch(!c.mouseOnly);
        // One frame passes without input, so the first event meets a scene that has already run a
        // frame.
        w.frame();
        for (auto& events : c.frames) {
            // All events of one inner list are queued before a single frame runs. The click in one
            // frame depends on this: its down and up arrive together and must still count as a
            // press.
            for (auto& e : events) Input::Queue(e);
            w.frame();
        }
        // A further frame without input brings out an operation that runs late or is repeated
        // after the release.
        w.frame();
        EXPECT_EQ(Clicks(), c.want) << c.name;
    }
}

TEST(Button, HeldAndDisabledTintsShowOnItsImage) {
    UiWorld w({{"scenes/Menu.json", buttonScene({})}});
    ASSERT_TRUE(w.load());
    auto* image = w.get<Image>("Canvas/Play");
    auto* button = w.get<Button>("Canvas/Play");
    EXPECT_EQ(button->targetGraphic(), image) << "the image on the button's own object by default";
    w.frame();
    Input::Queue(ev(K::TouchDown, {640, 360}));
    w.frame();
    // The tint is compared exactly after a single frame, so a tint that faded in over several
    // frames would fail here. The same holds for the return to white below.
    EXPECT_EQ(image->tint(), (Color{0.78f, 0.78f, 0.78f, 1}));
    Input::Queue(ev(K::TouchUp, {640, 360}));
    w.frame();
    EXPECT_EQ(image->tint(), (Color{1, 1, 1, 1}));
    button->setInteractable(false);
    // No frame runs after setInteractable, so the disabled look has to reach the image within the
    // call itself.
    EXPECT_EQ(image->drawnColor().a, 0.5f);
}

// The button answers the pointer: a mouse over it hovers it (a cooler tint, a little
// larger), a finger or the mouse's button held on it presses it (darker, a little
// smaller); a finger lifted leaves nothing hovered, and every state goes back to the
// button's own size exactly.
TEST(Button, HoverAndPressStatesAnswerThePointer) {
    struct Case {
        const char* name;
        std::vector<std::vector<InputEvent>> frames;
        bool hovered, held;
    };
    const Vec2 on{640, 360}, off{100, 100};
    const Case cases[] = {
        {"a mouse over it", {{ev(K::MouseMove, on)}}, true, false},
        {"a mouse beside it", {{ev(K::MouseMove, off)}}, false, false},
        {"a mouse over it, then away", {{ev(K::MouseMove, on)}, {ev(K::MouseMove, off)}}, false, false},
        {"the mouse's button held on it", {{ev(K::MouseMove, on)}, {ev(K::MouseDown, on)}}, true, true},
        {"the mouse's button let go on it", {{ev(K::MouseMove, on)}, {ev(K::MouseDown, on)}, {ev(K::MouseUp, on)}}, true, false},
        {"a finger on it", {{{K::TouchDown, 3, on}}}, false, true},
        {"a finger lifted from it", {{{K::TouchDown, 3, on}}, {{K::TouchUp, 3, on}}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiWorld w({{"scenes/Menu.json", buttonScene({})}});
        ASSERT_TRUE(w.load());
        auto* image = w.get<Image>("Canvas/Play");
        auto* button = w.get<Button>("Canvas/Play");
        Transform& t = button->object().transform();
        const Vec3 own = t.localScale();
        w.frame();
        for (auto& frame : c.frames) {
            for (auto& e : frame) Input::Queue(e);
            w.frame();
        }
        EXPECT_EQ(button->hovered(), c.hovered);
        EXPECT_EQ(button->held(), c.held);
        Color tint = image->tint();
        if (c.held) {
            EXPECT_EQ(tint, (Color{0.78f, 0.78f, 0.78f, 1}));
            EXPECT_LT(t.localScale().x, own.x);
        } else if (c.hovered) {
            EXPECT_GT(tint.b, tint.r) << "the cooler hover tint";
            EXPECT_GT(t.localScale().x, own.x);
        } else {
            EXPECT_EQ(tint, (Color{1, 1, 1, 1}));
            EXPECT_EQ(t.localScale(), own) << "its own size again";
        }
    }
}

TEST(Button, PressedThroughTheCameraOnAWorldSpaceCanvas) {
    // A 2 x 1 button at world (3, -1) on a world-space canvas; an orthographic camera
    // 5 units high each way, centred on (4, -2), looking along +z.
    std::string scene = R"({"name": "Game", "objects": [
      {"name": "Receiver", "components": [{"type": "Clicker"}]},
      {"name": "Events", "components": [{"type": "UiEventSystem"}]},
      {"name": "Panel", "position": [3, -1, 0], "components": [
         {"type": "Canvas", "renderMode": "WorldSpace"}, {"type": "RectTransform", "size": [6, 4]}],
       "children": [{"name": "Hint", "components": [
         {"type": "RectTransform", "size": [2, 1]}, {"type": "Image"},
         {"type": "Button", "onClick": [{"target": "Receiver", "component": "Clicker", "operation": "Tap"}]}]}]}]})";
    UiWorld w({{"scenes/Game.json", scene}});
    ASSERT_TRUE(w.load());
    CameraParams camera;
    camera.orthoSize = 5;
    camera.position = {4, -2, -10};
    // The lambda holds its own copy of the camera, so later changes to the local variable would
    // not reach it. The source is static too, and setting it to null further down keeps this
    // camera out of later tests.
    UiCamera::SetMainCameraSource([camera] { return std::optional<CameraParams>(camera); });
    Vec2 screen = UiCamera::ScreenSize();
    // The button covers x 2..4 and y -1.5..-0.5. The point p is inside it, while miss is 0.2
    // beyond its right edge but still on the 6 x 4 panel.
    Vec3 p = CameraMath::WorldToScreenPoint(camera, screen, {3.4f, -0.8f, 0});
    Vec3 miss = CameraMath::WorldToScreenPoint(camera, screen, {4.2f, -1, 0});
    w.frame();
    // The miss goes first and the log is read only after both, so a single Tap shows that the miss
    // did nothing and the hit pressed once.
    for (Vec3 at : {miss, p}) {
        Input::Queue(ev(K::TouchDown, {at.x, at.y}));
        w.frame();
        Input::Queue(ev(K::TouchUp, {at.x, at.y}));
        w.frame();
    }
    EXPECT_EQ(Clicks(), std::vector<std::string>{"Receiver.Tap"});

    // Without a camera the world-space canvas takes no pointer.
    UiCamera::SetMainCameraSource(nullptr);
    // This is the same point that has just pressed the button. The log still holds that Tap, so a
    // count of 1 means nothing was added.
    Input::Queue(ev(K::TouchDown, {p.x, p.y}));
    w.frame();
    Input::Queue(ev(K::TouchUp, {p.x, p.y}));
    w.frame();
    EXPECT_EQ(Clicks().size(), 1u);
}

TEST(Button, FaultsOfABoundOperationAreErrorsNamingTheFileAndObject) {
    struct Case {
        const char* name;
        // This is a whole JSON object, put as it stands into the button's onClick list.
        std::string binding;
        std::string wantInError;
    };
    // Each binding breaks one thing and keeps the rest valid, so that one error is expected and
    // its cause is plain. For example, the target Canvas does exist but carries no Clicker.
    const Case cases[] = {
        {"no such operation", R"({"target": "Receiver", "component": "Clicker", "operation": "Jump"})", "Clicker has no operation \"Jump\""},
        {"no such component type", R"({"target": "Receiver", "component": "Nobody", "operation": "Tap"})", "unknown component type \"Nobody\""},
        {"wrong kind of argument", R"({"target": "Receiver", "component": "Clicker", "operation": "Toggle", "arg": 3})", "Clicker.Toggle takes true or false"},
        {"argument to an operation without one", R"({"target": "Receiver", "component": "Clicker", "operation": "Tap", "arg": 1})", "Clicker.Tap takes no argument"},
        {"target without the component", R"({"target": "Canvas", "component": "Clicker", "operation": "Tap"})", "has no Clicker"},
        {"dangling target", R"({"target": "Nowhere", "component": "Clicker", "operation": "Tap"})", "nothing matches the reference \"Nowhere\""},
    };
    for (const Case& c : cases) {
        std::string scene = R"({"name": "Menu", "objects": [
          {"name": "Receiver", "components": [{"type": "Clicker"}]},
          {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectTransform"}],
           "children": [{"name": "Quit", "components": [
             {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "onClick": [)" + c.binding + "]}]}]}]}";
        UiWorld w({{"scenes/Menu.json", scene}});
        // The scene is neither loaded nor pressed here: the faults must be found by checking the
        // data alone.
        w.scenes.ValidateData();
        // This is an assertion and not an expectation because the next line reads errors[0]. It
        // also demands that one fault is reported once.
        ASSERT_EQ(w.errors.size(), 1u) << c.name;
        const std::string& e = w.errors[0];
        EXPECT_NE(e.find("scenes/Menu.json"), std::string::npos) << c.name << ": " << e;
        EXPECT_NE(e.find("Canvas/Quit"), std::string::npos) << c.name << ": " << e;
        EXPECT_NE(e.find("onClick"), std::string::npos) << c.name << ": " << e;
        EXPECT_NE(e.find(c.wantInError), std::string::npos) << c.name << ": " << e;
    }
}

// On a phone a button takes a press within a fingertip of its middle, however small it is
// drawn; a graphic that takes the pointer where it is drawn over that reach still wins.
TEST(Button, ReachesAFingertipAroundItsMiddle) {
    // The button spans 540..740 x 310..410; a reach of 300 widens it to 490..790 x 210..510.
    struct Case {
        const char* name;
        SceneOptions scene;
        Vec2 point;
        bool pressed;
    };
    const Case cases[] = {
        {"on it", {}, {640, 360}, true},
        {"beside it, inside the reach", {}, {780, 360}, true},
        {"above it, inside the reach", {}, {640, 500}, true},
        {"past the reach", {}, {800, 360}, false},
        {"a panel over it takes the press", {.cover = "sibling"}, {780, 360}, false},
        {"a panel on a canvas above", {.cover = "canvas above"}, {640, 360}, false},
    };
    for (const Case& c : cases) {
        UiWorld w({{"scenes/Menu.json", buttonScene(c.scene)}});
        ASSERT_TRUE(w.load()) << c.name;
        w.frame();
        Button* b = UiRaycaster::ButtonWithin(c.point, {1280, 720}, nullptr, 300);
        EXPECT_EQ(b != nullptr, c.pressed) << c.name;
        if (b) {
            EXPECT_EQ(b, w.get<Button>("Canvas/Play")) << c.name;
        }
    }
}
