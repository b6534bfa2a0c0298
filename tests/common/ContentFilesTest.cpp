// The names list and the flag images that the arena's rivals draw from.
#include "common/ContentFolders.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace zarvok {
namespace {

// Valid UTF-8, no control characters.
bool CleanUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes; 0xE2 >>
        // 4 is 0xE, so three. A continuation byte in this place, such as 0x80, fits no case and
        // gives 0.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
        // Testing i + len against the size here keeps the loop below from reading past the end.
        if (len == 0 || i + len > s.size() || (len == 1 && c < 0x20))
            return false;
        // Continuation bytes have 10 as their top two bits, so shifted right by 6 they give 2.
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2)
                return false;
        i += len;
    }
    return true;
}

TEST(ContentFiles, NamesGiveAtLeastThreeHundredDistinctNonEmptyNames)
{
    // Binary mode keeps carriage returns as they are; text mode could drop them on some platforms
    // and hide them from the check below.
    std::ifstream f(NamesPath(), std::ios::binary);
    ASSERT_TRUE(f) << NamesPath();
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string text = ss.str();
    // The game splits at every line feed and keeps every piece, so a final
    // line feed or a blank line would hand a rival an empty name.
    EXPECT_EQ(text.find('\r'), std::string::npos);
    std::vector<std::string> names;
    size_t start = 0;
    // "a\nb\n" gives "a", "b" and an empty last piece, which the loop over the names then reports.
    while (true) {
        size_t end = text.find('\n', start);
        names.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    EXPECT_GE(names.size(), 300u);
    std::set<std::string> unique;
    for (auto& n : names) {
        EXPECT_FALSE(n.empty()) << "an empty name after \"" << (unique.empty() ? "" : *unique.rbegin()) << "\"";
        // Counts bytes and not characters: eight characters of three bytes each already reach 24.
        EXPECT_LE(n.size(), 24u) << n; // fits a rank slot
        EXPECT_TRUE(CleanUtf8(n)) << n;
        EXPECT_EQ(n.find_first_of(" \t"), std::string::npos) << "\"" << n << "\"";
        EXPECT_TRUE(unique.insert(n).second) << "twice: " << n;
    }
}

TEST(ContentFiles, FlagsAreCountryCodesAndOurDefault)
{
    auto flags = LoadFlagSprites();
    ASSERT_GE(flags.size(), 200u) << "is famfamfam-flag-png installed?";
    EXPECT_TRUE(std::is_sorted(flags.begin(), flags.end(), [](auto& a, auto& b) { return a.Name < b.Name; }));
    std::set<std::string> names;
    for (auto& s : flags) {
        EXPECT_TRUE(IsCountryCodeName(s.Name) || s.Name == "default") << s.Name;
        EXPECT_TRUE(names.insert(s.Name).second) << s.Name;
    }
    for (const char* code : {"default", "cn", "de", "us", "br", "jp"})
        EXPECT_TRUE(names.count(code)) << code;
    for (const char* notCountry : {"fam", "england", "europeanunion"})
        EXPECT_FALSE(names.count(notCountry)) << notCountry;
}

TEST(ContentFiles, DefaultFlagIsAsBigAsTheCountryFlags)
{
    auto flags = LoadFlagSprites();
    auto find = [&](const char* name) {
        return std::find_if(flags.begin(), flags.end(), [&](auto& s) { return s.Name == name; });
    };
    // Both must be found before the iterators are dereferenced below.
    ASSERT_NE(find("default"), flags.end());
    ASSERT_NE(find("fr"), flags.end());
    int w = 0, h = 0, n = 0, fw = 0, fh = 0;
    // The final 3 asks for three bytes a pixel whatever the file holds, which the i * 3 indexing
    // below relies on.
    unsigned char* ours = stbi_load(find("default")->Path.c_str(), &w, &h, &n, 3);
    unsigned char* theirs = stbi_load(find("fr")->Path.c_str(), &fw, &fh, &n, 3);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(w, fw);
    EXPECT_EQ(h, fh);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 11);
    // Not a blank field: the print stands out from the ground.
    std::set<int> colours;
    // Packs each pixel into one integer so that the set counts whole colours: 255, 0, 0 becomes
    // 0xFF0000.
    for (int i = 0; i < w * h; ++i)
        colours.insert(ours[i * 3] << 16 | ours[i * 3 + 1] << 8 | ours[i * 3 + 2]);
    EXPECT_GE(colours.size(), 2u);
    // The caller owns the buffers that stbi_load returns.
    stbi_image_free(ours);
    stbi_image_free(theirs);
}

TEST(ContentFiles, CountryCodeNames)
{
    // A code is exactly two lowercase letters; each name below breaks one part of that rule: case,
    // length or letters only.
    EXPECT_TRUE(IsCountryCodeName("de"));
    EXPECT_FALSE(IsCountryCodeName("DE"));
    EXPECT_FALSE(IsCountryCodeName("d"));
    EXPECT_FALSE(IsCountryCodeName("deu"));
    EXPECT_FALSE(IsCountryCodeName("d1"));
}

} // namespace
} // namespace zarvok
