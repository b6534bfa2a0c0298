/*
 * Builds the menu's login reward, quest, settings and reward popups on one canvas. Each builder
 * takes a frame from MakeFrame, puts the popup's component on the frame's root, hands it the
 * frame's Popup, and then creates the widgets, storing pointers to them in that component or in a
 * slot component on the row. Clicks are bound to methods of those same components, which also
 * receive the texts created empty here. Quest rows are the exception: the popup gets a template
 * with their build function instead of finished rows.
 */
#include "scenes/flow/MenuScreens.h"

#include "data/LoginRewardModels.h"
#include "data/QuestModels.h"
#include "menu/LoginRewardSlot.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupQuest.h"
#include "menu/PopupReward.h"
#include "menu/PopupSettings.h"
#include "menu/QuestSlot.h"
#include "menu/SettingSlots.h"
#include "platform/resources/Resources.h"
#include "platform/ui/InputField.h"
#include "platform/ui/VerticalStack.h"
#include "scenes/PopupFrame.h"
#include "scenes/ZarvokCard.h"
#include "scenes/Icons.h"
#include "scenes/UiLook.h"

#include <iterator>
#include <string>
#include "platform/text/Strings.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

const Vec2 kCentre(0.5f);
// Anchor and pivot at the middle of the top edge: y is then the distance down from the parent's
// top.
const Vec2 kTop(0.5f, 0.0f);
const Vec4 kCard(0.13f, 0.16f, 0.26f, 1.0f);
const Vec4 kMeat(0.85f, 0.35f, 0.2f, 1.0f);
const Vec4 kDone(0.15f, 0.45f, 0.2f, 1.0f);

void Title(zk::GameObject& panel, zk::TextKey text)
{
    ui::Text(panel, "TxtTitle", kTop, kTop, Vec2(900, 80), Vec2(0, 18), text, 54, ui::AccentColour);
}

// A picture of a reward: a coloured card with its name.
zk::GameObject& Card(zk::GameObject& parent, const std::string& name, zk::TextKey text, Vec4 colour, Vec2 size,
                     Vec2 position)
{
    // The label's name, TxtName, is part of the contract: the login and reward builders look it up
    // with Find to move it and use the result unchecked. Renaming it breaks both.
    zk::GameObject& card = ui::Panel(parent, name, kCentre, kCentre, size, position, colour).gameObject();
    ui::Text(card, "TxtName", kCentre, kCentre, size, Vec2(0), text, 32);
    return card;
}

// Returned switched off. Its callers give it the place and size of the claim button, so it can
// stand in for that button once the reward is taken. The text is half the tick's height: 45 for a
// 90 high tick, 20 for a 40 high one.
zk::GameObject& Tick(zk::GameObject& parent, const char* name, Vec2 position, Vec2 size)
{
    zk::GameObject& tick = ui::Panel(parent, name, kCentre, kCentre, size, position, kDone).gameObject();
    ui::Text(tick, "TxtTick", kCentre, kCentre, size, Vec2(0), ui::Txt("reward.claimed"), size.y * 0.5f);
    tick.SetActive(false);
    return tick;
}

// Makes one box for each configured day, with the slots stored in the order of the list.
void BuildLoginReward(zk::GameObject& canvas)
{
    ui::Frame f = ui::MakeFrame(canvas, "PopupLoginReward", Vec2(1560, 700));
    auto& popup = f.Root->AddComponent<PopupLoginReward>();
    popup.PopupBase = f.Popup;
    Title(*f.Panel, ui::Txt("login.title"));
    ui::CloseButton(*f.Panel, popup, &PopupLoginReward::Hide);
    const auto& rows = LoginRewardModels::LoginRewardList();
    for (size_t i = 0; i < rows.size(); ++i) {
        const LoginRewardConfig& row = rows[i];
        // Boxes are 270 wide at a step of 300, starting at -600. The fifth is centred at 600 and
        // ends at 735, inside the frame's half width of 780; a sixth would be centred at 900 and
        // fall outside.
        const Vec2 at(-600.0f + 300.0f * static_cast<float>(i), 40);
        zk::GameObject& box = ui::Panel(*f.Panel, "LoginRewardSlot_" + std::to_string(row.Day), kCentre, kCentre,
                                        Vec2(270, 500), at, kCard)
                                  .gameObject();
        auto& slot = box.AddComponent<LoginRewardSlot>();
        ui::Text(box, "TxtDayCaption", kTop, kTop, Vec2(120, 60), Vec2(-40, 14), ui::Txt("login.day"), 40, ui::AccentColour);
        slot.TxtDay = &ui::Text(box, "TxtDay", kTop, kTop, Vec2(80, 60), Vec2(50, 14), "", 40, ui::AccentColour);
        // Any type other than Meat takes the second branch, where Value is the id of the creature
        // to picture and not an amount. Such a slot gets no TxtValue, so code using that field
        // must allow for it being unset.
        if (row.RewardType == GameEnum::RewardType::Meat) {
            zk::GameObject& card = Card(box, "MeatIcon", ui::Txt("reward.meat"), kMeat, Vec2(220, 200), Vec2(0, -40));
            // Moves the name up from the card's centre to make room for the amount, centred 30
            // below it.
            card.transform().Find("TxtName")->SetLocalPosition(zk::Vec3(0, -50, 0));
            slot.TxtValue = &ui::Text(card, "TxtValue", kCentre, kCentre, Vec2(220, 80), Vec2(0, 30), "", 56);
        } else {
            ui::ZarvokCard(box, "DinoPicture", row.Value, Vec2(220, 200), Vec2(0, -40));
        }
        zk::Button& claim = ui::PressButton(box, "ButtonClaim", Vec2(0, 170), Vec2(220, 90), ui::Txt("reward.claim"), ui::GoColour,
                                            slot, &LoginRewardSlot::OnClickClaim);
        claim.Default = true; // only today's shows
        slot.ButtonClaim = &claim.gameObject();
        // The button and the tick share one rectangle and both start hidden, so the slot shows
        // whichever fits the day's state.
        slot.ButtonClaim->SetActive(false);
        slot.TickIcon = &Tick(box, "TickIcon", Vec2(0, 170), Vec2(220, 90));
        popup.Slots.push_back(&slot);
    }
}

// Holds both kinds of reward at once: the meat card with its amount, and a card for each creature.
// They overlap around the middle of the frame, so the popup must show only the kind being given.
void BuildReward(zk::GameObject& canvas)
{
    ui::Frame f = ui::MakeFrame(canvas, "PopupReward", Vec2(760, 560));
    auto& popup = f.Root->AddComponent<PopupReward>();
    popup.PopupBase = f.Popup;
    Title(*f.Panel, ui::Txt("reward.title"));
    popup.MeatIcon = &Card(*f.Panel, "MeatIcon", ui::Txt("reward.meat"), kMeat, Vec2(200, 200), Vec2(-150, -10));
    ui::IconLabel(*popup.MeatIcon, "Icon", ui::Icon::Meat, kCentre, kCentre, 110, Vec2(0, -20));
    // The glyph takes the middle of the card, so the name is anchored again to the bottom edge. On
    // the 200 high card it then covers 38 to 94 below the centre.
    popup.MeatIcon->transform().Find("TxtName")->gameObject().GetComponent<zk::RectTransform>()->Place(
        Vec2(0.5f, 1), Vec2(0.5f, 1), Vec2(190, 56), Vec2(0, -6));
    popup.TxtValue = &ui::Text(*f.Panel, "TxtValue", kCentre, kCentre, Vec2(320, 120), Vec2(140, -10), "", 80,
                               ui::AccentColour);
    // Ids run from 1 to 15 and are pushed in order, so the card for an id is at index id - 1: id 1
    // is DinoList[0], id 15 is DinoList[14]. Keep this order if the range changes.
    for (int id = 1; id < 16; ++id) {
        zk::GameObject& card = ui::ZarvokCard(*f.Panel, "Dino_" + std::to_string(id), id, Vec2(360, 240), Vec2(0, -10), false);
        popup.DinoList.push_back(&card);
    }
    zk::Button& ok =
        ui::PressButton(*f.Panel, "ButtonOk", Vec2(0, 200), Vec2(260, 90), ui::Txt("reward.ok"), ui::GoColour, popup, &PopupReward::Hide);
    // One button answers for both roles, since this builder adds no separate close button.
    ok.Default = ok.Cancel = true;
}

// One quest row: title, bar with the progress, reward, and the claim / go / done end.
void BuildQuestRow(zk::GameObject& root)
{
    // Columns across the 1540 width: title 20 to 660, bar 680 to 1040, meat caption 1070 to 1160,
    // amount 1170 to 1330, end piece 1375 to 1525. Changing one width means checking its
    // neighbours.
    const Vec2 size(1540, 46);
    // The template hands over a bare object, so the row adds its own rectangle first. Every row
    // gets the same position here; spreading them out is left to the stack on Content.
    root.AddComponent<zk::RectTransform>().Place(kTop, kTop, size, Vec2(0));
    root.AddComponent<zk::Image>().Color = kCard;
    auto& slot = root.AddComponent<QuestSlot>();
    slot.TxtTitle = &ui::Text(root, "TxtTitle", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(640, 46), Vec2(20, 0), "", 28,
                              Vec4(1), zk::TextAlign::Left);
    zk::GameObject& back =
        ui::Panel(root, "Bar", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(360, 32), Vec2(680, 0), Vec4(0.05f, 0.05f, 0.08f, 1))
            .gameObject();
    ui::Style(*back.GetComponent<zk::Image>(), ui::Look::Bar, Vec2(360, 32));
    // Anchored and pivoted at its left edge, so when its width or horizontal scale changes the
    // left end stays put and the bar grows to the right. It is built at full width.
    slot.ProgressBar =
        &ui::Panel(back, "ProgressBar", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(360, 32), Vec2(0), ui::GoColour)
             .gameObject();
    ui::Style(*slot.ProgressBar->GetComponent<zk::Image>(), ui::Look::Bar, Vec2(360, 32));
    // Created after the fill so that the figures draw over it.
    slot.TxtProgress = &ui::Text(back, "TxtProgress", kCentre, kCentre, Vec2(360, 32), Vec2(0), "", 24);
    ui::Text(root, "TxtMeatCaption", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(90, 50), Vec2(1070, 0), ui::Txt("reward.meat"), 26, kMeat,
             zk::TextAlign::Right);
    slot.TxtMeat = &ui::Text(root, "TxtMeat", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(160, 50), Vec2(1170, 0), "", 32,
                             ui::AccentColour, zk::TextAlign::Left);
    // Offset from the row's centre: 770 + 680 puts the middle of the end piece at 1450. Claim, go
    // and tick all share it, and only the tick starts hidden, so the slot has to leave just one
    // showing.
    const Vec2 endAt(680, 0);
    const Vec2 endSize(150, 40);
    slot.ButtonClaim = &ui::PressButton(root, "ButtonClaim", endAt, endSize, ui::Txt("reward.claim"), ui::GoColour, slot,
                                        &QuestSlot::OnClickClaim)
                            .gameObject();
    slot.ButtonGo =
        &ui::PressButton(root, "ButtonGo", endAt, endSize, ui::Txt("quest.go"), ui::PlainColour, slot, &QuestSlot::OnClickGo)
             .gameObject();
    slot.TickIcon = &Tick(root, "TickIcon", endAt, endSize);
}

// Sets up the frame and an empty list; no row is added to Content here.
void BuildQuests(zk::GameObject& canvas)
{
    // 15 rows between the top of the screen and the banner along the bottom.
    ui::Frame f = ui::MakeFrame(canvas, "PopupQuest", Vec2(1620, 880));
    // Raises the 880 high panel by 50. On a 1080 high canvas that leaves 50 free above it and 150
    // below.
    f.Panel->transform().SetLocalPosition(zk::Vec3(0, -50, 0));
    auto& popup = f.Root->AddComponent<PopupQuest>();
    popup.PopupBase = f.Popup;
    Title(*f.Panel, ui::Txt("quest.title"));
    ui::CloseButton(*f.Panel, popup, &PopupQuest::Hide);
    // Fifteen rows of 46 with 14 gaps of 4 come to 746, which just fits the 750. A taller row, a
    // wider gap or a sixteenth row would overflow.
    zk::GameObject& content = ui::Rect(*f.Panel, "Content", kTop, kTop, Vec2(1540, 750), Vec2(0, 106));
    auto& stack = content.AddComponent<zk::VerticalStack>();
    stack.Spacing = 4.0f;
    popup.Content = &content;
    // The popup keeps the template, so rows can be made from BuildQuestRow when they are needed.
    popup.QuestSlot = std::make_shared<zk::Template>("QuestSlot", BuildQuestRow);
}

// A switch row: the icon whose colour shows the switch, and what it switches.
template <class Slot>
Slot& SwitchRow(zk::GameObject& panel, const char* name, zk::TextKey caption, ui::Icon glyph, float y)
{
    zk::Button& row = ui::Button(panel, name, kCentre, kCentre, Vec2(760, 96), Vec2(0, y), "", kCard);
    row.gameObject().AddComponent<ButtonUI>();
    auto& slot = row.gameObject().AddComponent<Slot>();
    // The handler is named through the base class, so the slot is cast to match it. Slot must
    // therefore derive from SettingIconSlot.
    ui::OnClick(row, static_cast<SettingIconSlot&>(slot), &SettingIconSlot::OnClick);
    // Starts in the "on" colour whatever the saved setting is; the slot gets the image so that it
    // can recolour it.
    zk::Image& icon = ui::Panel(row.gameObject(), "Icon", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(76, 76), Vec2(14, 0),
                                SettingOnColor);
    ui::IconLabel(icon.gameObject(), "TxtGlyph", glyph, kCentre, kCentre, 60, Vec2(0), Vec4(0.1f, 0.1f, 0.15f, 1));
    slot.Icon = &icon;
    ui::Text(row.gameObject(), "TxtCaption", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(600, 80), Vec2(120, 0), caption, 40,
             Vec4(1), zk::TextAlign::Left);
    return slot;
}

// Rows are 96 high at a step of 104, from -300 to 220, which leaves 8 between them. A new row
// means moving everything below it, down to the share and rate buttons at 340.
void BuildSettings(zk::GameObject& canvas)
{
    ui::Frame f = ui::MakeFrame(canvas, "PopupSettings", Vec2(900, 900));
    f.Panel->transform().SetLocalPosition(zk::Vec3(0, -40, 0));
    auto& popup = f.Root->AddComponent<PopupSettings>();
    popup.PopupBase = f.Popup;
    zk::GameObject& panel = *f.Panel;
    Title(panel, ui::Txt("settings.title"));
    ui::CloseButton(panel, popup, &PopupSettings::Hide);
    popup.Sound = &SwitchRow<SettingSoundSlot>(panel, "ButtonSound", ui::Txt("settings.sound"), ui::Icon::Sound, -300);
    popup.Music = &SwitchRow<SettingMusicSlot>(panel, "ButtonMusic", ui::Txt("settings.music"), ui::Icon::Music, -196);
    popup.Vibrarion = &SwitchRow<SettingVibrationSlot>(panel, "ButtonVibration", ui::Txt("settings.vibration"), ui::Icon::Vibrate, -92);

    // Not a SwitchRow: this slot has no icon and shows its state in the text alone, so it gets the
    // whole caption to write.
    zk::Button& blood = ui::Button(panel, "ButtonBlood", kCentre, kCentre, Vec2(760, 96), Vec2(0, 12), "", kCard);
    blood.gameObject().AddComponent<ButtonUI>();
    auto& bloodSlot = blood.gameObject().AddComponent<SettingBloodSlot>();
    ui::OnClick(blood, bloodSlot, &SettingBloodSlot::OnClick);
    bloodSlot.TxtBlood = &ui::Text(blood.gameObject(), "TxtBlood", kCentre, kCentre, Vec2(740, 80), Vec2(0), "", 42);
    popup.Blood = &bloodSlot;

    zk::Button& language = ui::Button(panel, "ButtonLanguage", kCentre, kCentre, Vec2(760, 96), Vec2(0, 116), "", kCard);
    language.gameObject().AddComponent<ButtonUI>();
    // Unlike the other slots, this one is not stored in the popup and gets no text to write: the
    // language's name comes from a text key like any caption.
    auto& languageSlot = language.gameObject().AddComponent<SettingLanguageSlot>();
    ui::OnClick(language, languageSlot, &SettingLanguageSlot::OnClick);
    ui::Text(language.gameObject(), "TxtCaption", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(380, 80), Vec2(30, 0),
             ui::Txt("settings.language"), 40, ui::AccentColour, zk::TextAlign::Left);
    ui::Text(language.gameObject(), "TxtLanguage", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(320, 80), Vec2(-30, 0),
             ui::Txt("settings.language_name"), 42, Vec4(1), zk::TextAlign::Right);

    // A plain rectangle and not a button, since only the input box inside it takes input. The
    // caption covers 0 to 160 and the box 180 to 760.
    zk::GameObject& name = ui::Rect(panel, "Username", kCentre, kCentre, Vec2(760, 96), Vec2(0, 220));
    ui::Text(name, "TxtCaption", Vec2(0, 0.5f), Vec2(0, 0.5f), Vec2(160, 80), Vec2(0), ui::Txt("settings.name"), 40, ui::AccentColour,
             zk::TextAlign::Left);
    zk::Image& box = ui::Panel(name, "InputName", Vec2(1, 0.5f), Vec2(1, 0.5f), Vec2(580, 86), Vec2(0),
                               Vec4(0.92f, 0.92f, 0.95f, 1));
    auto& field = box.gameObject().AddComponent<zk::InputField>();
    // The limit comes from the slot, so the field and the code handling the name agree on one
    // length.
    field.CharacterLimit = SettingUsernameSlot::MaxNameLength;
    field.TextComponent = &ui::Text(box.gameObject(), "Text", kCentre, kCentre, Vec2(550, 80), Vec2(0), "", 40,
                                    Vec4(0.1f, 0.1f, 0.15f, 1), zk::TextAlign::Left);
    // Shares the typed text's rectangle, so the hint stands where the name will appear.
    field.Placeholder = &ui::Text(box.gameObject(), "Placeholder", kCentre, kCentre, Vec2(550, 80), Vec2(0),
                                  ui::Txt("settings.name_hint"), 36, Vec4(0.45f, 0.45f, 0.5f, 1), zk::TextAlign::Left);
    auto& nameSlot = name.AddComponent<SettingUsernameSlot>();
    nameSlot.Input = &field;
    popup.Username = &nameSlot;

    // Two buttons 370 wide at -195 and 195 span -380 to 380, the same 760 as the rows above, with
    // 20 between them.
    ui::PressButton(panel, "ButtonShare", Vec2(-195, 340), Vec2(370, 100), ui::Txt("settings.share"), ui::PlainColour, popup,
                    &PopupSettings::OnClickShare);
    ui::PressButton(panel, "ButtonRate", Vec2(195, 340), Vec2(370, 100), ui::Txt("settings.rate"), ui::GoColour, popup,
                    &PopupSettings::OnClickRate);
}

} // namespace

void BuildMenuPopups(zk::Scene& scene)
{
    zk::GameObject& canvas = ui::Canvas(scene, MenuPopupsName, 20);
    BuildLoginReward(canvas);
    BuildQuests(canvas);
    BuildSettings(canvas);
    // Above the screens that open it.
    BuildReward(canvas);
}

} // namespace zarvok
