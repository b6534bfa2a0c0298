/*
 * Lays out the arena popup: three statistics along the top and, below them, three panels that take
 * turns in the same place. The map choice, the offline notice and the matchmaking slots are all
 * centred at y 90 and all start inactive, so the popup opens on none of them until its component
 * shows one. Each helper builds one part and stores what it made in the component's fields, which
 * is how the running popup reaches labels and panels that it did not create.
 */
#include "scenes/flow/ArenaSetupBuilder.h"

#include "arena/IoSlot.h"
#include "arena/PanelChooseMapUI.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "scenes/game/PopupLayout.h"
#include "vocab/Constants.h"

#include <string>
#include "platform/text/Strings.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;
using namespace popup_layout;

const Vec4 kCard(0.14f, 0.18f, 0.28f, 1.0f);
const Vec4 kDim(0.7f, 0.75f, 0.85f, 1.0f);

// The label is handed back through `value`, a field of the popup, and shows 0 until the popup
// writes a figure. Boxes are 300 wide and placed 340 apart, which leaves 40 between them.
void Statistic(zk::GameObject& panel, const char* name, zk::TextKey caption, float x, zk::Ref<zk::Label>& value)
{
    zk::Image& box = ui::Panel(panel, name, kCentre, kCentre, Vec2(300, 110), Vec2(x, -250), kCard);
    ui::Text(box.gameObject(), "TxtCaption", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(280, 40), Vec2(0, 8), caption, 28, kDim);
    value = &ui::Text(box.gameObject(), "TxtValue", Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(280, 56), Vec2(0, -8), "0", 46,
                      kAccent);
}

void BuildMapChoice(zk::GameObject& panel, PopupMultiPlayerConfig& popup)
{
    zk::GameObject& root = ui::Rect(panel, "PanelChooseMap", kCentre, kCentre, Vec2(1100, 420), Vec2(0, 90));
    auto& choice = root.AddComponent<PanelChooseMapUI>();
    ui::Text(root, "TxtChoose", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(900, 60), Vec2(0, 0), ui::Txt("arena.choose_map"), 40);
    // The two cards are 460 wide at x -250 and 250, so they span -480 to -20 and 20 to 480.
    zk::Image& map1 = ui::Panel(root, "Map1", kCentre, kCentre, Vec2(460, 300), Vec2(-250, 40), kCard);
    ui::Text(map1.gameObject(), "TxtMap", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(440, 70), Vec2(0, 20), ui::Txt("arena.map1"),
             38, kAccent);
    // Only the first map's button is the default one; the second map can be covered by its mask.
    AddButton(map1.gameObject(), "ButtonJoinMap1", Vec2(0, 70), ui::Txt("arena.join"), kGo, choice, &PanelChooseMapUI::OnClickJoinMap1)
        .Default = true;
    zk::Image& map2 = ui::Panel(root, "Map2", kCentre, kCentre, Vec2(460, 300), Vec2(250, 40), kCard);
    ui::Text(map2.gameObject(), "TxtMap", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(440, 70), Vec2(0, 20),
             ui::Txt("arena.map2"), 38, kAccent);
    choice.ButtonJoinMap2 = &AddButton(map2.gameObject(), "ButtonJoinMap2", Vec2(0, 70), ui::Txt("arena.join"), kGo, choice,
                                       &PanelChooseMapUI::OnClickJoinMap2)
                                 .gameObject();
    // Added after the button and as large as the card, so it lies over everything in it. The
    // popup's choice panel holds both the mask and the button, and can therefore change them
    // separately.
    zk::Image& mask = ui::Panel(map2.gameObject(), "Map2Mask", kCentre, kCentre, Vec2(460, 300), Vec2(0),
                                Vec4(0, 0, 0, 0.7f));
    choice.TxtRequire = &ui::Text(mask.gameObject(), "TxtRequire", kCentre, kCentre, Vec2(440, 70), Vec2(0, 40), "",
                                  40, kAccent);
    // The requirement comes from the same constant as the rule's number, so the text needs no edit
    // when that changes.
    choice.TxtRequire->SetTextKey("arena.require_map2", zk::TextArgs(Constants::MultiPlayerMap2));
    choice.Map2Mask = &mask.gameObject();
    root.SetActive(false);
    popup.PanelChooseMap = &choice;
}

void BuildCheckInternet(zk::GameObject& panel, PopupMultiPlayerConfig& popup)
{
    zk::Image& box = ui::Panel(panel, "PanelCheckInternet", kCentre, kCentre, Vec2(900, 300), Vec2(0, 90), kCard);
    ui::Text(box.gameObject(), "TxtTitle", kCentre, kCentre, Vec2(860, 70), Vec2(0, -50), ui::Txt("arena.offline_title"), 48,
             Vec4(0.95f, 0.45f, 0.35f, 1));
    ui::Text(box.gameObject(), "TxtWait", kCentre, kCentre, Vec2(860, 60), Vec2(0, 40),
             ui::Txt("arena.offline_wait"), 32);
    box.gameObject().SetActive(false);
    popup.PanelCheckInternet = &box.gameObject();
}

// Builds one place in a grid of two rows by five. The slot starts hidden, with its searching text
// active and its user part inactive, so that switching the slot on shows the search first and the
// player once found.
IoSlot& Slot(zk::GameObject& parent, int index)
{
    // Index 7 falls in column 2 of the second row, at x 0 and y 100. The steps of 240 and 180
    // leave gaps of 16 and 20 between slots of 224 by 160. The grid holds ten: an index of 10 or
    // more would land on top of the second row.
    const float x = -480.0f + 240.0f * static_cast<float>(index % 5);
    const float y = index < 5 ? -80.0f : 100.0f;
    zk::Image& back = ui::Panel(parent, "Slot_" + std::to_string(index), kCentre, kCentre, Vec2(224, 160), Vec2(x, y),
                                kCard);
    zk::GameObject& go = back.gameObject();
    auto& slot = go.AddComponent<IoSlot>();
    zk::GameObject& loading = ui::Text(go, "Loading", kCentre, kCentre, Vec2(210, 60), Vec2(0), ui::Txt("arena.searching"), 28, kDim)
                                  .gameObject();
    zk::GameObject& user = ui::Rect(go, "User", kCentre, kCentre, Vec2(224, 160), Vec2(0));
    zk::Image& flag = ui::Panel(user, "Flag", kCentre, kCentre, Vec2(80, 55), Vec2(0, -28), Vec4(1));
    flag.PreserveAspect = true;
    slot.Flag = &flag;
    slot.TxtUserName = &ui::Text(user, "TxtUserName", kCentre, kCentre, Vec2(214, 50), Vec2(0, 44), "", 24);
    user.SetActive(false);
    slot.Loading = &loading;
    slot.User = &user;
    go.SetActive(false);
    return slot;
}

void BuildMatchmaking(zk::GameObject& panel, PopupMultiPlayerConfig& popup)
{
    zk::GameObject& root = ui::Rect(panel, "PanelIo", kCentre, kCentre, Vec2(1220, 460), Vec2(0, 90));
    ui::Text(root, "TxtFinding", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(900, 60), Vec2(0, -10), ui::Txt("arena.finding"), 40);
    // Slots are appended in index order, so a position in the list is also the place in the grid.
    for (int i = 0; i < Constants::MaxPlayer; ++i)
        popup.Slots.emplace_back(&Slot(root, i));
    root.SetActive(false);
    popup.PanelIo = &root;
}

} // namespace

void BuildArenaSetup(zk::GameObject& canvas)
{
    Frame f = MakeFrame(canvas, "PopupMultiPlayerConfig", Vec2(1300, 820));
    auto& popup = f.Root->AddComponent<PopupMultiPlayerConfig>();
    // Read from the root, so the frame has to be made first.
    popup.PopupBase = f.Root->GetComponent<PopupBase>();
    ui::Text(*f.Panel, "TxtTitle", kCentre, kCentre, Vec2(1000, 80), Vec2(0, -350), ui::Txt("arena.title"), 60, kAccent);
    Statistic(*f.Panel, "Plays", ui::Txt("arena.stat_plays"), -340, popup.TxtTotalPlay);
    Statistic(*f.Panel, "Wins", ui::Txt("arena.stat_wins"), 0, popup.TxtTotalWin);
    Statistic(*f.Panel, "Kills", ui::Txt("arena.stat_kills"), 340, popup.TxtTotalKills);
    BuildMapChoice(*f.Panel, popup);
    BuildCheckInternet(*f.Panel, popup);
    BuildMatchmaking(*f.Panel, popup);
    zk::Button& close = ui::Button(*f.Panel, "ButtonClose", Vec2(1, 0), Vec2(1, 0), Vec2(70, 70), Vec2(-14, 14), "X",
                                   Vec4(0.3f, 0.3f, 0.35f, 1));
    ui::OnClick(close, popup, &PopupMultiPlayerConfig::OnClickClose);
    // The cancel key presses this button, and so closes the popup by the same handler as a click.
    close.Cancel = true;
}

} // namespace zarvok
