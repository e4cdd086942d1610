#include "progress/LanguageChoice.h"

#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "progress/DamagedFile.h"
#include "progress/PlayerLanguage.h"
#include <sstream>

using engine::Files;
using engine::Log;

namespace {
const std::string kHeader = "language";
}

std::string LanguageChoice::Path() { return Files::PersistentDataPath() + "/Language.txt"; }

std::string LanguageChoice::Text(const std::string& language) {
    return kHeader + " " + std::to_string(kVersion) + "\n" + language + "\n";
}

std::optional<std::string> LanguageChoice::Parse(const std::string& text, std::string& fault) {
    std::istringstream in(text);
    std::string language, rest;
    if (!DamagedFile::ReadHeaderLine(in, kHeader, kVersion, fault)) return std::nullopt;
    if (!std::getline(in, language) || !PlayerLanguage::Known(language) || (in >> rest)) {
        fault = "line 2 is not one of the game's languages";
        return std::nullopt;
    }
    return language;
}

std::optional<std::string> LanguageChoice::Load() {
    const std::string path = Path();
    if (!Files::Exists(path)) return std::nullopt;
    std::optional<std::string> text = Files::ReadText(path);
    std::string fault = "it cannot be opened for reading";
    if (text)
        if (std::optional<std::string> language = Parse(*text, fault)) return language;
    const std::optional<std::string> kept = DamagedFile::MoveAsideIfWritable(path);
    if (kept)
        Log::Error("The language file " + path + " is damaged (" + fault + "); kept as " + *kept + ", the system's language is used");
    else
        Log::Error("The language file " + path + " is damaged (" + fault + ") and cannot be moved aside; the system's language is used");
    return std::nullopt;
}

bool LanguageChoice::Save(const std::string& language) {
    if (!Files::PersistentDataWritable()) return false;
    const std::string path = Path(), text = Text(language);
    if (Files::WriteAtomic(path, std::vector<std::uint8_t>(text.begin(), text.end()))) return true;
    Log::Error("LanguageChoice: cannot write " + path + "; the previous choice is kept");
    return false;
}
