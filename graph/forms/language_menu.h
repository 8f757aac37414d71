// The language of the interface as the user chooses it in the main window (the settings menu's
// "言語(&L)"): the system's (the locale decides), Japanese or English. The choice is kept in the
// program's settings and takes effect at the next start, where --lang overrides it.
#pragma once
#include "model/language.h"

#include <optional>

namespace zg {

class GraphWindow;

// The choice kept in the settings; nothing when the system's locale decides.
std::optional<zl::Language> savedLanguage();
void saveLanguage(std::optional<zl::Language> lang);

// Binds Language(0) (the system's), Language(1) (Japanese) and Language(2) (English).
void bindLanguageCommands(GraphWindow& w);

} // namespace zg
