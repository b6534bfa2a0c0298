// The developer panel on H: in the menu it plays any campaign level, adds
// meat and unlocks every zarvok; in a level it freezes play while open and
// offers its level-side shortcuts.

#include "menu/MenuFixture.h"

#include "data/DinoModels.h"
#include "level/LevelFixture.h"
#include "menu/PopupHack.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiInput.h"
#include "scenes/SharedPopups.h"

namespace zarvok::test {
namespace {

// Tests the developer panel over two scenes: the menu, where its buttons are tapped by path, and a
// built level, where its handlers are mostly called directly. The state that ties the cases
// together is the global time scale, 0 while the panel is open and 1 again once it closes or a
// level is started from it. PressH sends the key through the input layer, so the opening itself is
// tested as well. The effects are then read from the models, the scene manager and the scene's
// objects.
const std::string kHack = std::string(HackCanvasName) + "/PopupHack/PanelMain/";

// One press and release of H, a tick each, as the front end feeds keys.
void PressH(zk::Engine& engine)
{
    // Press and release each get their own Tick and EndTick, so the engine runs one tick with the
    // key down and one after its release.
    zk::Input::PressKey(zk::Key::H);
    engine.Tick();
    zk::Input::EndTick();
    zk::Input::ReleaseKey(zk::Key::H);
    engine.Tick();
    zk::Input::EndTick();
}

class PopupHackMenuTest : public MenuFixture {
protected:
    void OpenPanel()
    {
        OpenMenu();
        PressH(engine);
        ASSERT_TRUE(PopupHack::Instance().IsShown());
        engine.RunFor(0.3f); // the game clock stands still; the popup grows in real time
    }
};

TEST_F(PopupHackMenuTest, HOpensTheMenuButtonsAndStopsTheClock)
{
    OpenPanel();
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
    for (const char* shown : {"PanelPlay", "BtnTangThit", "BtnTangUnlockAll"})
        EXPECT_TRUE(Shown(kHack + shown)) << shown;
    // These belong to a level; PopupHackLevelTest finds BtnTangLevel active there and PanelPlay
    // switched off.
    for (const char* hidden : {"BtnAnUi", "BtnTangLevel", "BtnTangSucManh", "BtnShadow"})
        EXPECT_FALSE(Shown(kHack + hidden)) << hidden;
    Tap(kHack + "ButtonClose");
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
}

TEST_F(PopupHackMenuTest, PlayStartsTheLevelTypedAndIgnoresWhatIsNoLevel)
{
    OpenPanel();
    auto* input = zk::UiTestDriver::Find(kHack + "PanelPlay/InputLevel")->GetComponent<zk::InputField>();
    // An empty field, two numbers out of range and a text that is no number. Each must leave the
    // panel usable, as the same field is filled again on the next round.
    for (const char* bad : {"", "0", "61", "x1"}) {
        input->SetText(bad);
        Tap(kHack + "PanelPlay/ButtonPlay", 0.05f);
        EXPECT_TRUE(loaded.empty()) << bad;
    }
    input->SetText("12");
    Tap(kHack + "PanelPlay/ButtonPlay", 0.05f);
    // Exactly one entry: the fixture's loading scene only notes its name, so the game scene is not
    // opened after it.
    EXPECT_EQ(loaded, std::vector<std::string>{Constants::LoadingScene});
    EXPECT_EQ(GameSave::GetCurrentLevel(), 12);
    EXPECT_EQ(GameSave::GameMode, GameEnum::GameMode::Campaign);
    EXPECT_EQ(GameModels::GetGameData().MaxLevel, 12);
    // Leaving through Play has to restart the clock too, not only the close button; otherwise the
    // next scene would begin frozen.
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
    TavSave::SaveTavConfig();
    // The saved record is searched as text, which shows that the raised level reaches the settings
    // store and not just the model in memory.
    EXPECT_NE(zk::Settings::GetString(SettingKeys::TavConfig).find("\"MaxLevel\":12"), std::string::npos)
        << "kept by the next save";
}

TEST_F(PopupHackMenuTest, UnlockAllAndMeatReturnToTheMenu)
{
    OpenPanel();
    Tap(kHack + "BtnTangUnlockAll", 0.05f);
    EXPECT_TRUE(DinoModels::IsUnlockAll());
    EXPECT_EQ(DinoModels::GetData().DinoEquipId, 15);
    EXPECT_EQ(zk::SceneManager::ActiveName(), Constants::MenuScene);
    // The panel must be opened again for the second button. The wait is the one OpenMenu uses for
    // the menu's opening fade.
    engine.RunFor(1.2f);
    PressH(engine);
    engine.RunFor(0.3f);
    Tap(kHack + "BtnTangThit", 0.05f);
    // The fresh player starts with no meat, so the total equals a single bonus.
    EXPECT_EQ(Meat(), PopupHack::MeatBonus);
}

TEST_F(PopupHackMenuTest, TypingAnHInTheNameOpensNothing)
{
    OpenMenu();
    Tap(menu_paths::Setting);
    Tap(std::string(menu_paths::SettingsPanel) + "/Username/InputName", 0.05f);
    // Checked first because a panel that stays shut proves nothing unless the name field really
    // has the focus.
    ASSERT_NE(zk::UiInput::Focused(), nullptr);
    PressH(engine);
    EXPECT_FALSE(PopupHack::Instance().IsShown());
    // Drops the focus by hand: MenuFixture's TearDown resets Input but not UiInput, and a focused
    // field would be carried into the next test.
    zk::UiInput::Reset();
}

class PopupHackLevelTest : public LevelFixture {
protected:
    void SetUp() override
    {
        LevelFixture::SetUp();
        // Registered before LoadGame so that the level is built with the developer panel in it;
        // the tests below reach the panel through its Instance.
        zk::SceneManager::Register("GameScene", [this](zk::Scene& s) {
            BuildGameScene(s);
            BuildPopupHack(s);
        });
        LoadGame();
        engine.Ticks(2);
    }
};

TEST_F(PopupHackLevelTest, HFreezesTheLevelUntilThePanelCloses)
{
    PressH(engine);
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 0.0f);
    EXPECT_FALSE(zk::UiTestDriver::Find(kHack + "PanelPlay")->ActiveSelf());
    EXPECT_TRUE(zk::UiTestDriver::Find(kHack + "BtnTangLevel")->ActiveSelf());
    // Taken after the freeze. The stick is then held to one side for 30 ticks, and the position
    // must stay exactly the same.
    const Vec3 before = gm().Dino->transform().Position();
    zk::Input::SetVirtualStick(zk::Vec2(1, 0));
    engine.Ticks(30);
    EXPECT_EQ(gm().Dino->transform().Position(), before) << "nothing moves under the panel";
    PopupHack::Instance().Hide();
    EXPECT_FLOAT_EQ(zk::Time::TimeScale(), 1.0f);
}

TEST_F(PopupHackLevelTest, HideUiTogglesTheFiveInterfacePartsEachPress)
{
    PopupHack& hack = PopupHack::Instance();
    for (int press = 1; press <= 4; ++press) {
        hack.OnClickAnUi();
        // Odd presses hide and even ones restore: 1 and 3 expect HiddenScale, 2 and 4 expect 1.
        // The parts are hidden by scale, so the test reads LocalScale and not the active flag.
        const float expected = press % 2 == 1 ? PopupHack::HiddenScale : 1.0f;
        EXPECT_FLOAT_EQ(buttonPause->transform().LocalScale().x, expected) << press;
        EXPECT_FLOAT_EQ(scene().Find("PanelMode")->transform().LocalScale().x, expected) << press;
    }
    EXPECT_FALSE(hack.IsHideUi());
}

TEST_F(PopupHackLevelTest, LevelUpAndPowerWorkOnThePlayersZarvok)
{
    PopupHack& hack = PopupHack::Instance();
    const int level = Mine().CurrentLevel;
    hack.OnClickTangLevel();
    EXPECT_EQ(Mine().CurrentLevel, level + 1);
    // Read after the level-up and before the click, so it is the base the bonus is added to. The
    // result is power + 10 * power: a power of 5 would give a damage of 55.
    const float power = gm().Dino->GetPower();
    hack.OnClickTangSucManh();
    EXPECT_FLOAT_EQ(gm().Dino->Damage(), power * 11.0f) << "ten times its power on top";
}

TEST_F(PopupHackLevelTest, ShadowsSwitchOffAndBackToSoft)
{
    auto* light = scene().Find(LevelManager::DirectionalLightName)->GetComponent<zk::Light>();
    // Set explicitly so that the first click has shadows to switch off, whatever the scene was
    // built with.
    light->Shadows = zk::LightShadows::Soft;
    PopupHack::Instance().OnClickShadow();
    EXPECT_EQ(light->Shadows, zk::LightShadows::None);
    PopupHack::Instance().OnClickShadow();
    EXPECT_EQ(light->Shadows, zk::LightShadows::Soft);
}

} // namespace
} // namespace zarvok::test
