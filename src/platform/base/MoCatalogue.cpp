#include "platform/base/MoCatalogue.h"

#include <cctype>

namespace engine {

namespace {

// The C expression of a catalogue's "plural=" header, evaluated for one n: ?:, || && ,
// comparisons, + - * / %, ! and brackets, as gettext's own rules use them.
class PluralExpression {
public:
    PluralExpression(const std::string& text, unsigned long n) : s_(text), n_(n) {}
    unsigned long Value() { return Conditional(); }

private:
    const std::string& s_;
    unsigned long n_;
    size_t at_ = 0;

    void Space() {
        while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) ++at_;
    }
    bool Eat(std::string_view op) {
        Space();
        if (s_.compare(at_, op.size(), op) != 0) return false;
        // "<" is not the start of "<=", nor "!" of "!=", nor "=" anything but "==".
        if (op.size() == 1 && at_ + 1 < s_.size() && s_[at_ + 1] == '=' && (op == "<" || op == ">" || op == "!")) return false;
        at_ += op.size();
        return true;
    }
    unsigned long Conditional() {
        unsigned long c = Or();
        if (!Eat("?")) return c;
        unsigned long yes = Conditional();
        Eat(":");
        unsigned long no = Conditional();
        return c ? yes : no;
    }
    unsigned long Or() {
        unsigned long v = And();
        while (Eat("||")) v = (And() || v) ? 1 : 0;
        return v;
    }
    unsigned long And() {
        unsigned long v = Equality();
        while (Eat("&&")) v = (Equality() && v) ? 1 : 0;
        return v;
    }
    unsigned long Equality() {
        unsigned long v = Relation();
        for (;;) {
            if (Eat("==")) v = v == Relation();
            else if (Eat("!=")) v = v != Relation();
            else return v;
        }
    }
    unsigned long Relation() {
        unsigned long v = Sum();
        for (;;) {
            if (Eat("<=")) v = v <= Sum();
            else if (Eat(">=")) v = v >= Sum();
            else if (Eat("<")) v = v < Sum();
            else if (Eat(">")) v = v > Sum();
            else return v;
        }
    }
    unsigned long Sum() {
        unsigned long v = Product();
        for (;;) {
            if (Eat("+")) v += Product();
            else if (Eat("-")) v -= Product();
            else return v;
        }
    }
    unsigned long Product() {
        unsigned long v = Unary();
        for (;;) {
            if (Eat("*")) v *= Unary();
            else if (Eat("/")) { unsigned long d = Unary(); v = d ? v / d : 0; }
            else if (Eat("%")) { unsigned long d = Unary(); v = d ? v % d : 0; }
            else return v;
        }
    }
    unsigned long Unary() {
        if (Eat("!")) return Unary() ? 0 : 1;
        if (Eat("(")) {
            unsigned long v = Conditional();
            Eat(")");
            return v;
        }
        Space();
        if (at_ < s_.size() && s_[at_] == 'n') {
            ++at_;
            return n_;
        }
        unsigned long v = 0;
        while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) v = v * 10 + static_cast<unsigned long>(s_[at_++] - '0');
        return v;
    }
};

std::uint32_t Word(const std::vector<std::uint8_t>& b, size_t at, bool swapped) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(b[at + i]) << (8 * (swapped ? 3 - i : i));
    return v;
}

}  // namespace

std::optional<MoCatalogue> MoCatalogue::Parse(const std::vector<std::uint8_t>& bytes, std::string& fault) {
    if (bytes.size() < 28) {
        fault = "it is shorter than a catalogue's header";
        return std::nullopt;
    }
    const std::uint32_t magic = Word(bytes, 0, false);
    if (magic != 0x950412deu && magic != 0xde120495u) {
        fault = "it does not start as a catalogue";
        return std::nullopt;
    }
    const bool swapped = magic == 0xde120495u;
    const size_t count = Word(bytes, 8, swapped), originals = Word(bytes, 12, swapped), translations = Word(bytes, 16, swapped);
    auto stringAt = [&](size_t table, size_t i, std::string& out) {
        const size_t entry = table + i * 8;
        if (entry + 8 > bytes.size()) return false;
        const size_t length = Word(bytes, entry, swapped), offset = Word(bytes, entry + 4, swapped);
        if (offset > bytes.size() || length > bytes.size() - offset) return false;
        out.assign(reinterpret_cast<const char*>(bytes.data()) + offset, length);
        return true;
    };
    MoCatalogue catalogue;
    for (size_t i = 0; i < count; ++i) {
        std::string id, text;
        if (!stringAt(originals, i, id) || !stringAt(translations, i, text)) {
            fault = "message " + std::to_string(i) + " lies outside the file";
            return std::nullopt;
        }
        std::vector<std::string> forms;
        for (size_t start = 0;;) {
            const size_t end = text.find('\0', start);
            forms.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (id.empty()) {
            const size_t rule = text.find("plural=");
            if (rule != std::string::npos) catalogue.pluralRule_ = text.substr(rule + 7, text.find_first_of(";\n", rule) - rule - 7);
            continue;
        }
        catalogue.messages_[id.substr(0, id.find('\0'))] = std::move(forms);
    }
    return catalogue;
}

const std::string* MoCatalogue::Find(const std::string& english) const {
    auto it = messages_.find(english);
    return it == messages_.end() || it->second.front().empty() ? nullptr : &it->second.front();
}

std::vector<std::string> MoCatalogue::Ids() const {
    std::vector<std::string> ids;
    for (const auto& [id, forms] : messages_) ids.push_back(id);
    return ids;
}

unsigned long MoCatalogue::FormOf(unsigned long n) const { return PluralExpression(pluralRule_, n).Value(); }

const std::string* MoCatalogue::FindPlural(const std::string& one, unsigned long n) const {
    auto it = messages_.find(one);
    if (it == messages_.end()) return nullptr;
    const unsigned long form = FormOf(n);
    return form < it->second.size() && !it->second[form].empty() ? &it->second[form] : nullptr;
}

}  // namespace engine
