/*
 * Changes saved data and live level objects directly, without the costs and conditions of normal
 * play. Update waits for the key, and Show stops time and picks the buttons that suit the active
 * scene. Hide and the menu actions set the time scale back to 1 themselves, because it belongs to
 * zk::Time and not to the popup. The level actions leave it alone and look up their targets at
 * each press, skipping those that are missing.
 */
#include "menu/PopupHack.h"

#include "data/DinoModels.h"
#include "data/GameModels.h"
#include "framework/UiRefs.h"
#include "level/GameManager.h"
#include "level/LevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Light.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiInput.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "zarvok/DinoController.h"
#include "zarvok/DinoProfile.h"

#include <charconv>

namespace zarvok {

using ui_refs::SetShown;

// Spaces around the number are allowed, but nothing else is: " 12 " gives 12, while "12a", "+5",
// "0", an empty text and a number too big for int give none.
std::optional<int> PopupHack::ParseLevel(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 1 || n > Constants::MaxLevel)
        return std::nullopt;
    return n;
}

void PopupHack::Update()
{
    // A name being typed may hold an "h".
    if (zk::Input::GetKeyDown(zk::Key::H) && !zk::UiInput::Focused())
        Show();
}

void PopupHack::Show()
{
    // The leading :: reaches the type, because the member PopupBase hides that name inside this
    // class.
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Show();
    zk::Time::SetTimeScale(0.0f);
    const std::string& scene = zk::SceneManager::ActiveName();
    const bool menu = scene == Constants::MenuScene;
    const bool game = scene == Constants::GameScene;
    // In any other scene the buttons keep the state they had.
    if (!menu && !game)
        return;
    for (const zk::Ref<zk::GameObject>& b : {PanelPlay, BtnTangThit, BtnTangUnlockAll})
        SetShown(b, menu);
    for (const zk::Ref<zk::GameObject>& b : {BtnAnUi, BtnTangLevel, BtnTangSucManh, BtnShadow})
        SetShown(b, game);
}

void PopupHack::Hide()
{
    zk::Time::SetTimeScale(1.0f);
    if (::zarvok::PopupBase* popup = PopupBase.Get())
        popup->Hide();
}

bool PopupHack::IsShown() const
{
    const ::zarvok::PopupBase* popup = PopupBase.Get();
    return popup && popup->IsShow();
}

void PopupHack::OnClickPlay()
{
    zk::Time::SetTimeScale(1.0f);
    const zk::InputField* input = Input.Get();
    const std::optional<int> level = input ? ParseLevel(input->Text()) : std::nullopt;
    if (!level) {
        zk::Log::Info("developer panel: not a campaign level: \"" + (input ? input->Text() : std::string()) + "\"");
        return;
    }
    GameModels::GetGameData().MaxLevel = *level;
    // GameSave carries the mode and level across the scene change, so both are set before the
    // load.
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(*level);
    zk::SceneManager::LoadScene(Constants::LoadingScene);
}

void PopupHack::OnClickTangThit()
{
    zk::Time::SetTimeScale(1.0f);
    // This adds to the balance rather than replacing it; loading the menu again lets its counter
    // start from the new total.
    GameModels::SetMeat(MeatBonus);
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

void PopupHack::OnClickUnlockAll()
{
    zk::Time::SetTimeScale(1.0f);
    DinoModels::UnlockAll();
    zk::SceneManager::LoadScene(Constants::MenuScene);
}

void PopupHack::OnClickTangLevel()
{
    if (!GameManager::Exists())
        return;
    GameManager& gm = GameManager::Instance();
    DinoController* dino = gm.Dino.Get();
    LevelManager* level = gm.CurrentLevel.Get();
    // Each link from the manager down may be missing, so both the profile and the config must be
    // found before the update.
    DinoProfile* profile = dino ? dino->DinoProfile.Get() : nullptr;
    const LevelDinoConfig* info = level ? level->GetDinoInfo(0) : nullptr;
    if (profile && info)
        profile->UpdateTotalEnemy(info->EnemyToNextLevel);
}

void PopupHack::OnClickTangSucManh()
{
    if (!GameManager::Exists())
        return;
    if (DinoController* dino = GameManager::Instance().Dino.Get())
        dino->SetPowerAdd(PowerBonus);
}

void PopupHack::OnClickAnUi()
{
    _isHideUi = !_isHideUi;
    zk::Scene& scene = gameObject().scene();
    for (std::string_view name : InterfaceNames)
        if (zk::GameObject* part = scene.Find(name))
            part->transform().SetLocalScale(Vec3(_isHideUi ? HiddenScale : 1.0f));
}

void PopupHack::OnClickShadow()
{
    zk::GameObject* sun = gameObject().scene().Find(LevelManager::DirectionalLightName);
    zk::Light* light = sun ? sun->GetComponent<zk::Light>() : nullptr;
    if (!light)
        return;
    // Any setting other than None counts as on and goes to None; from None it comes back as Soft.
    light->Shadows = light->Shadows == zk::LightShadows::None ? zk::LightShadows::Soft : zk::LightShadows::None;
}

} // namespace zarvok
