/*
 * Derives a long date pattern from a locale's numeric one and formats dates with it. Load opens a
 * locale handle; the constructor takes it over and builds the pattern once, and the destructor
 * frees it. FromEnvironment tries a chain of names through Load until one opens, while
 * CandidateNames gathers names from folders and a list without opening them. FormatLongDate then
 * needs just the stored handle and pattern.
 */
#include "platform/datetime/TimeCulture.h"

#include <langinfo.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zk {

namespace {

enum class DateField { None, Day, Month, Year };

struct Conversion {
    std::string Text; // the whole conversion as written, "%-d", "%Ey"...
    char Letter = 0;
};

// Splits a strftime pattern into literal bytes and conversions.
template <class OnLiteral, class OnConversion>
void WalkPattern(std::string_view pattern, OnLiteral onLiteral, OnConversion onConversion)
{
    // A conversion is a %, optional flags, an optional E or O, and a letter: "%-d" arrives whole
    // with Letter 'd'. A lone % at the end counts as a literal; a conversion cut off before its
    // letter ends the walk unreported.
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] != '%' || i + 1 >= pattern.size()) {
            onLiteral(pattern[i]);
            ++i;
            continue;
        }
        size_t start = i++;
        while (i < pattern.size() && std::string_view("-_0^#").find(pattern[i]) != std::string_view::npos)
            ++i;
        if (i < pattern.size() && (pattern[i] == 'E' || pattern[i] == 'O'))
            ++i;
        if (i >= pattern.size())
            break;
        onConversion(Conversion{std::string(pattern.substr(start, i + 1 - start)), pattern[i]});
        ++i;
    }
}

DateField FieldOf(char letter)
{
    switch (letter) {
    case 'd':
    case 'e':
        return DateField::Day;
    case 'm':
    case 'b':
    case 'B':
    case 'h':
        return DateField::Month;
    case 'y':
    case 'Y':
    case 'C':
    case 'G':
        return DateField::Year;
    default:
        return DateField::None;
    }
}

// The C library knows only a numeric date pattern per culture; the long form
// is built from its order. Cultures whose numeric date carries words of their
// own (年月日) keep those words with plain numbers and add the weekday.
std::string BuildLongPattern(locale_t locale)
{
    // "%m/%d/%Y" starts with the month and becomes "%A, %B %-d, %Y"; "%Y年%m月%d日" becomes
    // "%Y年%-m月%-d日 %A". A pattern with no known field falls to the day-first form.
    const std::string numeric = nl_langinfo_l(D_FMT, locale);
    std::vector<DateField> order;
    bool ownWords = false;
    std::string rewritten;
    WalkPattern(
        numeric,
        [&](char c) {
            // Literal bytes outside ASCII mark words of the culture's own; plain separators such
            // as / or . do not.
            if (static_cast<unsigned char>(c) >= 0x80)
                ownWords = true;
            rewritten += c;
        },
        [&](const Conversion& conv) {
            DateField field = FieldOf(conv.Letter);
            // A field is listed once, at its first place; the front entry is what decides the
            // form.
            if (field != DateField::None && std::find(order.begin(), order.end(), field) == order.end())
                order.push_back(field);
            switch (field) {
            case DateField::Day: rewritten += "%-d"; break;
            case DateField::Month: rewritten += "%-m"; break;
            case DateField::Year: rewritten += "%Y"; break;
            case DateField::None: rewritten += conv.Text; break;
            }
        });
    const bool yearFirst = !order.empty() && order.front() == DateField::Year;
    const bool monthFirst = !order.empty() && order.front() == DateField::Month;
    if (ownWords && yearFirst)
        return rewritten + " %A";
    if (yearFirst)
        return "%Y %B %-d, %A";
    if (monthFirst)
        return "%A, %B %-d, %Y";
    return "%A, %-d %B %Y";
}

std::string FirstSet(std::initializer_list<const char*> names)
{
    // A variable set to an empty string counts as unset, so the next name is tried.
    for (const char* n : names)
        if (const char* v = std::getenv(n); v && *v)
            return v;
    return {};
}

void AddFolderNames(const std::filesystem::path& dir, std::vector<std::string>& out)
{
    // A folder that is absent or cannot be read sets ec and adds no names.
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec))
            out.push_back(it->path().filename().string());
    }
}

} // namespace

TimeCulture::TimeCulture(locale_t locale, std::string name)
    : _locale(locale), _name(std::move(name)), _pattern(BuildLongPattern(locale))
{
}

TimeCulture::~TimeCulture()
{
    freelocale(_locale);
}

std::unique_ptr<TimeCulture> TimeCulture::Load(const std::string& name)
{
    locale_t loc = newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return nullptr;
    // The new object owns loc from here on, hence the deleted copies: two owners would free it
    // twice.
    return std::unique_ptr<TimeCulture>(new TimeCulture(loc, name));
}

std::unique_ptr<TimeCulture> TimeCulture::FromEnvironment()
{
    std::string name = FirstSet({"LC_ALL", "LC_TIME", "LANG"});
    if (!name.empty() && name != "C" && name != "POSIX") {
        // "de_DE" alone would give Latin-1 words; the store holds UTF-8.
        if (name.find('.') == std::string::npos) {
            // "de_DE@euro" splits into "de_DE" and "@euro" and is tried as "de_DE.UTF-8@euro",
            // since the charset goes before the modifier.
            std::string base = name.substr(0, name.find('@'));
            std::string modifier = name.find('@') == std::string::npos ? "" : name.substr(name.find('@'));
            if (auto c = Load(base + ".UTF-8" + modifier))
                return c;
        }
        if (auto c = Load(name))
            return c;
    }
    if (auto c = Load("C.UTF-8"))
        return c;
    return Load("C");
}

std::vector<std::string> TimeCulture::CandidateNames()
{
    std::vector<std::string> names{"C", "C.UTF-8"};
    if (const char* locpath = std::getenv("LOCPATH"); locpath && *locpath) {
        std::stringstream dirs(locpath);
        for (std::string dir; std::getline(dirs, dir, ':');)
            if (!dir.empty())
                AddFolderNames(dir, names);
    }
    AddFolderNames("/usr/lib/locale", names);
    std::ifstream supported("/usr/share/i18n/SUPPORTED");
    for (std::string line; std::getline(supported, line);) {
        std::string first = line.substr(0, line.find(' '));
        if (!first.empty() && first[0] != '#')
            names.push_back(first);
    }
    // Sorting comes first because unique drops only neighbouring repeats.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string TimeCulture::FormatLongDate(LocalDate date) const
{
    std::tm tm{};
    // 2024-03-05 gives tm_year 124, tm_mon 2 and tm_wday 2; the weekday must be worked out here
    // because strftime does not derive it.
    tm.tm_year = date.Year - 1900;
    tm.tm_mon = date.Month - 1;
    tm.tm_mday = date.Day;
    tm.tm_wday = date.Weekday();
    tm.tm_hour = 12;
    char buffer[256];
    size_t n = strftime_l(buffer, sizeof buffer, _pattern.c_str(), &tm, _locale);
    // strftime_l returns 0 when the text does not fit, which makes the result empty.
    return std::string(buffer, n);
}

} // namespace zk
