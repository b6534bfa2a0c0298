/*
 * Skips references whose object is gone, then sorts plain pointers to the rest with one shared
 * comparison; the losing order first asks whether a profile is out of the match. The lists own
 * nothing, so their pointers hold only while the profiles exist.
 */
#include "arena/ArenaOrder.h"

#include "zarvok/DinoProfile.h"

#include <algorithm>

namespace zarvok::arena_order {
namespace {

std::vector<DinoProfile*> Living(const std::vector<zk::Ref<DinoProfile>>& room)
{
    std::vector<DinoProfile*> out;
    for (const auto& ref : room)
        if (DinoProfile* p = ref.Get())
            out.push_back(p);
    return out;
}

bool Before(const DinoProfile* a, const DinoProfile* b)
{
    // Level 12 with 3 eaten comes before level 11 with 90: the eaten count decides between equal
    // levels only.
    if (a->CurrentLevel != b->CurrentLevel)
        return a->CurrentLevel > b->CurrentLevel;
    return a->TotalEnemy > b->TotalEnemy;
}

} // namespace

std::vector<DinoProfile*> FinalOrder(const std::vector<zk::Ref<DinoProfile>>& room)
{
    std::vector<DinoProfile*> out = Living(room);
    std::stable_sort(out.begin(), out.end(), Before);
    return out;
}

std::vector<DinoProfile*> LoseOrder(const std::vector<zk::Ref<DinoProfile>>& room)
{
    std::vector<DinoProfile*> out = Living(room);
    std::stable_sort(out.begin(), out.end(), [](const DinoProfile* a, const DinoProfile* b) {
        if (a->IsEndIo() != b->IsEndIo())
            return !a->IsEndIo();
        return Before(a, b);
    });
    return out;
}

} // namespace zarvok::arena_order
