// A level played without touch: the keys, and a game controller's events pushed through
// SDL, focus a block of the panel, take it, carry it over the columns with its drop
// preview, drop it and start the run, to a win; Escape puts a held block back and leaves
// the player in the level; the drop preview setting hides the ghost; a shortcut presses
// only a button the screen shows.
#include "gameplay/BoardFocus_SC.h"
#include "gameplay/DropPreview_SC.h"
#include "gameplay/ItemObject_SC.h"
#include "platform/input/SdlEvents.h"
#include "platform/ui/FocusRing.h"
#include "platform/ui/UiFocus.h"
#include "progress/PlayerSettings.h"
#include "support/BlockLevel.h"
#include <SDL.h>
#include <functional>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// A gap in the floor at column 4: a square dropped there is the way across.
BlockLevel::Setup GapLevel() {
    BlockLevel::Setup s;
    s.grid = {"........", "........", "........", "P......G", "####.###", "########"};
    return s;
}

enum class Press { Take, Left, Right, Back, Run };

// The keyboard's keys and a controller's buttons (and its stick) for the same presses.
void ByKeys(TestWorld& w, Press p) {
    Key k = p == Press::Take ? Key::Return : p == Press::Left ? Key::Left : p == Press::Right ? Key::Right
          : p == Press::Back ? Key::Escape : Key::Space;
    Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
    w.frames(2);
    Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
    w.frames(2);
}

void PushButton(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

void PushStick(Sint16 x) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    e.caxis.value = x;
    SDL_PushEvent(&e);
}

// Headless runs read no window events: the test polls SDL's queue as a window's frame does.
void PollAndStep(TestWorld& w, int frames) {
    SdlEvents::Poll(1280, 720, 1, {});
    w.frames(frames);
}

void ByPad(TestWorld& w, Press p) {
    if (p == Press::Right) {  // the left stick pushed right and let go
        PushStick(30000);
        PollAndStep(w, 2);
        PushStick(0);
        PollAndStep(w, 2);
        return;
    }
    Uint8 b = p == Press::Take ? SDL_CONTROLLER_BUTTON_A : p == Press::Left ? SDL_CONTROLLER_BUTTON_DPAD_LEFT
            : p == Press::Back ? SDL_CONTROLLER_BUTTON_B : SDL_CONTROLLER_BUTTON_START;
    PushButton(b, true);
    PollAndStep(w, 2);
    PushButton(b, false);
    PollAndStep(w, 2);
}

bool Won() {
    for (ItemObject_SC* item : SceneManager::current().FindObjectsOfType<ItemObject_SC>())
        if (item->player()) return true;
    return false;
}

}  // namespace

TEST(PlayWithoutTouch, TakesCarriesDropsAndRunsToAWin) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    struct Case {
        const char* name;
        std::function<void(TestWorld&, Press)> press;
    };
    const Case cases[] = {{"keys", ByKeys}, {"a game controller", ByPad}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockLevel level(GapLevel());
        TestWorld& w = level.world();
        w.seconds(5);  // the curtain has opened
        BoardFocus_SC* board = w.get<BoardFocus_SC>();
        ASSERT_NE(board, nullptr);
        c.press(w, Press::Right);  // the focus comes to the panel's first block
        auto f = UiFocus::current()->focused();
        ASSERT_TRUE(f && f->source.get() == board && f->id == 0);
        c.press(w, Press::Take);
        ASSERT_TRUE(board->holding());
        w.frames(3);  // the finger's down on the icon, then its move to the column
        CubeMovement_SC* block = level.block();
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(block->IsHeld());
        EXPECT_TRUE(FocusRing::shown()) << "the ring stays on the column while the keys' finger holds the block";
        c.press(w, Press::Right);
        w.frames(2);
        EXPECT_EQ(board->column(), 4);
        std::optional<Vec3> ghost = block->object().GetComponent<DropPreview_SC>()->GhostPosition();
        ASSERT_TRUE(ghost) << "the drop preview shows under the carried block";
        EXPECT_NEAR(ghost->x, 4, 0.03);  // where a rehearsal of the release rests it
        EXPECT_NEAR(ghost->y, -4, 0.03);
        c.press(w, Press::Take);
        EXPECT_FALSE(board->holding());
        ASSERT_TRUE(w.until([&] { return block->IsLanded(); }, 5));
        EXPECT_NEAR(BlockLevel::at(block).x, 4, 0.05);
        c.press(w, Press::Run);
        ASSERT_TRUE(UiFocus::current()->focusedButton()) << "the board has nothing more: the focus is on a button";
        c.press(w, Press::Run);  // pressed again during the run: it presses no button (home, restart)
        EXPECT_TRUE(w.until(Won, 20));
        EXPECT_TRUE(w.errors().empty()) << w.errors().front();
    }
}

TEST(PlayWithoutTouch, EscapePutsTheHeldBlockBackAndThePreviewCanBeOff) {
    BlockLevel level(GapLevel());
    TestWorld& w = level.world();
    w.seconds(5);  // the curtain has opened
    BoardFocus_SC* board = w.get<BoardFocus_SC>();
    ASSERT_NE(board, nullptr);
    PlayerSettings::Current().dropPreview = false;
    ByKeys(w, Press::Right);
    ByKeys(w, Press::Take);
    w.frames(3);
    CubeMovement_SC* block = level.block();
    ASSERT_TRUE(block && block->IsHeld());
    EXPECT_FALSE(block->object().GetComponent<DropPreview_SC>()->GhostPosition()) << "the preview is off";
    PlayerSettings::Current().dropPreview = true;
    ByKeys(w, Press::Back);
    EXPECT_FALSE(board->holding());
    EXPECT_TRUE(w.until([&] { return level.blocks().empty(); }, 5)) << "the block went home";
    EXPECT_TRUE(level.icons().front()->activeSelf()) << "its icon shows again";
    w.frames(2);
    EXPECT_EQ(w.scenes().activeSceneIndex(), 1) << "the Escape stayed in the level";
    ByKeys(w, Press::Back);  // with nothing held, Escape goes back to the menu
    w.frames(2);
    EXPECT_EQ(w.scenes().activeSceneIndex(), 0);
}

TEST(PlayWithoutTouch, AShortcutPressesOnlyAButtonTheScreenShows) {
    BlockLevel level(GapLevel());
    TestWorld& w = level.world();
    w.seconds(5);
    for (Press p : {Press::Right, Press::Take, Press::Right, Press::Take}) ByKeys(w, p);
    CubeMovement_SC* block = level.block();
    ASSERT_TRUE(block && w.until([&] { return block->IsPlaced(); }, 5));
    auto key = [&](Key k) {
        Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
        w.frames(2);
        Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
        w.seconds(1);
    };
    key(Key::C);  // no blocks kept from a failed attempt: the clear button is not shown
    EXPECT_EQ(level.blocks().size(), 1u) << "C did what the screen does not offer";
    key(Key::U);
    EXPECT_TRUE(w.until([&] { return level.blocks().empty(); }, 5)) << "U took the block back";
}
