/*
 * Shows and times the boost bars, with Kind as the index into the panels, bars, counters and
 * routine names. An event from the player's zarvok goes through ShowBar to Show, which resets that
 * kind's counters and starts FillRoutine; the routine widens the bar step by step and finally
 * hides the panel.
 */
#include "zarvok/PanelItemUI.h"

#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <algorithm>

namespace zarvok {

namespace {
// Same order as Kind. A separate name for each kind lets a new boost replace its own running
// routine without touching the other two.
constexpr const char* RoutineNames[] = {"SpeedBarRoutine", "PowerBarRoutine", "ImmortalBarRoutine"};
}

void PanelItemUI::Start()
{
    for (int k = 0; k < 3; ++k)
        if (zk::GameObject* panel = PanelOf(static_cast<Kind>(k)))
            panel->SetActive(false);
    // The zarvok is looked up only here, so its profile must be set up before this runs, or no
    // boost event reaches the bars.
    DinoProfile* mine = DinoProfile::FindMine();
    DinoController* dino = mine ? mine->gameObject().GetComponent<DinoController>() : nullptr;
    if (dino)
        dino->OnShowItemBarCallback.AddListener(
            *this, [this](GameEnum::ItemSupportType type, float time) { ShowBar(type, time); });
}

void PanelItemUI::ShowSpeedBar(float time) { Show(Speed, time); }
void PanelItemUI::ShowPowerBar(float time) { Show(Power, time); }
void PanelItemUI::ShowImmortalBar(float time) { Show(Immortal, time); }

void PanelItemUI::ShowBar(GameEnum::ItemSupportType type, float time)
{
    switch (type) {
    case GameEnum::ItemSupportType::Speed: ShowSpeedBar(time); break;
    case GameEnum::ItemSupportType::Power: ShowPowerBar(time); break;
    case GameEnum::ItemSupportType::Immortal: ShowImmortalBar(time); break;
    case GameEnum::ItemSupportType::NextLevel: break;
    }
}

zk::GameObject* PanelItemUI::PanelOf(Kind kind) const
{
    const zk::Ref<zk::GameObject>* panels[] = {&PanelSpeed, &PanelPower, &PanelImmortal};
    return panels[kind]->Get();
}

zk::GameObject* PanelItemUI::BarOf(Kind kind) const
{
    const zk::Ref<zk::GameObject>* bars[] = {&SpeedBar, &PowerBar, &ImmortalBar};
    return bars[kind]->Get();
}

void PanelItemUI::Show(Kind kind, float time)
{
    if (zk::GameObject* panel = PanelOf(kind))
        panel->SetActive(true);
    _bars[kind] = {time, 0.0f, 0};
    if (zk::GameObject* bar = BarOf(kind))
        bar->transform().SetLocalScale(Vec3(0.0f, 1.0f, 1.0f));
    StartRoutine(RoutineNames[kind], FillRoutine(kind));
}

zk::Routine PanelItemUI::FillRoutine(Kind kind)
{
    for (;;) {
        co_await zk::Wait(Step);
        Bar& b = _bars[kind];
        // Counted in whole steps, so that a boost of n tenths ends after exactly n steps.
        b.Steps += 1;
        b.Run = static_cast<float>(b.Steps) * Step;
        // A total of zero or less counts as full, which avoids the division and hides the panel
        // after the first step.
        const float share = b.Total > 0.0f ? b.Run / b.Total : 1.0f;
        if (zk::GameObject* bar = BarOf(kind))
            bar->transform().SetLocalScale(Vec3(std::min(share, 1.0f), 1.0f, 1.0f));
        // For a boost of 5 seconds, step 25 gives a share of 0.5 and step 50 ends it. The small
        // tolerance keeps a share rounded just below 1 from costing an extra step.
        if (share >= 1.0f - 1e-4f) {
            if (zk::GameObject* panel = PanelOf(kind))
                panel->SetActive(false);
            co_return;
        }
    }
}

} // namespace zarvok
