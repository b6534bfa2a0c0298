/*
 * Writes a date as one culture's long text and finds the date again by search: the digits in the
 * text give possible years and days, the months are tried in turn, and the first date whose
 * formatted text equals the input is the result. The culture in use is one shared object, created
 * on first use, replaced by SetCulture and dropped by UseEnvironmentCulture. Parse starts with it
 * and then loads the other cultures one at a time.
 */
#include "platform/datetime/LongDate.h"

#include <memory>
#include <vector>

namespace zk {

namespace {

std::unique_ptr<TimeCulture> g_culture;

// Digit runs in the text narrow the search: the year is written with four
// digits in every culture's long date, the day with one or two.
struct Candidates {
    std::vector<int> Years;
    std::vector<int> Days;
};

Candidates FindCandidates(std::string_view text)
{
    Candidates c;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        size_t start = i;
        int value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            // Digits past the fifth are skipped so a long run cannot overflow the int; len still
            // counts them, so the run is taken for neither year nor day.
            if (i - start < 5)
                value = value * 10 + (text[i] - '0');
            ++i;
        }
        size_t len = i - start;
        if (len == 4)
            c.Years.push_back(value);
        else if (len <= 2 && value >= 1 && value <= 31)
            c.Days.push_back(value);
    }
    if (c.Days.empty())
        for (int d = 1; d <= 31; ++d)
            c.Days.push_back(d);
    return c;
}

constexpr size_t MaxTextLength = 256;

} // namespace

const TimeCulture& LongDate::Culture()
{
    // The reference returned is good until the culture is next set or reset.
    if (!g_culture)
        g_culture = TimeCulture::FromEnvironment();
    return *g_culture;
}

bool LongDate::SetCulture(const std::string& name)
{
    auto c = TimeCulture::Load(name);
    if (!c)
        return false;
    g_culture = std::move(c);
    return true;
}

void LongDate::UseEnvironmentCulture()
{
    g_culture.reset();
}

std::string LongDate::Format(LocalDate date)
{
    return Culture().FormatLongDate(date);
}

std::optional<LocalDate> LongDate::ParseIn(std::string_view text, const TimeCulture& culture)
{
    if (text.empty() || text.size() > MaxTextLength)
        return std::nullopt;
    Candidates c = FindCandidates(text);
    for (int year : c.Years)
        for (int month = 1; month <= 12; ++month)
            for (int day : c.Days) {
                LocalDate date{year, month, day};
                // Validity comes first, as weekday arithmetic needs a real date. "Tuesday, March
                // 5, 2024" yields year 2024 and day 5, so at most 12 texts are written.
                if (date.IsValid() && culture.FormatLongDate(date) == text)
                    return date;
            }
    return std::nullopt;
}

std::optional<LocalDate> LongDate::Parse(std::string_view text)
{
    if (text.empty() || text.size() > MaxTextLength)
        return std::nullopt;
    if (FindCandidates(text).Years.empty())
        return std::nullopt; // no culture could have written it
    const TimeCulture& current = Culture();
    if (auto d = ParseIn(text, current))
        return d;
    for (const std::string& name : TimeCulture::CandidateNames()) {
        if (name == current.Name())
            continue;
        if (auto culture = TimeCulture::Load(name))
            if (auto d = ParseIn(text, *culture))
                return d;
    }
    return std::nullopt;
}

} // namespace zk
