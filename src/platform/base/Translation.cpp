#include "platform/base/Translation.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/MoCatalogue.h"
#include <cstdlib>
#include <mutex>
#include <optional>
#include <shared_mutex>

#ifndef __EMSCRIPTEN__
#include <clocale>
#include <cstring>
#include <libintl.h>
// glibc keeps every catalogue it has read, keyed by language; a new LANGUAGE is only
// looked at again once this counter moves.
extern "C" int _nl_msg_cat_cntr;
#endif

namespace engine {

namespace {
// One language for the whole process (glibc's catalogues follow the process's LANGUAGE):
// engines on several threads (the par search) look words up while one of them starts, so
// every reading and writing of the state holds the lock.
struct State {
    std::shared_mutex lock;
    std::string domain, folder, language;
    std::uint32_t revision = 0;
    std::optional<MoCatalogue> catalogue;  // the browser's: the C library there reads none
};
State& S() {
    static State s;
    return s;
}
bool English(const std::string& language) { return language.empty() || language == "en" || language.rfind("en_", 0) == 0; }
}  // namespace

void Translation::Use(const std::string& domain, const std::string& folder, const std::string& language) {
    State& s = S();
    const std::unique_lock hold(s.lock);
    const std::string spoken = English(language) ? "en" : language;
    // Each engine of the process starts its language: the same one again changes nothing,
    // and leaves the environment alone while other threads read it.
    if (s.domain == domain && s.folder == folder && s.language == spoken) return;
    s.domain = domain;
    s.folder = folder;
    s.language = spoken;
    ++s.revision;
    s.catalogue.reset();
#ifdef __EMSCRIPTEN__
    if (English(language)) return;
    const std::string path = folder + "/" + language + "/LC_MESSAGES/" + domain + ".mo";
    std::optional<std::vector<std::uint8_t>> bytes = Files::ReadBytes(path);
    std::string fault = "it cannot be read";
    if (bytes) s.catalogue = MoCatalogue::Parse(*bytes, fault);
    if (!s.catalogue) Log::Error("Translation: the catalogue " + path + " is left out (" + fault + "); the words stay English");
#else
    // glibc reads LANGUAGE only when the messages' locale is not plain "C": without a
    // usable system locale, C.UTF-8 (always there) lets it through.
    const char* messages = std::setlocale(LC_MESSAGES, "");
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0) std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", s.language.c_str(), 1);
    bindtextdomain(domain.c_str(), folder.c_str());
    bind_textdomain_codeset(domain.c_str(), "UTF-8");
    ++_nl_msg_cat_cntr;
#endif
}

std::string Translation::language() {
    const std::shared_lock hold(S().lock);
    return S().language;
}
std::string Translation::folder() {
    const std::shared_lock hold(S().lock);
    return S().folder;
}
std::uint32_t Translation::revision() {
    const std::shared_lock hold(S().lock);
    return S().revision;
}

std::string Translation::Get(const std::string& english) {
    State& s = S();
    const std::shared_lock hold(s.lock);
    if (english.empty() || s.domain.empty() || s.language == "en") return english;
#ifdef __EMSCRIPTEN__
    const std::string* found = s.catalogue ? s.catalogue->Find(english) : nullptr;
    return found ? *found : english;
#else
    return dgettext(s.domain.c_str(), english.c_str());
#endif
}

std::string Translation::Plural(const std::string& one, const std::string& many, unsigned long n) {
    State& s = S();
    const std::shared_lock hold(s.lock);
    if (s.domain.empty() || s.language == "en") return n == 1 ? one : many;
#ifdef __EMSCRIPTEN__
    const std::string* found = s.catalogue ? s.catalogue->FindPlural(one, n) : nullptr;
    return found ? *found : n == 1 ? one : many;
#else
    return dngettext(s.domain.c_str(), one.c_str(), many.c_str(), n);
#endif
}

std::string Translation::Fill(std::string_view format, std::initializer_list<std::string> args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // "%N$x": the Nth argument.
        size_t j = i + 1, number = 0;
        while (format[i] == '%' && j < format.size() && format[j] >= '0' && format[j] <= '9') number = number * 10 + static_cast<size_t>(format[j++] - '0');
        if (format[i] == '%' && number >= 1 && number <= args.size() && j + 1 < format.size() && format[j] == '$') {
            out += *(args.begin() + (number - 1));
            i = j + 1;  // past the conversion letter
            continue;
        }
        out += format[i];
    }
    return out;
}

}  // namespace engine
