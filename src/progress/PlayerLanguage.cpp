#include "progress/PlayerLanguage.h"

#include "platform/base/Translation.h"
#include "progress/LanguageChoice.h"
#include <algorithm>
#include <cstdlib>

namespace {
struct Spoken {
    const char* code;
    const char* name;
};
constexpr Spoken kLanguages[] = {
    {"en", "English"},  {"de", "Deutsch"},   {"fr", "Français"},   {"es", "Español"}, {"it", "Italiano"},
    {"pt_BR", "Português"}, {"nl", "Nederlands"}, {"pl", "Polski"}, {"ru", "Русский"},
};
}  // namespace

const std::vector<std::string>& PlayerLanguage::All() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v;
        for (const Spoken& s : kLanguages) v.push_back(s.code);
        return v;
    }();
    return all;
}

bool PlayerLanguage::Known(const std::string& language) {
    return std::find(All().begin(), All().end(), language) != All().end();
}

std::string PlayerLanguage::NameOf(const std::string& language) {
    for (const Spoken& s : kLanguages)
        if (language == s.code) return s.name;
    return language;
}

std::string PlayerLanguage::FromSystem(const std::string& names) {
    size_t start = 0;
    while (start <= names.size()) {
        size_t end = names.find_first_of(":,", start);
        if (end == std::string::npos) end = names.size();
        std::string name = names.substr(start, end - start);
        name = name.substr(0, name.find_first_of(".@"));  // "de_DE.UTF-8", "ca@valencia"
        std::replace(name.begin(), name.end(), '-', '_');
        const std::string lang = name.substr(0, name.find('_'));
        std::string lower = lang;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // Portuguese from anywhere reads the Brazilian catalogue rather than English.
        if (lower == "pt") return "pt_BR";
        if (lower != "pt_BR" && Known(lower)) return lower;
        start = end + 1;
    }
    return "en";
}

std::string PlayerLanguage::SystemNames() {
    // glibc's order; LANGUAGE is a list, the others one locale name each.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(variable); v && *v) {
            const std::string names = v;
            // LANGUAGE means nothing under the "C" locale, and "C" itself names no language.
            if (names == "C" || names == "POSIX" || names.rfind("C.", 0) == 0) return "";
            return names;
        }
    return "";
}

void PlayerLanguage::Start(const std::string& localeFolder, const std::string& given, const std::string& system) {
    std::string language = Known(given) ? given : "";
    if (language.empty())
        if (std::optional<std::string> kept = LanguageChoice::Load()) language = *kept;
    if (language.empty()) language = FromSystem(system);
    engine::Translation::Use(kDomain, localeFolder, language);
}

std::string PlayerLanguage::Next() {
    const std::vector<std::string>& all = All();
    auto at = std::find(all.begin(), all.end(), Current());
    const std::string next = at == all.end() || at + 1 == all.end() ? all.front() : *(at + 1);
    LanguageChoice::Save(next);
    engine::Translation::Use(kDomain, engine::Translation::folder(), next);
    return next;
}

std::string PlayerLanguage::Current() { return engine::Translation::language(); }
