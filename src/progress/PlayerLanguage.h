#pragma once
// Which of the game's languages the player reads: `--lang LL`, else the choice kept in
// the game (LanguageChoice), else the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on
// the desktop; the browser's navigator.languages, handed over as --system-lang).
#include <string>
#include <vector>

class PlayerLanguage {
public:
    PlayerLanguage() = delete;
    static constexpr const char* kDomain = "penguin-path";

    // The game's languages in the order the language button steps through them, "en" first.
    static const std::vector<std::string>& All();
    static bool Known(const std::string& language);
    // The language's own name ("Deutsch"), as its speakers look for it.
    static std::string NameOf(const std::string& language);
    // The first of a list of system language names ("de_AT.UTF-8:fr", "pt-BR,en") that the
    // game speaks ("de", "pt_BR"); "en" when none.
    static std::string FromSystem(const std::string& names);
    // The system's list from the environment, in glibc's order of precedence.
    static std::string SystemNames();

    // Starts speaking the language of the command line / the kept choice / the system
    // (`given` and `system` may be empty); the catalogues lie in `localeFolder`.
    static void Start(const std::string& localeFolder, const std::string& given, const std::string& system);
    // The next language of All(), kept as the player's choice and spoken from now on.
    static std::string Next();
    static std::string Current();
};
