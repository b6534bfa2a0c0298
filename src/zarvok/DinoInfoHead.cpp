/*
 * Fills the plate once from the user info, then lets the player's profile drive the growth bar
 * through two listeners. An amount eaten sets the bar to its share of the threshold, and a level
 * event empties it. The listeners leave the level text alone; UpdateLevel changes it.
 */
#include "zarvok/DinoInfoHead.h"

#include "platform/text/Strings.h"

#include "zarvok/DinoProfile.h"

#include <string>

namespace zarvok {

std::string DinoInfoHead::LevelText(int32_t level) { return zk::Tr("plate.level", level); }

float DinoInfoHead::BarFill(int32_t toNext, int32_t threshold)
{
    // A threshold of 0 grows at every meal: the bar shows full until it resets.
    if (threshold <= 0)
        return 1.0f;
    // With a threshold of 10, 4 gives 0.4, exactly 10 stays at 1.0, and 13 gives 1.3, shown as
    // 0.3.
    float fill = static_cast<float>(toNext) / static_cast<float>(threshold);
    if (fill > 1.0f)
        fill -= 1.0f;
    return fill;
}

void DinoInfoHead::SetUserInfo(const UserInfo& info)
{
    if (zk::Label* level = TxtLevel.Get())
        level->SetTextKey("plate.level", zk::TextArgs(1));
    if (zk::Label* name = TxtName.Get())
        name->SetText(info.UserName);
    zk::Image* bar = Bar.Get();
    if (info.UserId != 0) {
        // Rivals show no growth bar: hide its frame.
        if (bar) {
            zk::Transform* parent = bar->transform().Parent();
            zk::Transform* frame = parent ? parent->Parent() : nullptr;
            if (frame)
                frame->gameObject().SetActive(false);
        }
        return;
    }
    if (bar)
        bar->SetFillAmount(0.0f);
    // The player's profile registers itself in its own SetUserInfo, which must have run by now, or
    // the bar gets no listeners.
    DinoProfile* mine = DinoProfile::FindMine();
    if (!mine)
        return;
    mine->OnLevelCallback.AddListener(*this, [this](int32_t) {
        if (zk::Image* b = Bar.Get())
            b->SetFillAmount(0.0f);
    });
    mine->OnTotalEnemyCallback.AddListener(*this, [this](int32_t, int32_t toNext, const LevelDinoConfig& config) {
        if (zk::Image* b = Bar.Get())
            b->SetFillAmount(BarFill(toNext, config.EnemyToNextLevel));
    });
}

void DinoInfoHead::UpdateLevel(int32_t level)
{
    if (zk::Label* text = TxtLevel.Get())
        text->SetTextKey("plate.level", zk::TextArgs(level));
}

} // namespace zarvok
