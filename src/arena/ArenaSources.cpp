#include "arena/ArenaSources.h"

#include "common/ContentFolders.h"
#include "platform/core/Random.h"
#include "platform/resources/Resources.h"

#include <algorithm>

// INTERIM: until the app's flag and name store lands, the lists are read
// here; the internet check answers online.

namespace zarvok {
namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

const std::vector<ArenaFlag>& Flags()
{
    static const std::vector<ArenaFlag> flags = [] {
        std::vector<ArenaFlag> out;
        for (const zk::SpriteFile& file : LoadFlagSprites())
            if (auto image = zk::Sprite::Load(file.Path))
                out.push_back({file.Name, std::move(image)});
        return out;
    }();
    return flags;
}

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out(1);
        zk::Resources::RegisterTextFile("names", NamesPath());
        for (char c : zk::Resources::LoadText("names").value_or(""))
            if (c == '\n')
                out.emplace_back();
            else if (c != '\r')
                out.back() += c;
        return out;
    }();
    return names;
}

template <class T>
std::vector<T> Draw(const std::vector<T>& from, int count)
{
    std::vector<T> all = from;
    zk::Random::Shuffle(all);
    all.resize(std::min(all.size(), static_cast<size_t>(std::max(count, 0))));
    return all;
}

ArenaFlag FlagOf(std::string_view code)
{
    const std::string wanted = code.empty() ? std::string("default") : Lower(code);
    for (const ArenaFlag& f : Flags())
        if (f.Name == wanted)
            return f;
    for (const ArenaFlag& f : Flags())
        if (f.Name == "default")
            return f;
    return {};
}

} // namespace

void ArenaSources::UseAppStores()
{
    DrawNames = [](int count) { return Draw(Names(), count); };
    DrawFlags = [](int count) { return Draw(Flags(), count); };
    FlagByCode = &FlagOf;
    IsInternetReachable = [] { return true; };
}

} // namespace zarvok
