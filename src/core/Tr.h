#pragma once
// The game's words in the player's language. Every English text a player reads is written
// in the code as tr("...") (or trn("one", "many", n) where a number decides the form), so
// that po/update.sh finds it for the catalogues. Log lines that tests and tools read stay
// English and never go through these.
#include "platform/base/Translation.h"
#include <string>

inline std::string tr(const char* english) { return engine::Translation::Get(english); }
inline std::string trn(const char* one, const char* many, unsigned long n) { return engine::Translation::Plural(one, many, n); }
