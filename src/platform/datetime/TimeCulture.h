#pragma once
// One culture's calendar words and date order, loaded from an installed
// locale by name (LC_TIME only; the process locale is never changed).

#include "platform/datetime/LocalDate.h"

#include <locale.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zk {

class TimeCulture {
public:
    // nullptr when no locale of that name is installed.
    static std::unique_ptr<TimeCulture> Load(const std::string& name);
    // The culture of the environment (LC_ALL, LC_TIME, LANG), preferring its
    // UTF-8 form; the C culture when none of them is installed.
    static std::unique_ptr<TimeCulture> FromEnvironment();
    // Names of every locale the process could load: compiled locale folders
    // (LOCPATH and the system folder) and the distribution's supported list.
    // Not all of them need to load. Sorted, without duplicates.
    static std::vector<std::string> CandidateNames();

    ~TimeCulture();
    TimeCulture(const TimeCulture&) = delete;
    TimeCulture& operator=(const TimeCulture&) = delete;

    const std::string& Name() const { return _name; }
    // The strftime pattern of the long date: weekday, day, month and year
    // in the culture's words and order.
    const std::string& LongPattern() const { return _pattern; }
    std::string FormatLongDate(LocalDate date) const;

private:
    TimeCulture(locale_t locale, std::string name);

    locale_t _locale;
    std::string _name;
    std::string _pattern;
};

} // namespace zk
