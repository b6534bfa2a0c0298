/*
 * Builds two popups in code: a yes/no question box and a developer panel with its buttons and
 * level field. Each builder makes its own canvas, puts a frame on it, adds the popup component to
 * the frame's root and then fills the component's fields with the labels and buttons it creates.
 * The question box binds its own clicks, while the developer panel's buttons are tied here to
 * methods of its popup. The sort orders, 60 for the question and 50 for the developer panel, place
 * the question in front when both are open.
 */
#include "scenes/SharedPopups.h"

#include "framework/PopupConfirm.h"
#include "menu/PopupHack.h"
#include "platform/ui/InputField.h"
#include "scenes/PopupFrame.h"

namespace zarvok {
namespace {

using zk::Vec2;
using zk::Vec4;

const Vec2 kCentre(0.5f);

// The typed text and the hint are two children on the same rectangle, 30 units narrower than the
// box, which leaves 15 free on each side. Font sizes follow the height: a box 90 high gives 45 for
// the text and 40.5 for the hint, so only the typed text reaches the title size and gets the
// display font.
zk::InputField& TextField(zk::GameObject& parent, const char* name, Vec2 position, Vec2 size, const ui::Caption& hint,
                          int limit)
{
    zk::Image& box = ui::Panel(parent, name, kCentre, kCentre, size, position, Vec4(0.92f, 0.92f, 0.95f, 1));
    auto& field = box.gameObject().AddComponent<zk::InputField>();
    field.CharacterLimit = limit;
    field.TextComponent = &ui::Text(box.gameObject(), "Text", kCentre, kCentre, size - Vec2(30, 0), Vec2(0), "",
                                    size.y * 0.5f, Vec4(0.1f, 0.1f, 0.15f, 1), zk::TextAlign::Left);
    field.Placeholder = &ui::Text(box.gameObject(), "Placeholder", kCentre, kCentre, size - Vec2(30, 0), Vec2(0),
                                  hint, size.y * 0.45f, Vec4(0.45f, 0.45f, 0.5f, 1), zk::TextAlign::Left);
    return field;
}

} // namespace

void BuildPopupConfirm(zk::Scene& scene)
{
    zk::GameObject& canvas = ui::Canvas(scene, ConfirmCanvasName, 60);
    // With a height of 460 the edges lie 230 from the centre. The buttons, centred at y 140 and 90
    // high, end at 185 and so keep 45 units from the lower edge.
    ui::Frame f = ui::MakeFrame(canvas, "PopupConfirm", Vec2(900, 460));
    auto& popup = f.Root->AddComponent<PopupConfirm>();
    popup.PopupBase = f.Popup;
    popup.TxtTitle = &ui::Text(*f.Panel, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(820, 80), Vec2(0, 24), "",
                               52, ui::AccentColour);
    popup.TxtMessage = &ui::Text(*f.Panel, "TxtMessage", kCentre, kCentre, Vec2(820, 140), Vec2(0, -20), "", 42);
    // Their clicks are bound by the box itself when it wakes.
    zk::Button& yes = ui::Button(*f.Panel, "ButtonYes", kCentre, kCentre, Vec2(260, 90), Vec2(150, 140), ui::Txt("confirm.yes"),
                                 ui::GoColour);
    yes.gameObject().AddComponent<ButtonUI>();
    zk::Button& no = ui::Button(*f.Panel, "ButtonNo", kCentre, kCentre, Vec2(260, 90), Vec2(-150, 140), ui::Txt("confirm.no"),
                                ui::PlainColour);
    no.gameObject().AddComponent<ButtonUI>();
    no.Default = no.Cancel = true; // a key never confirms on its own
    popup.ButtonYes = &yes.gameObject();
    popup.ButtonNo = &no.gameObject();
    // The captions given above are only the starting ones; the box also holds the labels
    // themselves, apart from the button objects.
    popup.TxtYes = &ui::CaptionOf(yes);
    popup.TxtNo = &ui::CaptionOf(no);
}

void BuildPopupHack(zk::Scene& scene)
{
    zk::GameObject& canvas = ui::Canvas(scene, HackCanvasName, 50);
    ui::Frame f = ui::MakeFrame(canvas, "PopupHack", Vec2(900, 760));
    auto& popup = f.Root->AddComponent<PopupHack>();
    popup.PopupBase = f.Popup;
    zk::GameObject& panel = *f.Panel;
    ui::Text(panel, "TxtTitle", Vec2(0.5f, 0), Vec2(0.5f, 0), Vec2(700, 80), Vec2(0, 20), ui::Txt("dev.title"), 52,
             ui::AccentColour);
    ui::CloseButton(panel, popup, &PopupHack::Hide);
    const Vec2 button(520, 90);

    // The menu's buttons.
    zk::GameObject& play = ui::Rect(panel, "PanelPlay", kCentre, kCentre, Vec2(760, 100), Vec2(0, -200));
    popup.PanelPlay = &play;
    // Two characters at most, so 99 is the largest number that fits. The field spans x -350 to 50
    // and the play button 120 to 360, both inside the group's half width of 380.
    popup.Input = &TextField(play, "InputLevel", Vec2(-150, 0), Vec2(400, 90), ui::Txt("dev.level_hint"), 2);
    ui::PressButton(play, "ButtonPlay", Vec2(240, 0), Vec2(240, 90), ui::Txt("dev.play"), ui::GoColour, popup,
                    &PopupHack::OnClickPlay);
    // The two sets of buttons share the same space: this one spans y -105 to -15, and BtnTangLevel
    // below spans -125 to -35. They are meant to be seen one set at a time, and nothing is hidden
    // here, so the popup gets each button's object to switch. A button moved in one set need not
    // make room for the other.
    popup.BtnTangThit = &ui::PressButton(panel, "BtnTangThit", Vec2(0, -60), button, ui::Txt("dev.meat"), ui::AdColour,
                                         popup, &PopupHack::OnClickTangThit)
                             .gameObject();
    popup.BtnTangUnlockAll = &ui::PressButton(panel, "BtnTangUnlockAll", Vec2(0, 60), button, ui::Txt("dev.unlock_all"),
                                              ui::PlainColour, popup, &PopupHack::OnClickUnlockAll)
                                  .gameObject();
    // The level's buttons.
    popup.BtnAnUi = &ui::PressButton(panel, "BtnAnUi", Vec2(0, -200), button, ui::Txt("dev.hide_ui"), ui::PlainColour,
                                     popup, &PopupHack::OnClickAnUi)
                         .gameObject();
    popup.BtnTangLevel = &ui::PressButton(panel, "BtnTangLevel", Vec2(0, -80), button, ui::Txt("dev.level_up"), ui::GoColour, popup,
                                          &PopupHack::OnClickTangLevel)
                              .gameObject();
    popup.BtnTangSucManh = &ui::PressButton(panel, "BtnTangSucManh", Vec2(0, 40), button, ui::Txt("dev.power"), ui::AdColour,
                                            popup, &PopupHack::OnClickTangSucManh)
                                .gameObject();
    popup.BtnShadow = &ui::PressButton(panel, "BtnShadow", Vec2(0, 160), button, ui::Txt("dev.shadows"),
                                       ui::PlainColour, popup, &PopupHack::OnClickShadow)
                           .gameObject();
}

} // namespace zarvok
