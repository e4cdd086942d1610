#include "level/LevelCode.h"
#include "core/Tr.h"
#include <cstdint>
#include <vector>

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr unsigned kVersion = 1;
constexpr int kVersionBits = 2, kLookBits = 3, kCellBits = 6, kCountBits = 4, kKindBits = 4, kCheckBits = 16;

class BitWriter {
public:
    void put(unsigned value, int bits) {
        // A number wider than its field is cut to it (a test's code of an unknown look).
        for (int b = bits - 1; b >= 0; --b) bits_.push_back((value >> b) & 1u);
    }
    std::vector<bool> bits_;
};

class BitReader {
public:
    explicit BitReader(std::vector<bool> bits) : bits_(std::move(bits)) {}
    bool get(int bits, unsigned& value) {
        if (at_ + static_cast<size_t>(bits) > bits_.size()) return false;
        value = 0;
        for (int b = 0; b < bits; ++b) value = (value << 1) | (bits_[at_++] ? 1u : 0u);
        return true;
    }
    size_t at() const { return at_; }
    const std::vector<bool>& bits() const { return bits_; }

private:
    std::vector<bool> bits_;
    size_t at_ = 0;
};

// CRC-16 (polynomial 0x1021) over the first `count` bits.
unsigned CheckOf(const std::vector<bool>& bits, size_t count) {
    std::uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < count; ++i) {
        const bool top = ((crc >> 15) & 1u) != bits[i];
        crc = static_cast<std::uint16_t>(crc << 1);
        if (top) crc ^= 0x1021;
    }
    return crc;
}

int DigitValue(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c == 'I' || c == 'L') c = '1';
    if (c == 'O') c = '0';
    size_t at = kDigits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace

std::string LevelCode::Write(const Fields& f) {
    BitWriter w;
    w.put(f.version, kVersionBits);
    w.put(f.look - 1, kLookBits);
    for (bool block : f.blocks) w.put(block, 1);
    w.put(f.penguin, kCellBits);
    w.put(f.goal, kCellBits);
    w.put(static_cast<unsigned>(f.kinds.size()), kCountBits);
    for (unsigned kind : f.kinds) w.put(kind, kKindBits);
    w.put(CheckOf(w.bits_, w.bits_.size()), kCheckBits);
    while (w.bits_.size() % 5) w.bits_.push_back(false);
    std::string code;
    for (size_t i = 0; i < w.bits_.size(); i += 5) {
        unsigned v = 0;
        for (size_t b = 0; b < 5; ++b) v = (v << 1) | (w.bits_[i + b] ? 1u : 0u);
        code += kDigits[v];
    }
    return code;
}

std::optional<std::string> LevelCode::Encode(const LevelDraft& level) {
    if (!level.penguin() || !level.goal()) return std::nullopt;
    Fields f;
    f.look = static_cast<unsigned>(level.look());
    for (size_t i = 0; i < f.blocks.size(); ++i) f.blocks[i] = level.cells_[i] == LevelDraft::Cell::Block;
    f.penguin = static_cast<unsigned>(*level.penguin());
    f.goal = static_cast<unsigned>(*level.goal());
    for (const std::string& kind : level.panel_) f.kinds.push_back(static_cast<unsigned>(LevelDraft::KindIndex(kind)));
    return Write(f);
}

std::optional<LevelDraft> LevelCode::Decode(std::string_view code, std::string& fault) {
    // Each refusal is the one line the player reads, in the player's language.
    auto refuse = [&fault](std::string why) {
        fault = std::move(why);
        return std::nullopt;
    };
    if (code.empty()) return refuse(tr("The code is empty."));
    std::vector<bool> bits;
    for (char c : code) {
        const int v = DigitValue(c);
        if (v < 0) return refuse(tr("That is no level code: it holds a sign that is not a letter or digit of a code."));
        for (int b = 4; b >= 0; --b) bits.push_back((v >> b) & 1);
    }
    BitReader r(std::move(bits));
    unsigned version = 0, look = 0, cell = 0, penguin = 0, goal = 0, count = 0, check = 0;
    if (!r.get(kVersionBits, version) || !r.get(kLookBits, look)) return refuse(tr("That code is cut short."));
    LevelDraft level;
    for (LevelDraft::Cell& c : level.cells_) {
        if (!r.get(1, cell)) return refuse(tr("That code is cut short."));
        c = cell ? LevelDraft::Cell::Block : LevelDraft::Cell::Empty;
    }
    if (!r.get(kCellBits, penguin) || !r.get(kCellBits, goal) || !r.get(kCountBits, count))
        return refuse(tr("That code is cut short."));
    std::vector<unsigned> kinds(count);
    for (unsigned& k : kinds)
        if (!r.get(kKindBits, k)) return refuse(tr("That code is cut short."));
    const size_t payload = r.at();
    if (!r.get(kCheckBits, check)) return refuse(tr("That code is cut short."));
    // What is left is the padding to a whole character: fewer than 5 bits, all zero.
    const size_t left = r.bits().size() - r.at();
    if (left >= 5) return refuse(tr("That code is longer than its level: a character too many."));
    if (check != CheckOf(r.bits(), payload)) return refuse(tr("That code fails its check: a character is wrong or missing."));
    for (size_t i = r.at(); i < r.bits().size(); ++i)
        if (r.bits()[i]) return refuse(tr("That code fails its check: a character is wrong or missing."));
    if (version != kVersion) return refuse(tr("That code was made by another version of the game."));
    if (look + 1 > 5) return refuse(tr("That code names an unknown world look."));
    if (count > LevelDraft::kPanelMost) return refuse(tr("That code holds more blocks than the panel shows."));
    for (unsigned k : kinds) {
        if (k >= LevelDraft::Kinds().size()) return refuse(tr("That code names an unknown block."));
        level.panel_.emplace_back(LevelDraft::Kinds()[k]);
    }
    if (penguin >= static_cast<unsigned>(LevelDraft::kCells) || goal >= static_cast<unsigned>(LevelDraft::kCells) ||
        penguin == goal || level.cells_[penguin] != LevelDraft::Cell::Empty || level.cells_[goal] != LevelDraft::Cell::Empty)
        return refuse(tr("That code puts its penguin or goal where they cannot stand."));
    level.cells_[penguin] = LevelDraft::Cell::Penguin;
    level.cells_[goal] = LevelDraft::Cell::Goal;
    level.look_ = static_cast<int>(look) + 1;
    return level;
}
