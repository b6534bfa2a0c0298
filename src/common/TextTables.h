#pragma once
// The game's two text tables (content/strings/zh.json and en.json) and which
// one is in use: the language stored in the settings, else the system's.

#include "platform/text/Language.h"

#include <string>

namespace zarvok {

std::string TextTablePath(zk::Language language); // content/strings/<code>.json

// Puts the table of `language` in use. A table that cannot be read is
// logged with the file and the fault; the game then shows keys, not texts.
bool UseLanguage(zk::Language language);

// The stored choice, else the system's language.
zk::Language ChosenLanguage();
// Stores `language` as the player's choice and puts it in use.
void ChooseLanguage(zk::Language language);
// Puts the chosen language in use (at start).
bool UseChosenLanguage();

} // namespace zarvok
