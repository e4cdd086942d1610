#pragma once
// A level as the player's editor holds it: 8x6 cells (level blocks, the penguin, the goal
// item), the block panel's list in its order, and the world look (1 to 5). It is written as
// the game's level text, the look in the text between '#' and the list's first ',' that
// the game never reads ("#3,P_Square,"), so a saved level plays, checks and searches as a
// shipped one does.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LevelDraft {
public:
    static constexpr int kRows = 6, kColumns = 8, kCells = kRows * kColumns;
    // As many blocks as the panel shows: two columns of four icons.
    static constexpr int kPanelMost = 8;
    enum class Cell : unsigned char { Empty, Block, Penguin, Goal };
    // The 8 kinds the player places, in the order the editor's panel offers them.
    static const std::array<std::string_view, 8>& Kinds();
    static int KindIndex(std::string_view name);  // -1: not a player block

    // An empty grid with a floor row, no penguin, no goal, an empty panel, world 1's look.
    static LevelDraft New();

    Cell at(int row, int column) const { return cells_[static_cast<size_t>(row * kColumns + column)]; }
    // Paints one cell; a penguin or goal moves there from wherever it was. Returns false
    // (and changes nothing) when the cell is off the grid or already holds `what`.
    bool Paint(int row, int column, Cell what);
    std::optional<int> penguin() const { return find(Cell::Penguin); }  // cell index
    std::optional<int> goal() const { return find(Cell::Goal); }

    const std::vector<std::string>& panel() const { return panel_; }
    int Count(std::string_view kind) const;
    // One more of a kind (false when the panel is full or it is no player block); one fewer.
    bool AddBlock(std::string_view kind);
    bool TakeBlock(std::string_view kind);

    int look() const { return look_; }
    bool SetLook(int world);  // 1 to 5

    // The level text, as piece 0 of a world file holds it (rows from line 0).
    std::string Text() const;
    // A level text whose rows start at line `firstRowLine` (LevelText::FirstRowLine), with
    // `look` when the text names none; nullopt and why when it is no 8x6 level the editor
    // holds (an unknown cell or block, two penguins, more blocks than the panel shows).
    static std::optional<LevelDraft> FromText(std::string_view text, int firstRowLine, int look, std::string& fault);

    bool operator==(const LevelDraft&) const = default;

private:
    friend class LevelCode;
    std::optional<int> find(Cell what) const;
    std::array<Cell, kCells> cells_{};
    std::vector<std::string> panel_;
    int look_ = 1;
};
