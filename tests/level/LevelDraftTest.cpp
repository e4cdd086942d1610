// The editor's level: edits give the game's level text to the byte, every shipped level
// reads back into the editor and out again, undo and redo walk the edits both ways, and a
// level code carries every shipped level whole while a faulty code is refused with its line.
#include "level/EditHistory.h"
#include "level/LevelCode.h"
#include "level/LevelText.h"
#include "platform/base/Files.h"
#include <gtest/gtest.h>
#include <cctype>

namespace {

using Cell = LevelDraft::Cell;

std::vector<LevelDraft> ShippedLevels() {
    std::vector<LevelDraft> levels;
    for (int w = 1; w <= 5; ++w) {
        std::string text = *engine::Files::ReadText(std::string(PENGUIN_ASSETS_DIR) + "/worlds/world" + std::to_string(w) + ".txt");
        std::vector<std::string> pieces = LevelText::CutWorld(text);
        for (int l = 1; l <= 9; ++l) {
            std::string fault;
            std::optional<LevelDraft> d = LevelDraft::FromText(pieces.at(static_cast<size_t>(l - 1)), LevelText::FirstRowLine(l), w, fault);
            EXPECT_TRUE(d) << "world " << w << " level " << l << ": " << fault;
            if (d) levels.push_back(*d);
        }
    }
    return levels;
}

TEST(LevelDraft, EditsGiveTheLevelTextOfTheGame) {
    LevelDraft d = LevelDraft::New();
    for (int c = 0; c < 3; ++c) d.Paint(4, c, Cell::Block);  // a step up from the floor
    d.Paint(5, 5, Cell::Empty);                               // a gap in it
    d.Paint(3, 1, Cell::Penguin);
    d.Paint(3, 0, Cell::Penguin);  // placing again moves it
    d.Paint(4, 7, Cell::Goal);
    d.AddBlock("P_TriangleRight");
    d.AddBlock("P_Square");
    d.AddBlock("P_Square");
    EXPECT_FALSE(d.AddBlock("CubeBase"));
    d.SetLook(3);
    EXPECT_EQ(d.Text(),
              ",,,,,,,\n"
              ",,,,,,,\n"
              ",,,,,,,\n"
              "Penguin,,,,,,,\n"
              "CubeBase,CubeBase,CubeBase,,,,,ItemPlayer\n"
              "CubeBase,CubeBase,CubeBase,CubeBase,CubeBase,,CubeBase,CubeBase\n"
              "#3,P_Square,P_Square,P_TriangleRight,\n");
    // The game's own reading of that text: the block list and the rows.
    EXPECT_EQ(LevelText::BlockEntries(*LevelText::BlockList(d.Text())),
              (std::vector<std::string>{"P_Square", "P_Square", "P_TriangleRight"}));
    for (int n = 3; n < LevelDraft::kPanelMost; ++n) EXPECT_TRUE(d.AddBlock("P_Rectangle"));
    EXPECT_FALSE(d.AddBlock("P_Rectangle")) << "the panel shows " << LevelDraft::kPanelMost << " blocks at most";
}

TEST(LevelDraft, EveryShippedLevelReadsBackAsItWasWritten) {
    for (const LevelDraft& d : ShippedLevels()) {
        std::string fault;
        EXPECT_EQ(LevelDraft::FromText(d.Text(), 0, 1, fault), d) << d.Text() << fault;
    }
}

TEST(EditHistory, UndoAndRedoWalkEveryEditBothWays) {
    EditHistory h(LevelDraft::New());
    std::vector<LevelDraft> seen = {h.now()};
    // 150 edits of every kind: cells, the penguin moving, blocks in and out, the look.
    for (int i = 0; i < 150; ++i) {
        LevelDraft next = h.now();
        switch (i % 5) {
            case 0: next.Paint(i / 8 % 5, i % 8, next.at(i / 8 % 5, i % 8) == Cell::Block ? Cell::Empty : Cell::Block); break;
            case 1: next.Paint(i % 5, (i + 3) % 8, Cell::Penguin); break;
            case 2: next.AddBlock(LevelDraft::Kinds()[static_cast<size_t>(i % 8)]) || next.TakeBlock(next.panel().front()); break;
            case 3: next.SetLook(i % 5 + 1) || next.SetLook((i + 1) % 5 + 1); break;
            case 4: next.panel().empty() ? (void)next.AddBlock("P_Square") : (void)next.TakeBlock(next.panel().back()); break;
        }
        ASSERT_TRUE(h.Edit(next)) << "edit " << i << " changed nothing";
        seen.push_back(next);
    }
    EXPECT_FALSE(h.Edit(h.now())) << "an edit that changes nothing is no step";
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(h.Undo());
        ASSERT_EQ(h.now(), seen[i - 1]) << "undo to step " << i - 1;
    }
    EXPECT_FALSE(h.Undo());
    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(h.Redo());
        ASSERT_EQ(h.now(), seen[i]) << "redo to step " << i;
    }
    EXPECT_FALSE(h.Redo());
    // An edit after an undo forgets what could be redone.
    h.Undo();
    LevelDraft other = h.now();
    other.Paint(0, 0, Cell::Goal);
    h.Edit(other);
    EXPECT_FALSE(h.canRedo());
}

TEST(LevelCode, CarriesEveryShippedLevelWholeInAShortCode) {
    size_t longest = 0;
    for (const LevelDraft& d : ShippedLevels()) {
        std::optional<std::string> code = LevelCode::Encode(d);
        ASSERT_TRUE(code) << d.Text();
        longest = std::max(longest, code->size());
        for (char c : *code) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << *code;
        std::string fault, lower = *code;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(LevelCode::Decode(*code, fault), d) << *code << ": " << fault;
        EXPECT_EQ(LevelCode::Decode(lower, fault), d) << "typed in small letters: " << lower;
    }
    // A full panel of the largest blocks on a grid full of level blocks.
    LevelDraft full = LevelDraft::New();
    for (int r = 0; r < LevelDraft::kRows; ++r)
        for (int c = 0; c < LevelDraft::kColumns; ++c) full.Paint(r, c, Cell::Block);
    full.Paint(0, 0, Cell::Penguin);
    full.Paint(0, 7, Cell::Goal);
    while (full.AddBlock("P_BigTrapUpRight")) {}
    longest = std::max(longest, LevelCode::Encode(full)->size());
    EXPECT_LE(longest, 24u);
    EXPECT_FALSE(LevelCode::Encode(LevelDraft::New())) << "no code for a level with no penguin";
}

TEST(LevelCode, RefusesAFaultyCodeWithItsLine) {
    LevelDraft d = LevelDraft::New();
    d.Paint(4, 0, Cell::Penguin);
    d.Paint(4, 7, Cell::Goal);
    d.AddBlock("P_Square");
    const std::string good = *LevelCode::Encode(d);
    auto fields = [] {
        LevelCode::Fields f;
        for (int c = 0; c < LevelDraft::kColumns; ++c) f.blocks[static_cast<size_t>(40 + c)] = true;
        f.penguin = 32;
        f.goal = 39;
        return f;
    };
    auto with = [&](auto change) {
        LevelCode::Fields f = fields();
        change(f);
        return LevelCode::Write(f);
    };
    std::string oneWrong = good;
    oneWrong[5] = oneWrong[5] == 'A' ? 'B' : 'A';
    std::string swapped = good;
    std::swap(swapped[3], swapped[9]);
    if (swapped == good) swapped[3] = swapped[3] == '7' ? '8' : '7';
    const struct {
        std::string code, line;
    } cases[] = {
        {"", "The code is empty."},
        {good.substr(0, 8) + "-" + good.substr(8), "That is no level code: it holds a sign that is not a letter or digit of a code."},
        {good.substr(0, good.size() - 6), "That code is cut short."},
        {good + "Q", "That code is longer than its level: a character too many."},
        {oneWrong, "That code fails its check: a character is wrong or missing."},
        {swapped, "That code fails its check: a character is wrong or missing."},
        {with([](auto& f) { f.look = 7; }), "That code names an unknown world look."},
        {with([](auto& f) { f.kinds = {0, 11}; }), "That code names an unknown block."},
        {with([](auto& f) { f.kinds.assign(9, 0); }), "That code holds more blocks than the panel shows."},
        {with([](auto& f) { f.penguin = 44; }), "That code puts its penguin or goal where they cannot stand."},
        {with([](auto& f) { f.goal = f.penguin; }), "That code puts its penguin or goal where they cannot stand."},
        {with([](auto& f) { f.goal = 50; }), "That code puts its penguin or goal where they cannot stand."},
        {with([](auto& f) { f.version = 2; }), "That code was made by another version of the game."},
    };
    for (const auto& c : cases) {
        std::string fault;
        EXPECT_FALSE(LevelCode::Decode(c.code, fault)) << c.code;
        EXPECT_EQ(fault, c.line) << c.code;
    }
    std::string fault;
    EXPECT_TRUE(LevelCode::Decode(with([](auto&) {}), fault)) << "the fields above, unchanged, make a good code: " << fault;
}

}  // namespace
