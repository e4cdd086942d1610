#pragma once
// The player's language: every word a player reads is looked up here by its English text
// (the catalogue's msgid). On the desktop the C library's gettext reads the compiled
// catalogues (<folder>/LL/LC_MESSAGES/<domain>.mo); where the C library has none (the
// browser) a small reader of the same files stands in. English, or a language without a
// catalogue, gives the English text back.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Translation {
public:
    Translation() = delete;

    // Reads the catalogues of `domain` from `folder` in `language` ("de", "pt_BR"; "en" or
    // "" for the English texts). Can be called again while running: every later lookup
    // speaks the new language. Safe from any thread: the language is the process's.
    static void Use(const std::string& domain, const std::string& folder, const std::string& language);
    static std::string language();
    // The folder of the catalogues last used.
    static std::string folder();
    // Bumped by each Use, so that words kept from an earlier lookup know to be looked up again.
    static std::uint32_t revision();

    // The words for `english`; an empty text stays empty (gettext would give the header).
    static std::string Get(const std::string& english);
    // The form for the number `n` ("1 block", "2 blocks", the Polish "5 bloków").
    static std::string Plural(const std::string& one, const std::string& many, unsigned long n);
    // `format` with "%1$s", "%2$d" ... (any letter after the '$') replaced by the arguments
    // in that order, so that each language puts them where its sentence wants them.
    static std::string Fill(std::string_view format, std::initializer_list<std::string> args);
};

}  // namespace engine
