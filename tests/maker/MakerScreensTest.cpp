// The maker's screens, played by a finger through the real input path: a level made in the
// editor (a tap, a drag across cells, undo and redo, the panel, the look) is saved as the
// level text at every edit, its verdict arrives from the search beside the game while the
// frames go on, "Try it" plays it in the game scene and wins it without touching the
// progress, the editor comes back, and the level is in My levels after a restart. My
// levels asks before it deletes, and turns its pages of nine.
#include "level/TriedLevel.h"
#include "maker/LevelEditor_SC.h"
#include "maker/MyLevelsScreen_SC.h"
#include "platform/base/Files.h"
#include "platform/input/Input.h"
#include "platform/scene/Assets.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/ItemPlayer_SC.h"
#include "progress/LevelRecords.h"
#include "progress/MyLevels.h"
#include "progress/SaveSystem_SC.h"
#include "ui/LevelLabel_SC.h"
#include "support/TestWorld.h"
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

using namespace engine;

namespace {

// The verdict is searched on a thread of its own, at the machine's pace, not the frames':
// frames go on (a little apart, as a window's would) until it is in or `most` seconds of the
// wall clock have passed.
bool UntilSearched(TestWorld& w, const std::function<bool()>& found, double most) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(most);
    while (w.running() && std::chrono::steady_clock::now() < end) {
        if (found()) return true;
        w.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return found();
}

const std::string kEditor = "Canvas/PanelEditor/Board/", kMine = "Canvas/PanelMyLevels/";

Object* At(const std::string& path) {
    for (const auto& o : SceneManager::current().objects())
        if (o->alive() && o->path() == path) return o.get();
    return nullptr;
}

bool Shown(const std::string& path) {
    Object* o = At(path);
    return o && o->activeInHierarchy();
}

std::string Words(const std::string& path) {
    Object* o = At(path);
    Text* t = o ? o->GetComponent<Text>() : nullptr;
    return t ? t->text() : "<no text at " + path + ">";
}

// The middle of an interface object on the screen, in pixels.
Vec2 Centre(const std::string& path) {
    Object* o = At(path);
    RectTransform* r = o ? o->GetComponent<RectTransform>() : nullptr;
    if (!r) {
        ADD_FAILURE() << "nothing to touch at " << path;
        return {};
    }
    const auto c = r->worldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void Touch(InputEvent::Kind kind, Vec2 p) { Input::Queue({kind, 0, p}); }

void Press(TestWorld& w, Key k) {
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
    w.frames(2);
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
    w.frames(2);
}

void Tap(TestWorld& w, Vec2 p) {
    Touch(InputEvent::Kind::TouchDown, p);
    w.frames(2);
    Touch(InputEvent::Kind::TouchUp, p);
    w.frames(2);
}

void TapOn(TestWorld& w, const std::string& path) {
    ASSERT_TRUE(Shown(path)) << path;
    Tap(w, Centre(path));
}

void Drag(TestWorld& w, Vec2 from, Vec2 to, int steps) {
    Touch(InputEvent::Kind::TouchDown, from);
    w.frames(2);
    for (int i = 1; i <= steps; ++i) {
        Touch(InputEvent::Kind::TouchMove, from + (to - from) * (float(i) / float(steps)));
        w.frames(2);
    }
    Touch(InputEvent::Kind::TouchUp, to);
    w.frames(2);
}

Vec2 Cell(int row, int column) { return Centre(kEditor + "Grid/Cell" + std::to_string(row * 8 + column)); }

Vec2 OnScreen(Vec3 world) {
    const Vec3 p = Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

std::string SavedText(const std::string& data) { return Files::ReadText(data + "/MyLevels.txt").value_or("<no file>"); }

// The level the finger makes: a second floor with a gap at column 4, the penguin on its
// second cell, the goal at the far right, one square in the panel, world 3's look.
constexpr const char* kFloor = "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,CubeBase\n";
const std::string kMade = std::string(",,,,,,,\n,,,,,,,\n,,,,,,,\n") +
                          ",Penguin,,,,,,ItemPlayer\n"
                          "CubeBase,CubeBase,CubeBase,CubeBase,,CubeBase,CubeBase,CubeBase\n" +
                          kFloor + "#3,P_Square,\n";

}  // namespace

TEST(MakerScreens, ALevelMadeByTouchIsSavedJudgedTriedWonAndKeptAfterARestart) {
    const std::string data = TestWorld::TempDir("maker");
    {
        TestWorld w({.dataDir = data});
        ASSERT_TRUE(w.started());
        w.frames(2);
        TapOn(w, "Canvas/PanelHome/ButtonMake");
        EXPECT_TRUE(Shown("Canvas/PanelMyLevels"));
        EXPECT_FALSE(Shown("Canvas/PanelHome"));
        TapOn(w, kMine + "Card/Actions/ButtonNew");
        LevelEditor_SC* editor = w.get<LevelEditor_SC>();
        ASSERT_TRUE(editor && editor->open());
        EXPECT_EQ(SavedText(data), LevelDraft::New().Text()) << "a new level is saved at once";

        // A drag paints every cell it crosses: a floor over the floor, then a gap in it.
        TapOn(w, kEditor + "Palette/ToolBlock");
        Drag(w, Cell(4, 0), Cell(4, 7), 14);
        EXPECT_EQ(SavedText(data), ",,,,,,,\n,,,,,,,\n,,,,,,,\n,,,,,,,\n" + std::string(kFloor) + kFloor + "#1,\n");
        TapOn(w, kEditor + "Palette/ToolEraser");
        Tap(w, Cell(4, 4));
        TapOn(w, kEditor + "Palette/ToolPenguin");
        Tap(w, Cell(3, 0));
        Tap(w, Cell(3, 1));  // the one penguin moves
        TapOn(w, kEditor + "Palette/ToolGoal");
        Tap(w, Cell(3, 7));
        TapOn(w, kEditor + "Kinds/P_Square");
        const std::string beforeLook = SavedText(data);
        TapOn(w, kEditor + "Kinds/P_Rectangle");
        EXPECT_EQ(Words(kEditor + "Kinds/P_Rectangle/Count/Words"), "1");
        TapOn(w, kEditor + "Kinds/P_Rectangle/Minus");
        EXPECT_FALSE(Shown(kEditor + "Kinds/P_Rectangle/Count")) << "none left, no count";
        TapOn(w, kEditor + "Looks/Look3");
        const std::string made = SavedText(data);
        EXPECT_EQ(made, kMade);

        // Undo takes the edits back one by one, redo brings them again; the file follows.
        for (int i = 0; i < 3; ++i) TapOn(w, kEditor + "ButtonUndo");
        EXPECT_EQ(SavedText(data), beforeLook);
        for (int i = 0; i < 3; ++i) TapOn(w, kEditor + "ButtonRedo");
        ASSERT_EQ(SavedText(data), made);
        // And by keys: the shortcuts press the buttons.
        Press(w, Key::Z);
        EXPECT_NE(SavedText(data), made);
        Press(w, Key::Y);
        ASSERT_EQ(SavedText(data), made);

        // The verdict comes from the search beside the game: a spinner meanwhile, frames on.
        EXPECT_TRUE(Shown(kEditor + "Verdict/Spinner"));
        EXPECT_TRUE(UntilSearched(w, [] { return Words(kEditor + "Verdict/Words") == "Solved with 1 block (par 1)"; }, 120))
            << Words(kEditor + "Verdict/Words");
        EXPECT_FALSE(Shown(kEditor + "Verdict/Spinner"));

        // Try it: the game scene on the level; the square into the gap, a tap on the penguin.
        ASSERT_TRUE(ItemPlayer_SC::Instance());
        const std::vector<bool> opened = ItemPlayer_SC::Instance()->boolItemDifficultyNormal;
        TapOn(w, kEditor + "ButtonTry");
        ASSERT_TRUE(w.until([&] { return w.scenes().activeSceneIndex() == 1 && At("BlockPanel"); }, 10));
        w.seconds(1);
        ASSERT_TRUE(w.get<LevelLabel_SC>());
        EXPECT_EQ(w.get<LevelLabel_SC>()->label->text(), "My level     Par 1") << "the par of the win found";
        Object* icon = &At("BlockPanel")->transform().child(0)->object();
        const Vec3 iconAt = icon->transform().position();
        Drag(w, OnScreen(iconAt), OnScreen({4, 0, 0}), 8);
        w.seconds(1.5);  // the square has fallen into the gap
        Tap(w, OnScreen({1, -3, 0}));
        EXPECT_TRUE(w.until([] { return TriedLevel::Current().won; }, 20)) << "the penguin crosses the filled gap";
        ASSERT_TRUE(w.until(
            [&] { return w.scenes().activeSceneIndex() == 0 && w.get<LevelEditor_SC>() && w.get<LevelEditor_SC>()->open(); }, 10))
            << "the win goes back to the editor";
        editor = w.get<LevelEditor_SC>();
        ASSERT_TRUE(editor && editor->open());
        EXPECT_EQ(editor->editing(), 0);
        EXPECT_NE(Words(kEditor + "Verdict/Words").find("You won your level!"), std::string::npos);
        EXPECT_EQ(SavedText(data), made) << "nothing of the level lost";
        EXPECT_FALSE(Shown("Canvas/PanelHome")) << "the editor alone";
        TapOn(w, kEditor + "ButtonUndo");
        ASSERT_TRUE(editor->level());
        EXPECT_EQ(editor->level()->look(), 1) << "the undo steps came back with the editor: the look goes back to world 1's";
        EXPECT_EQ(SavedText(data), editor->level()->Text());
        TapOn(w, kEditor + "ButtonRedo");
        EXPECT_EQ(SavedText(data), made);
        ItemPlayer_SC* progress = ItemPlayer_SC::Instance();
        ASSERT_TRUE(progress);
        EXPECT_EQ(progress->boolItemDifficultyNormal, opened) << "a try is no win of a shipped level";
        EXPECT_FALSE(Files::Exists(LevelRecords::Path()));
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
    TestWorld again({.dataDir = data});
    ASSERT_TRUE(again.started());
    again.frames(2);
    TapOn(again, "Canvas/PanelHome/ButtonMake");
    EXPECT_TRUE(Shown(kMine + "Card/Levels/Level1"));
    EXPECT_FALSE(Shown(kMine + "Card/Levels/Level2"));
    EXPECT_EQ(Words(kMine + "Card/Levels/Level1/Name"), "Level 1");
    Image* look = At(kMine + "Card/Levels/Level1/Look")->GetComponent<Image>();
    ASSERT_TRUE(look);
    EXPECT_EQ(look->sprite(), Assets::Get<Sprite>("sprites/ui/world_w3.png")) << "its look's picture";
}

TEST(MakerScreens, MyLevelsAsksBeforeItDeletesAndTurnsItsPagesOfNine) {
    const std::string data = TestWorld::TempDir("maker-list");
    MyLevels ten;
    for (int i = 0; i < 10; ++i) {
        LevelDraft d = LevelDraft::New();
        d.SetLook(1 + i % 5);
        d.Paint(0, i % 8, LevelDraft::Cell::Block);  // each its own
        ten.levels.push_back(d);
    }
    ASSERT_TRUE(ten.Save(data + "/MyLevels.txt"));
    TestWorld w({.dataDir = data});
    ASSERT_TRUE(w.started());
    w.frames(2);
    TapOn(w, "Canvas/PanelHome/ButtonMake");
    EXPECT_EQ(Words(kMine + "Card/Page"), "Page 1 of 2");
    EXPECT_TRUE(Shown(kMine + "Card/Levels/Level9"));
    EXPECT_FALSE(Shown(kMine + "Card/ButtonPrevious"));
    TapOn(w, kMine + "Card/ButtonNext");
    EXPECT_EQ(Words(kMine + "Card/Page"), "Page 2 of 2");
    EXPECT_TRUE(Shown(kMine + "Card/Levels/Level1"));
    EXPECT_FALSE(Shown(kMine + "Card/Levels/Level2"));
    EXPECT_EQ(Words(kMine + "Card/Levels/Level1/Name"), "Level 10");

    TapOn(w, kMine + "Card/Levels/Level1");
    EXPECT_TRUE(Shown(kMine + "Card/Levels/Level1/Chosen"));
    TapOn(w, kMine + "Card/Actions/ButtonDelete");
    EXPECT_TRUE(Shown(kMine + "AskDelete")) << "a question first";
    EXPECT_EQ(MyLevels::Load(data + "/MyLevels.txt").levels.size(), 10u);
    TapOn(w, kMine + "AskDelete/Card/ButtonNo");
    EXPECT_FALSE(Shown(kMine + "AskDelete"));
    EXPECT_EQ(MyLevels::Load(data + "/MyLevels.txt").levels.size(), 10u) << "no keeps it";
    TapOn(w, kMine + "Card/Actions/ButtonDelete");
    TapOn(w, kMine + "AskDelete/Card/ButtonYes");
    MyLevels left = MyLevels::Load(data + "/MyLevels.txt");
    ten.levels.pop_back();
    EXPECT_EQ(left.levels, ten.levels) << "the chosen one went, the others are as they were";
    EXPECT_EQ(Words(kMine + "Card/Page"), "") << "one page left";
    EXPECT_TRUE(Shown(kMine + "Card/Levels/Level9"));

    // A copy goes right after its level.
    TapOn(w, kMine + "Card/Levels/Level2");
    TapOn(w, kMine + "Card/Actions/ButtonCopy");
    left = MyLevels::Load(data + "/MyLevels.txt");
    ASSERT_EQ(left.levels.size(), 10u);
    EXPECT_EQ(left.levels[2], left.levels[1]);
    EXPECT_EQ(left.levels[3], ten.levels[2]);

    // Escape goes back a screen at a time: the editor to the list, the list to the home panel.
    TapOn(w, kMine + "Card/Actions/ButtonOpen");
    EXPECT_TRUE(Shown("Canvas/PanelEditor"));

    // The keys paint too: Tab comes to the grid's first cell, the arrows move over the
    // cells, Return paints the chosen tool, a letter chooses another.
    LevelEditor_SC* editor = w.get<LevelEditor_SC>();
    ASSERT_TRUE(editor && editor->level());
    const LevelDraft before = *editor->level();
    Press(w, Key::Tab);
    Press(w, Key::Down);
    Press(w, Key::Right);
    Press(w, Key::Return);
    EXPECT_EQ(editor->level()->at(1, 1), LevelDraft::Cell::Block);
    Press(w, Key::P);
    Press(w, Key::Return);
    EXPECT_EQ(editor->level()->at(1, 1), LevelDraft::Cell::Penguin);
    Press(w, Key::E);
    Press(w, Key::Return);
    EXPECT_EQ(*editor->level(), before);
    EXPECT_EQ(MyLevels::Load(data + "/MyLevels.txt").levels[static_cast<size_t>(editor->editing())], before)
        << "the file holds the level as it is";
    Press(w, Key::Escape);
    EXPECT_FALSE(Shown("Canvas/PanelEditor"));
    EXPECT_TRUE(Shown("Canvas/PanelMyLevels"));
    Press(w, Key::Escape);
    EXPECT_TRUE(Shown("Canvas/PanelHome"));
    EXPECT_EQ(w.scenes().activeSceneIndex(), 0) << "still in the menu";
    EXPECT_TRUE(w.errors().empty());
}
