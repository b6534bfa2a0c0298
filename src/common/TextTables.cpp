/*
 * Loads the text table of a language and hands it to Strings. UseChosenLanguage and ChooseLanguage
 * both end in UseLanguage, so a load fault is handled in one place.
 */
#include "common/TextTables.h"

#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/store/Settings.h"
#include "platform/text/Strings.h"
#include "vocab/SettingKeys.h"

namespace zarvok {

std::string TextTablePath(zk::Language language)
{
    return zk::Resources::ContentDirectory() + "/strings/" + zk::LanguageCode(language) + ".json";
}

bool UseLanguage(zk::Language language)
{
    std::string error;
    std::optional<zk::StringTable> table = zk::StringTable::Load(TextTablePath(language), error);
    if (!table) {
        zk::Log::Error("text: " + error);
        // An empty table replaces the previous one, so texts of the old language do not linger
        // under the new one.
        zk::Strings::Use(language, zk::StringTable{});
        return false;
    }
    zk::Strings::Use(language, std::move(*table));
    return true;
}

zk::Language ChosenLanguage()
{
    // A stored string that is no known language code falls through to the system's language.
    if (auto stored = zk::LanguageFromCode(zk::Settings::GetString(SettingKeys::Language)))
        return *stored;
    return zk::SystemLanguage();
}

void ChooseLanguage(zk::Language language)
{
    // Stored before loading, so the choice is kept even when its table cannot be read.
    zk::Settings::SetString(SettingKeys::Language, zk::LanguageCode(language));
    UseLanguage(language);
}

bool UseChosenLanguage() { return UseLanguage(ChosenLanguage()); }

} // namespace zarvok
