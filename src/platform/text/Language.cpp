/*
 * Maps languages to their codes and back, and picks the system's language from environment
 * variables through a lookup the caller can supply.
 */
#include "platform/text/Language.h"

#include <cstdlib>

namespace zk {

const char* LanguageCode(Language language) { return language == Language::Chinese ? "zh" : "en"; }

std::optional<Language> LanguageFromCode(std::string_view code)
{
    if (code == "zh")
        return Language::Chinese;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

Language SystemLanguage(const std::function<const char*(const char*)>& getenv)
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getenv(name);
        if (!value || !*value)
            continue;
        const std::string_view v(value);
        // Only the first two characters count, so "zh_TW.UTF-8" gives Chinese, while LC_ALL set to
        // "C" gives English without a look at LANG.
        return v.substr(0, 2) == "zh" ? Language::Chinese : Language::English;
    }
    return Language::English;
}

Language SystemLanguage()
{
    return SystemLanguage([](const char* name) { return std::getenv(name); });
}

} // namespace zk
