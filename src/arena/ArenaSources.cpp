#include "arena/ArenaSources.h"

#include "app/TavExecute.h"
#include "platform/core/Random.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace zarvok {
namespace {

// The store loads its lists when the first one wakes (the splash does it); a
// run that starts straight in a match makes it here.
void EnsureStore()
{
    if (!TavExecute::IsInit)
        TavExecute::Instance();
}

ArenaFlag ToArena(const FlagImage& f) { return {f.Name, f.Image}; }

} // namespace

void ArenaSources::UseAppStores()
{
    DrawNames = [](int count) {
        EnsureStore();
        // The names file's blank lines (its final line feed makes one) are no
        // names: a rival must not join without one.
        std::vector<std::string> names;
        for (const std::string& n : TavExecute::NameList)
            if (n.find_first_not_of(" \t") != std::string::npos)
                names.push_back(n);
        zk::Random::Shuffle(names);
        names.resize(std::min(names.size(), static_cast<size_t>(std::max(count, 0))));
        return names;
    };
    DrawFlags = [](int count) {
        EnsureStore();
        std::vector<ArenaFlag> out;
        for (const FlagImage& f : TavExecute::GetRivalFlags(count))
            out.push_back(ToArena(f));
        return out;
    };
    FlagByCode = [](std::string_view code) {
        EnsureStore();
        return ToArena(TavExecute::GetFlagByCountryCode(code));
    };
    IsInternetReachable = [] { return zk::Services::Network().IsInternetReachable(); };
}

} // namespace zarvok
