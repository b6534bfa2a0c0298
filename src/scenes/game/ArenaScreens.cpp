/*
 * Lays out the arena's interface and connects it to the components that run it.
 * RegisterArenaTemplates stores the builders for markers, which are made on demand, while
 * BuildArenaHud and BuildArenaResults create their objects at once on the canvas they are given.
 * The row helpers, RankRow and ResultRow, return a slot component with its labels and images set,
 * and the callers collect those slots in RankUI or PopupWinIO. Sample texts such as "#1" or "0"
 * hold the place until those components write real values.
 */
#include "scenes/game/ArenaScreens.h"

#include "arena/PopupLoseIO.h"
#include "arena/PopupWinIO.h"
#include "arena/RankSlot.h"
#include "arena/RankUI.h"
#include "arena/WayPointSlot.h"
#include "arena/WayPointUI.h"
#include "arena/WinIOSlot.h"
#include "data/DinoModels.h"
#include "platform/resources/Resources.h"
#include "platform/ui/FollowWorldPoint.h"
#include "scenes/ZarvokCard.h"
#include "scenes/game/PopupLayout.h"
#include "scenes/Icons.h"
#include "scenes/UiLook.h"

#include <string>

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec3;
using zk::Vec4;
using namespace popup_layout;

const Vec4 kHudPanel(0.05f, 0.07f, 0.12f, 0.72f);
const Vec4 kMineRow(0.12f, 0.2f, 0.3f, 0.9f);
const Vec2 kTopLeft(0.0f, 0.0f);
const Vec2 kLeftMiddle(0.0f, 0.5f);
const Vec2 kRightMiddle(1.0f, 0.5f);
const Vec2 kFlag(42, 29); // the flags' 16:11

constexpr float kRankWidth = 440.0f;
// The pitch from one rank row to the next; the row itself is 6 lower, which leaves the gap. The
// markers' upper limit below follows from it: 20 + 10 + 5 * 48 + 16 = 286, while the player's own
// row ends at 20 + 218 + 42 = 280, so 6 units stay free.
constexpr float kRowHeight = 48.0f;
// The rank list's height with the player's own row under it: the markers keep below it.
constexpr float kRankListBottom = 20.0f + 10.0f + 5.0f * kRowHeight + 16.0f;

// A rank row: colour bar, place, flag, name and level, left to right.
RankSlot& RankRow(zk::GameObject& parent, const std::string& name, Vec2 position, Vec4 back)
{
    // The columns fill the 440 units tightly: bar 0 to 10, place 16 to 68, flag 70 to 112, name
    // 122 to 372, level 374 to 430. Widening one means moving its neighbours.
    zk::Image& row = ui::Panel(parent, name, kTopLeft, kTopLeft, Vec2(kRankWidth, kRowHeight - 6), position, back);
    zk::GameObject& go = row.gameObject();
    auto& slot = go.AddComponent<RankSlot>();
    slot.LineColor = &ui::Panel(go, "LineColor", kLeftMiddle, kLeftMiddle, Vec2(10, kRowHeight - 6), Vec2(0), Vec4(1));
    slot.TxtRank = &ui::Text(go, "TxtRank", kLeftMiddle, kLeftMiddle, Vec2(52, 40), Vec2(16, 0), "#1", 24, kAccent,
                             zk::TextAlign::Left);
    zk::Image& flag = ui::Panel(go, "Flag", kLeftMiddle, kLeftMiddle, kFlag, Vec2(70, 0), Vec4(1));
    flag.PreserveAspect = true;
    slot.Flag = &flag;
    slot.TxtName = &ui::Text(go, "TxtName", kLeftMiddle, kLeftMiddle, Vec2(250, 40), Vec2(122, 0), "", 24, Vec4(1),
                             zk::TextAlign::Left);
    slot.TxtLevel = &ui::Text(go, "TxtLevel", kRightMiddle, kRightMiddle, Vec2(56, 40), Vec2(-10, 0), "1", 28, kAccent,
                              zk::TextAlign::Right);
    return slot;
}

void BuildRankList(zk::GameObject& hud)
{
    // Top right: the pause button has no place in the arena.
    zk::GameObject& root = ui::Rect(hud, "RankUI", Vec2(1, 0), Vec2(1, 0), Vec2(kRankWidth + 20, 420), Vec2(-20, 20));
    auto& rank = root.AddComponent<RankUI>();
    zk::Image& panel = ui::Panel(root, "Panel", kTopLeft, kTopLeft, Vec2(kRankWidth + 20, 4 * kRowHeight + 20),
                                 Vec2(0), kHudPanel);
    rank.Panel = &panel.gameObject();
    zk::GameObject& rows = ui::Rect(panel.gameObject(), "Rows", kTopLeft, kTopLeft, Vec2(kRankWidth, 4 * kRowHeight),
                                    Vec2(10, 10));
    // Ten rows are made although the panel is only four rows high: the row at index 4 would start
    // at 10 + 4 * 48 = 202 of 212. They start inactive, and RankUI gets them in order from the
    // top.
    for (int i = 0; i < 10; ++i) {
        RankSlot& slot = RankRow(rows, "Slot_" + std::to_string(i), Vec2(0, kRowHeight * static_cast<float>(i)),
                                 Vec4(0, 0, 0, 0.25f));
        slot.RowHeight = kRowHeight;
        slot.gameObject().SetActive(false);
        rank.Slots.emplace_back(&slot);
    }
    // The player's own row under the top four, while outside them.
    RankSlot& mine = RankRow(panel.gameObject(), "MyRank", Vec2(10, 4 * kRowHeight + 26), kMineRow);
    mine.gameObject().SetActive(false);
    rank.MyRank = &mine;
    panel.gameObject().SetActive(false);

    // Top centre: the time left and the rivals dead.
    zk::Image& clock = ui::Panel(hud, "PanelTimer", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(360, 110), Vec2(0, 20),
                                 kHudPanel);
    rank.TxtTimer = &ui::Text(clock.gameObject(), "TxtTimer", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(340, 66), Vec2(0, 4),
                              "03:00", 56, kAccent);
    rank.TxtKill = &ui::Text(clock.gameObject(), "TxtKill", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(340, 38), Vec2(0, -4),
                             ui::Txt("arena.kill_none"), 30);
}

// A rival's marker: a small coloured tag over it while in view; at the
// screen's edge a coloured square with its level and an arrow pointing out.
void BuildMarker(zk::GameObject& root)
{
    // Added first, as the marker's children are laid out against it. The pivot is the centre, so a
    // position places the middle of the marker.
    auto& rect = root.AddComponent<zk::RectTransform>();
    rect.Place(kTopLeft, Vec2(0.5f), Vec2(84, 84), Vec2(0));
    auto& follow = root.AddComponent<zk::FollowWorldPoint>();
    follow.ClampToEdge = true;
    // Keeps the arrow on screen as well: the tip's centre is 40 out and half its diagonal is about
    // 21, so it reaches 61 from the marker's centre, under the 70 kept to the edge.
    follow.EdgeMargin = 70.0f;
    auto& slot = root.AddComponent<WayPointSlot>();

    zk::Image& on = ui::Panel(root, "OnScreen", Vec2(0.5f), Vec2(0.5f, 1), Vec2(26, 26), Vec2(0, -6), Vec4(1));
    on.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, 45));
    follow.OnScreenLook = on.gameObject().GetComponent<zk::RectTransform>();
    slot.OnScreenSprite = &on;

    zk::GameObject& off = ui::Rect(root, "OffScreen", Vec2(0.5f), Vec2(0.5f), Vec2(84, 84), Vec2(0));
    follow.OffScreenLook = off.GetComponent<zk::RectTransform>();
    // An empty, centred pivot: turning it swings the tip round the square at a radius of 40, and
    // unturned it points right. It must come before the square, which then covers the tip's inner
    // half and leaves only a point showing.
    zk::GameObject& arrow = ui::Rect(off, "Arrow", Vec2(0.5f), Vec2(0.5f), Vec2(84, 84), Vec2(0));
    zk::Image& tip = ui::Panel(arrow, "Tip", Vec2(0.5f), Vec2(0.5f), Vec2(30, 30), Vec2(40, 0), Vec4(1));
    tip.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, 45));
    follow.EdgeArrow = &arrow;
    zk::Image& square = ui::Panel(off, "Square", Vec2(0.5f), Vec2(0.5f), Vec2(64, 64), Vec2(0), Vec4(1));
    // Leaves (64 - 52) / 2 = 6 units of the coloured square visible as a frame.
    ui::Panel(square.gameObject(), "Inner", Vec2(0.5f), Vec2(0.5f), Vec2(52, 52), Vec2(0), Vec4(0.05f, 0.07f, 0.12f, 0.85f));
    slot.OffScreenSprite = &square;
    // The level text goes under the edge look, so it disappears with it when the rival is in view.
    slot.LabelParent = &off;
}

void BuildMarkerText(zk::GameObject& root)
{
    // The 60-unit box is centred on its parent and so fits inside the marker's 64-unit square.
    root.AddComponent<zk::RectTransform>().Place(Vec2(0.5f), Vec2(0.5f), Vec2(60, 60), Vec2(0));
    auto& label = root.AddComponent<zk::Label>();
    label.SetFontSize(34);
    label.SetBold(true);
    label.SetAlign(zk::TextAlign::Center);
    label.SetVerticalAlign(zk::TextVerticalAlign::Middle);
    label.SetText("0");
}

// A results row: place (or a skull), flag, name, eaten and level.
WinIOSlot& ResultRow(zk::GameObject& parent, const std::string& name, Vec2 position, Vec4 back)
{
    zk::Image& row = ui::Panel(parent, name, kCentre, kCentre, Vec2(900, 70), position, back);
    zk::GameObject& go = row.gameObject();
    auto& slot = go.AddComponent<WinIOSlot>();
    slot.TxtStt = &ui::Text(go, "TxtStt", kLeftMiddle, kLeftMiddle, Vec2(70, 60), Vec2(20, 0), "1", 40, kAccent);
    // Takes the place number's spot: the skull spans 32 to 78 and the number's box 20 to 90, both
    // centred on 55, so the one can stand in for the other without moving the row's other columns.
    zk::Image& skull = ui::Panel(go, "SkullIcon", kLeftMiddle, kLeftMiddle, Vec2(46, 46), Vec2(32, 0),
                                 Vec4(0.85f, 0.85f, 0.85f, 1));
    ui::Style(skull, ui::Look::Dot, Vec2(46, 46));
    ui::IconLabel(skull.gameObject(), "TxtSkull", ui::Icon::Out, kCentre, kCentre, 40, Vec2(0), Vec4(0.6f, 0.1f, 0.1f, 1));
    skull.gameObject().SetActive(false);
    slot.SkullIcon = &skull.gameObject();
    zk::Image& flag = ui::Panel(go, "Flag", kLeftMiddle, kLeftMiddle, Vec2(58, 40), Vec2(110, 0), Vec4(1));
    flag.PreserveAspect = true;
    slot.Flag = &flag;
    slot.TxtUserName = &ui::Text(go, "TxtUserName", kLeftMiddle, kLeftMiddle, Vec2(380, 60), Vec2(190, 0), "", 36,
                                 Vec4(1), zk::TextAlign::Left);
    // Its centre is 900 - 170 - 75 = 655 from the row's left, or 205 from the middle, which is
    // where BuildWinIO puts the column's heading. Move the two together.
    slot.TxtKill = &ui::Text(go, "TxtKill", kRightMiddle, kRightMiddle, Vec2(150, 60), Vec2(-170, 0), "0", 36);
    slot.TxtLevel = &ui::Text(go, "TxtLevel", kRightMiddle, kRightMiddle, Vec2(120, 60), Vec2(-20, 0), "1", 36, kAccent);
    go.SetActive(false);
    return slot;
}

void BuildWinIO(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupWinIO", Vec2(1000, 860));
    auto& popup = f.Root->AddComponent<PopupWinIO>();
    // MakeFrame has already put a PopupBase on the root, so it is looked up here, not added.
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    popup.TxtTitle = &ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(940, 90), Vec2(0, -350), "", 60, kAccent);
    const Vec4 dim(0.7f, 0.75f, 0.85f, 1);
    ui::Text(*f.Panel, "HeadName", kCentre, kCentre, Vec2(300, 40), Vec2(-160, -275), ui::Txt("arena.head_name"), 28, dim,
             zk::TextAlign::Left);
    ui::Text(*f.Panel, "HeadKill", kCentre, kCentre, Vec2(150, 40), Vec2(205, -275), ui::Txt("arena.head_kill"), 28, dim);
    ui::Text(*f.Panel, "HeadLevel", kCentre, kCentre, Vec2(120, 40), Vec2(370, -275), ui::Txt("arena.head_level"), 28, dim);
    // Rows 70 high at a pitch of 80 have their centres at -215, -135, -55 and 25. The last ends at
    // 60, which leaves room for the dots at 100 and the separate end row at 160.
    for (int i = 0; i < 4; ++i)
        popup.Slots.emplace_back(&ResultRow(*f.Panel, "Slot_" + std::to_string(i),
                                            Vec2(0, -215 + 80 * static_cast<float>(i)), Vec4(1, 1, 1, 0.06f)));
    ui::Text(*f.Panel, "TxtMore", kCentre, kCentre, Vec2(200, 40), Vec2(0, 100), "...", 32, dim);
    popup.EndSlot = &ResultRow(*f.Panel, "EndSlot", Vec2(0, 160), kMineRow);
    ui::Text(*f.Panel, "TxtMeatLabel", kCentre, kCentre, Vec2(200, 70), Vec2(-130, 255), ui::Txt("result.meat"), 44);
    popup.TxtMeat = &ui::Text(*f.Panel, "TxtMeat", kCentre, kCentre, Vec2(300, 70), Vec2(90, 255), "0", 56, kAccent,
                              zk::TextAlign::Left);
    zk::Button& back = AddButton(*f.Panel, "ButtonBack", Vec2(0, 360), ui::Txt("result.menu"), kGo, popup, &PopupWinIO::OnClickBack);
    // The only button, so it answers both the default and the cancel key.
    back.Default = back.Cancel = true;
}

void BuildLoseIO(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupLoseIO", Vec2(900, 680));
    auto& popup = f.Root->AddComponent<PopupLoseIO>();
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(840, 90), Vec2(0, -270), ui::Txt("arena.out_title"), 56,
             Vec4(0.95f, 0.35f, 0.3f, 1));
    // The killer: its zarvok's picture, or the bomb's.
    zk::GameObject& pictures = ui::Rect(*f.Panel, "Killer", kCentre, kCentre, Vec2(320, 200), Vec2(0, -100));
    // The pictures lie on top of each other in one spot, so only one should be active at a time.
    // They are added in roster order, which makes an index into popup.DinoList a roster index; the
    // bomb is kept apart, as it has no roster row.
    for (const DinoConfig& dino : DinoModels::DinoList())
        popup.DinoList.push_back(
            &ui::ZarvokCard(pictures, "Dino_" + std::to_string(dino.Id), dino.Id, Vec2(320, 200), Vec2(0), false));
    zk::GameObject& bomb = ui::Panel(pictures, "AtomBomb", kCentre, kCentre, Vec2(320, 200), Vec2(0),
                                     Vec4(0.35f, 0.35f, 0.3f, 1)).gameObject();
    ui::Text(bomb, "TxtBomb", kCentre, kCentre, Vec2(320, 200), Vec2(0), ui::Txt("arena.bomb"), 56, kAccent);
    bomb.SetActive(false);
    popup.AtomBomb = &bomb;
    zk::Image& flag = ui::Panel(*f.Panel, "Flag", kCentre, kCentre, Vec2(64, 44), Vec2(-220, 50), Vec4(1));
    flag.PreserveAspect = true;
    popup.Flag = &flag;
    popup.TxtRivalName = &ui::Text(*f.Panel, "TxtRivalName", kCentre, kCentre, Vec2(460, 70), Vec2(60, 50), "", 48,
                                   Vec4(1), zk::TextAlign::Left);
    ui::Text(*f.Panel, "TxtMeatLabel", kCentre, kCentre, Vec2(200, 70), Vec2(-130, 150), ui::Txt("result.meat"), 44);
    popup.TxtMeat = &ui::Text(*f.Panel, "TxtMeat", kCentre, kCentre, Vec2(300, 70), Vec2(90, 150), "0", 56, kAccent,
                              zk::TextAlign::Left);
    zk::Button& next = AddButton(*f.Panel, "ButtonContinue", Vec2(0, 260), ui::Txt("arena.continue"), kGo, popup, &PopupLoseIO::OnClickContinue);
    next.Default = next.Cancel = true;
}

} // namespace

void RegisterArenaTemplates()
{
    // The names come from the classes that ask for the templates, so both sides agree. Register
    // before a marker is needed, as the builders run only when an instance is made.
    zk::Resources::RegisterTemplate(WayPointUI::MarkerTemplate, BuildMarker);
    zk::Resources::RegisterTemplate(WayPointSlot::LevelTextTemplate, BuildMarkerText);
}

void BuildArenaHud(zk::GameObject& hud)
{
    // The markers first: the rest of the interface draws over them.
    // They keep to the screen below the rank list and the clock.
    zk::GameObject& layer = ui::Rect(hud, "WayPoints", kTopLeft, kTopLeft, Vec2(1920, 1080), Vec2(0));
    // The inset of 286 at the top replaces the full-screen size given above; the other sides reach
    // the screen's edges.
    layer.GetComponent<zk::RectTransform>()->Stretch(Vec2(0, kRankListBottom), Vec2(0));
    auto& markers = layer.AddComponent<WayPointUI>();
    markers.Content = &layer;
    BuildRankList(hud);
}

void BuildArenaResults(zk::GameObject& popupCanvas)
{
    // The results list is built second on the same canvas, so it draws over the loss screen if
    // both are open.
    BuildLoseIO(popupCanvas);
    BuildWinIO(popupCanvas);
}

} // namespace zarvok
