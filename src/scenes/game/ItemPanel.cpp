/*
 * Builds the three boost rows of the game screen and wires them into one PanelItemUI. AddRow makes
 * a row hidden and with an empty bar and returns its two objects; BuildItemPanel stores these in
 * the component, which needs the row to show or hide it and the bar to scale it.
 */
#include "scenes/game/ItemPanel.h"

#include "scenes/UiBuild.h"
#include "zarvok/PanelItemUI.h"
#include "platform/text/Strings.h"

namespace zarvok {

namespace {

using zk::Vec2;
using zk::Vec4;

struct BoostRow {
    zk::GameObject* Panel = nullptr;
    zk::GameObject* Bar = nullptr;
};

BoostRow AddRow(zk::GameObject& root, const char* name, zk::TextKey title, float y, Vec4 colour)
{
    zk::Image& back = ui::Panel(root, name, Vec2(0, 0), Vec2(0, 0), Vec2(360, 48), Vec2(0, y),
                                Vec4(0.05f, 0.07f, 0.12f, 0.72f));
    zk::GameObject& panel = back.gameObject();
    ui::Text(panel, "TxtTitle", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(110, 40), Vec2(12, 0), title, 26, colour,
             zk::TextAlign::Left);
    // The frame is 224 by 20 and the bar inside it 220 by 16, shifted by 2, which leaves a 2-unit
    // border all round.
    zk::Image& frame = ui::Panel(panel, "BarFrame", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(224, 20), Vec2(-12, 0),
                                 Vec4(0, 0, 0, 0.6f));
    // Pivoted on its left edge, so that its x-scale fills it from the left.
    zk::GameObject& bar = ui::Rect(frame.gameObject(), "Bar", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(220, 16), Vec2(2, 0));
    ui::Panel(bar, "Fill", Vec2(0.5f), Vec2(0.5f), Vec2(220, 16), Vec2(0), colour);
    bar.transform().SetLocalScale(zk::Vec3(0.0f, 1.0f, 1.0f));
    panel.SetActive(false);
    return {&panel, &bar};
}

} // namespace

zk::GameObject& BuildItemPanel(zk::GameObject& hud)
{
    zk::GameObject& root = ui::Rect(hud, "PanelItem", Vec2(0, 0), Vec2(0, 0), Vec2(360, 170), Vec2(24, 130));
    auto& panel = root.AddComponent<PanelItemUI>();
    // Rows are 48 high and 56 apart, so 8 units separate them; the last one ends at 112 + 48 =
    // 160, inside the root's 170.
    BoostRow speed = AddRow(root, "PanelSpeed", ui::Txt("item.speed"), 0.0f, Vec4(0.0f, 0.9f, 1.0f, 1.0f));
    BoostRow power = AddRow(root, "PanelPower", ui::Txt("item.power"), 56.0f, Vec4(1.0f, 0.35f, 0.1f, 1.0f));
    BoostRow shield = AddRow(root, "PanelImmortal", ui::Txt("item.shield"), 112.0f, Vec4(1.0f, 0.85f, 0.1f, 1.0f));
    panel.PanelSpeed = speed.Panel;
    panel.SpeedBar = speed.Bar;
    panel.PanelPower = power.Panel;
    panel.PowerBar = power.Bar;
    panel.PanelImmortal = shield.Panel;
    panel.ImmortalBar = shield.Bar;
    return root;
}

} // namespace zarvok
