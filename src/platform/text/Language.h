#pragma once
// The languages the game is written in, and which one the system asks for.

#include <functional>
#include <optional>
#include <string_view>

namespace zk {

enum class Language { Chinese, English };

// "zh" or "en": the table's file name and the stored setting's value.
const char* LanguageCode(Language language);
// The language of a code as LanguageCode writes it; none for anything else.
std::optional<Language> LanguageFromCode(std::string_view code);

// The system's language for messages: the first of LC_ALL, LC_MESSAGES and
// LANG that is set and not empty decides; Chinese for a value starting with
// "zh", English for any other value or when none is set.
Language SystemLanguage(const std::function<const char*(const char*)>& getenv);
Language SystemLanguage();

} // namespace zk
