// The cards that share levels, opened over the real menu and driven through the input path
// alone (touches on their buttons, keys, typed characters): the share card shows and
// copies its level's code; the code card refuses a bad code with its line and keeps
// nothing, keeps what was typed, searches a good one and adds it only when it has a win;
// while a card is open the keys under it do nothing (a typed M does not mute, Escape closes
// the card and not the menu). The strip under a shared level keeps it in the player's own
// list, once.
#include "MenuScreen.h"
#include "app/CodeCard_SC.h"
#include "app/KeepCard_SC.h"
#include "app/ShareCard_SC.h"
#include "audio/Sc_SoundManager.h"
#include "level/LevelCode.h"
#include "platform/base/Clipboard.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "progress/MyLevels.h"
#include "support/TestWorld.h"
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

using namespace engine;
using Cell = LevelDraft::Cell;

namespace {

// The penguin and the goal on the floor, no blocks: won by a tap. Walled: a column of level
// blocks between them, the whole height, and still no blocks: never won.
LevelDraft Flat(bool walled) {
    LevelDraft d = LevelDraft::New();
    d.Paint(4, 0, Cell::Penguin);
    d.Paint(4, 7, Cell::Goal);
    if (walled)
        for (int r = 0; r < 5; ++r) d.Paint(r, 4, Cell::Block);
    return d;
}

Object* Child(Object& root, const std::string& path) {
    Object* at = &root;
    size_t from = 0;
    while (at && from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        Object* next = nullptr;
        for (Transform* c : at->transform().children())
            if (c->object().name() == name) next = &c->object();
        at = next;
        from = slash + 1;
    }
    return at;
}

// A finger down on the middle of the card's piece, up a frame later.
void Tap(TestWorld& w, Object& card, const std::string& path) {
    Object* o = Child(card, path);
    ASSERT_TRUE(o) << path;
    const auto corners = o->GetComponent<RectTransform>()->worldCorners();
    const Vec2 at{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Input::Queue({InputEvent::Kind::TouchDown, 0, at});
    Input::Queue({InputEvent::Kind::TouchUp, 0, at});
    w.frames(3);
}

void Press(TestWorld& w, std::initializer_list<Key> keys) {
    for (Key k : keys) Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
    w.frames(1);
    for (Key k : keys) Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
    w.frames(1);
}

// As a keyboard types: each letter's key goes down with its character.
void Type(TestWorld& w, const std::string& text) {
    for (char c : text) {
        const bool letter = std::isalpha(static_cast<unsigned char>(c));
        const Key k = static_cast<Key>(static_cast<int>(Key::A) + (std::toupper(c) - 'A'));
        if (letter) Input::Queue({InputEvent::Kind::KeyDown, 0, {}, k});
        Input::Queue({InputEvent::Kind::Text, 0, {}, Key::Escape, std::string(1, c)});
        w.frames(1);
        if (letter) Input::Queue({InputEvent::Kind::KeyUp, 0, {}, k});
    }
    w.frames(1);
}

std::string Said(Object& card) { return Child(card, "Dim/Card/Said")->GetComponent<Text>()->text(); }

}  // namespace

TEST(SharingCards, TheShareCardShowsItsCodeCopiesItAndEscapeClosesOnlyTheCard) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1);
    const LevelDraft level = Flat(false);
    const std::string code = *LevelCode::Encode(level);
    ShareCard_SC* share = ShareCard_SC::Open(level);
    ASSERT_TRUE(share);
    Object& card = share->object();
    w.frames(2);
    const std::string shown = Child(card, "Dim/Card/CodePlate/Code")->GetComponent<Text>()->text();
    std::string unspaced = shown;
    std::erase(unspaced, ' ');
    EXPECT_EQ(unspaced, code) << shown;
    EXPECT_EQ(shown.substr(0, 5), code.substr(0, 4) + " ") << "read out in groups of four";

    Clipboard::Set("something else");
    Tap(w, card, "Dim/Card/ButtonCopy");
    EXPECT_EQ(Clipboard::Get(), code);
    EXPECT_FALSE(Said(card).empty()) << "the card says what became of the copy";

    Press(w, {Key::Escape});
    EXPECT_TRUE(w.scenes().FindObjectsOfType<ShareCard_SC>().empty()) << "Escape closes the card";
    EXPECT_FALSE(w.engine().quitRequested()) << "and only the card: the home panel's Escape leaves the game";
    Press(w, {Key::Escape});
    EXPECT_TRUE(w.engine().quitRequested()) << "the next Escape is the menu's again";
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(SharingCards, TheCodeCardRefusesWithItsLineKeepsTheTypingAndAddsOnlyALevelWithAWin) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1);
    const std::string path = w.dataDir() + "/MyLevels.txt";
    std::vector<LevelDraft> added;
    CodeCard_SC* codes = CodeCard_SC::Open([&added](const LevelDraft& l) { added.push_back(l); });
    ASSERT_TRUE(codes);
    Object& card = codes->object();
    TextEntry* field = Child(card, "Dim/Card/Field")->GetComponent<TextEntry>();
    const bool muted = Sc_SoundManager::Instance()->GetIsMute();

    const std::string good = *LevelCode::Encode(Flat(false)), walled = *LevelCode::Encode(Flat(true));
    std::string wrong = good;
    wrong[3] = wrong[3] == '7' ? '8' : '7';
    struct Case {
        const char* name;
        std::string code;
        bool paste;          // Ctrl+V from the clipboard, then a tap on Add; else typed, then Return
        const char* line;    // what the card says at the end
        size_t kept;         // the player's levels then
    };
    const Case cases[] = {
        {"a mistyped character", wrong, false, "That code fails its check: a character is wrong or missing.", 0},
        {"cut short", good.substr(0, 6), false, "That code is cut short.", 0},
        {"a level with no win", walled, false, "No win was found in that code's level, so it was not added", 0},
        // From a chat: small letters, in the share card's groups, a line's end after it.
        {"pasted from a chat", good.substr(0, 4) + " " + good.substr(4) + "\n", true, "Added to My levels", 1},
    };
    Type(w, "m");
    EXPECT_EQ(field->value(), "M");
    Press(w, {Key::Backspace});
    EXPECT_EQ(field->value(), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (!field->value().empty()) Press(w, {Key::Backspace});
        std::string typed = c.code;
        for (char& ch : typed) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (c.paste) {
            Clipboard::Set(typed);
            Press(w, {Key::Ctrl, Key::V});
            Tap(w, card, "Dim/Card/ButtonAdd");
        } else {
            Type(w, typed);
            EXPECT_EQ(field->value(), c.code) << "typed in small letters, shown in capitals";
            Press(w, {Key::Return});
        }
        // The search runs on a thread in real time; the headless frames beside it take none.
        const auto start = std::chrono::steady_clock::now();
        while (codes->searching() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60)) {
            w.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(Said(card), c.line);
        EXPECT_EQ(MyLevels::Load(path).levels.size(), c.kept);
        if (c.kept == 0) {
            EXPECT_EQ(field->value(), c.code) << "a refused code stays to be mended";
        }
    }
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added.front(), Flat(false));
    EXPECT_EQ(MyLevels::Load(path).levels.front(), Flat(false));
    EXPECT_TRUE(field->value().empty()) << "an added code leaves the field";
    EXPECT_EQ(Sc_SoundManager::Instance()->GetIsMute(), muted) << "a typed M went into the field, not to the mute key";

    Press(w, {Key::Escape});
    EXPECT_TRUE(w.scenes().FindObjectsOfType<CodeCard_SC>().empty());
    EXPECT_FALSE(w.engine().quitRequested());
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}

TEST(SharingCards, TheKeepStripKeepsTheSharedLevelInThePlayersListOnce) {
    TestWorld w;
    ASSERT_TRUE(w.started());
    w.seconds(1);
    // The player's list lies elsewhere than the data folder the shared level is played in.
    const std::string path = TestWorld::TempDir("mine") + "/MyLevels.txt";
    KeepCard_SC* keep = KeepCard_SC::Open(Flat(false), path);
    ASSERT_TRUE(keep);
    Object& strip = keep->object();
    Tap(w, strip, "Strip/ButtonKeep");
    EXPECT_EQ(MyLevels::Load(path).levels, std::vector<LevelDraft>{Flat(false)});
    EXPECT_EQ(Child(strip, "Strip/Said")->GetComponent<Text>()->text(), "Kept in My levels");
    EXPECT_FALSE(Child(strip, "Strip/ButtonKeep")->activeSelf()) << "no second copy at a second touch";
    EXPECT_FALSE(std::filesystem::exists(w.dataDir() + "/MyLevels.txt"));
    Tap(w, strip, "Strip/ButtonClose");
    EXPECT_TRUE(w.scenes().FindObjectsOfType<KeepCard_SC>().empty());
    EXPECT_TRUE(w.errors().empty()) << w.errors().front();
}
