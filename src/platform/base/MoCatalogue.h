#pragma once
// A compiled gettext catalogue (.mo file) read whole: its messages and its plural rule.
// Used where the C library cannot read catalogues itself (the browser), and by tests that
// compare it with the C library.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class MoCatalogue {
public:
    // nullopt (and why in `fault`) for a file that is no catalogue.
    static std::optional<MoCatalogue> Parse(const std::vector<std::uint8_t>& bytes, std::string& fault);

    // The translation of `english`, or null when the catalogue has none.
    const std::string* Find(const std::string& english) const;
    // The form of `one`/`many` for n, or null when the catalogue has none.
    const std::string* FindPlural(const std::string& one, unsigned long n) const;
    // Which of the forms the rule picks for n (from the "Plural-Forms" header; English's rule without one).
    unsigned long FormOf(unsigned long n) const;
    size_t size() const { return messages_.size(); }
    // The English texts it translates, in byte order.
    std::vector<std::string> Ids() const;

private:
    std::map<std::string, std::vector<std::string>> messages_;  // msgid (the singular) -> forms
    std::string pluralRule_ = "n != 1";
};

}  // namespace engine
