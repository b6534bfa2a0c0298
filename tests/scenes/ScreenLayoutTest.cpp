// Every screen of the game, built by its real scene builders, at the three
// landscape phone shapes (16:9, 19.5:9 with its notch strips, 4:3): every
// visible widget lies on the screen, every text and button inside the safe
// area, and no two texts or buttons of one screen overlap. The F3 overlay
// covers nothing of the level's HUD.

#include "app/PopupDeployMode.h"
#include "app/TavExecute.h"
#include "arena/IoManager.h"
#include "arena/PopupLoseIO.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "arena/PopupWinIO.h"
#include "common/TextTables.h"
#include "level/PopupLose.h"
#include "level/PopupMission.h"
#include "level/PopupPause.h"
#include "level/PopupRevive.h"
#include "level/PopupWin.h"
#include "menu/PopupHack.h"
#include "menu/PopupLoginReward.h"
#include "menu/PopupQuest.h"
#include "menu/PopupSettings.h"
#include "platform/app/StatsOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "platform/store/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTestDriver.h"
#include "run/CommandLine.h"
#include "run/RunSetup.h"
#include "scenes/SceneRegistry.h"
#include "scenes/SharedPopups.h"
#include "scenes/flow/MenuScreens.h"
#include "scenes/game/ResultScreens.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zarvok {
namespace {

using zk::Vec2;

constexpr Vec2 kSizes[] = {{1280, 720}, {2340, 1080}, {1024, 768}};

// Deliberate overlaps: (screen, one widget's path end, the other's, why).
struct Allowed {
    const char* Screen;
    const char* A;
    const char* B;
};
// A screen's name may carry the language in front ("en win").
const Allowed kAllowed[] = {
    // The badge dots sit on the corner of their bottom-bar buttons.
    {"", "/Notify", "/ButtonLogin"},
    {"", "/Notify", "/ButtonQuest"},
    // The arena button's lock veil and its "requires level" text lie over the button on purpose.
    {"deploy mode", "/MultiPlayerMask/TxtMultiPlayerLock", "/ButtonMultiPlayer"},
    {"deploy mode", "/MultiPlayerMask/TxtMultiPlayerLock", "/ButtonMultiPlayer/Text"},
    // Edge markers of rivals that lie in one direction stack on each other.
    {"arena hud", "/OffScreen/wp_text", "/OffScreen/wp_text"},
    // The mode buttons carry the level they lead to under their caption.
    {"deploy mode", "/ButtonCampaign/TxtCampaignLevel", "/ButtonCampaign/Text"},
};

bool EndsWith(const std::string& s, const char* end)
{
    const std::string e(end);
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

bool IsAllowed(const std::string& screen, const std::string& a, const std::string& b)
{
    for (const Allowed& al : kAllowed)
        if ((std::string(al.Screen).empty() || EndsWith(screen, al.Screen)) &&
            ((EndsWith(a, al.A) && EndsWith(b, al.B)) || (EndsWith(b, al.A) && EndsWith(a, al.B))))
            return true;
    return false;
}

std::string PathOf(const zk::GameObject& go)
{
    std::string path = go.Name();
    for (const zk::Transform* t = go.transform().Parent(); t; t = t->Parent())
        path = t->gameObject().Name() + "/" + path;
    return path;
}

struct Widget {
    std::string Path;
    const zk::GameObject* Object;
    zk::UiRect Rect;  // on screen; a text's is where its glyphs are
    bool Readable;    // a text or a button: kept inside the safe area, and apart from the others
};

// Where a label's glyphs lie inside its rectangle, as its alignment puts them.
zk::UiRect TextRect(const zk::Label& label, const zk::RectTransform& rt)
{
    const zk::UiRect r = rt.ScreenRect();
    const float scale = rt.Size().x > 0.0f ? r.Size().x / rt.Size().x : 1.0f;
    const Vec2 text = glm::min(label.TextSize() * scale, r.Size());
    Vec2 min = r.Min;
    if (label.Align() == zk::TextAlign::Center)
        min.x += (r.Size().x - text.x) * 0.5f;
    else if (label.Align() == zk::TextAlign::Right)
        min.x = r.Max.x - text.x;
    if (label.VerticalAlign() == zk::TextVerticalAlign::Middle)
        min.y += (r.Size().y - text.y) * 0.5f;
    else if (label.VerticalAlign() == zk::TextVerticalAlign::Bottom)
        min.y = r.Max.y - text.y;
    return {min, min + text};
}

// The widgets a player sees under `root`: drawn (not hidden, not faded out,
// not see-through) and laid out.
void Collect(const zk::GameObject& go, std::vector<Widget>& out)
{
    if (!go.ActiveInHierarchy())
        return;
    const auto* rt = go.GetComponent<zk::RectTransform>();
    if (rt && rt->Hidden)
        return;
    if (const auto* group = go.GetComponent<zk::UiGroup>(); group && group->Opacity() <= 0.01f)
        return;
    if (rt && rt->LaidOut()) {
        const auto* label = go.GetComponent<zk::Label>();
        const auto* image = go.GetComponent<zk::Image>();
        const bool button = go.GetComponent<zk::Button>() != nullptr;
        if (label && label->Enabled() && !label->PlainText().empty() && label->Color.a > 0.05f)
            out.push_back({PathOf(go), &go, TextRect(*label, *rt), true});
        else if (button)
            out.push_back({PathOf(go), &go, rt->ScreenRect(), true});
        else if (image && image->Enabled() && image->Color.a > 0.05f)
            out.push_back({PathOf(go), &go, rt->ScreenRect(), false});
    }
    for (const zk::Transform* c : go.transform().Children())
        Collect(c->gameObject(), out);
}

bool IsAncestor(const zk::GameObject& a, const zk::GameObject& b)
{
    for (const zk::Transform* t = b.transform().Parent(); t; t = t->Parent())
        if (&t->gameObject() == &a)
            return true;
    return false;
}

std::string Describe(const zk::UiRect& r)
{
    std::ostringstream s;
    s << "(" << r.Min.x << "," << r.Min.y << ")-(" << r.Max.x << "," << r.Max.y << ")";
    return s.str();
}

class ScreenLayout : public ::testing::Test {
public:
    zk::Engine engine;

    void SetUp() override
    {
        zk::Settings::Close();
        zk::Input::Reset();
        PrepareRunProgress(CommandLine{});
        zk::Settings::SetInt(SettingKeys::HandTutorialPlay, 1); // past the first visit's hand
        RegisterScenes();
    }

    void TearDown() override
    {
        zk::Screen::Set({1280, 720});
        zk::Time::SetTimeScale(1.0f);
        GameSave::GameMode = GameEnum::GameMode::Campaign;
        zk::Services::Reset();
        zk::Input::Reset();
        // The flags drawn on the arena's screens hold textures: let them go
        // while the texture store still stands, not among the exit's statics.
        TavExecute::FlagList.clear();
        TavExecute::IsInit = false;
        IoManager::Reset();
    }

    void Open(const char* scene)
    {
        ASSERT_TRUE(zk::SceneManager::LoadSceneNow(scene)) << scene;
        Settle();
    }

    // Long enough for popups to grow in and panels to slide, in real time
    // (the result screens stop the game's clock).
    void Settle()
    {
        for (int i = 0; i < 60; ++i) {
            engine.Tick();
            zk::Input::EndTick();
        }
    }

    // Lays out and fills the draw lists, so that labels measure their texts.
    static void Draw(Vec2 size)
    {
        zk::UiDrawList list;
        zk::UiSystem::BuildFrame(list, size);
    }

    static void Check(const std::string& screen, const zk::GameObject& root, Vec2 size)
    {
        Draw(size);
        std::vector<Widget> widgets;
        Collect(root, widgets);
        ASSERT_FALSE(widgets.empty()) << screen << ": nothing visible under " << PathOf(root);
        const zk::SafeInsets in = zk::Screen::SafeArea(size);
        const zk::UiRect safe{{in.Left, in.Top}, {size.x - in.Right, size.y - in.Bottom}};
        const std::string at = screen + " at " + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)) + ": ";
        constexpr float slack = 1.0f;
        for (const Widget& w : widgets) {
            const zk::UiRect& r = w.Rect;
            const zk::UiRect& area = w.Readable ? safe : zk::UiRect{{0, 0}, size};
            EXPECT_TRUE(r.Min.x >= area.Min.x - slack && r.Min.y >= area.Min.y - slack &&
                        r.Max.x <= area.Max.x + slack && r.Max.y <= area.Max.y + slack)
                << at << w.Path << " " << Describe(r) << " is outside the " << (w.Readable ? "safe area " : "screen ")
                << Describe(area);
        }
        for (size_t i = 0; i < widgets.size(); ++i)
            for (size_t j = i + 1; j < widgets.size(); ++j) {
                const Widget &a = widgets[i], &b = widgets[j];
                if (!a.Readable || !b.Readable || IsAncestor(*a.Object, *b.Object) || IsAncestor(*b.Object, *a.Object))
                    continue;
                const zk::UiRect both = a.Rect.Intersect(b.Rect);
                if (both.Size().x > slack && both.Size().y > slack && !IsAllowed(screen, a.Path, b.Path))
                    ADD_FAILURE() << at << a.Path << " " << Describe(a.Rect) << " overlaps " << b.Path << " "
                                  << Describe(b.Rect);
            }
    }
};

zk::GameObject& Canvas(const char* name)
{
    zk::GameObject* go = zk::UiTestDriver::Find(name);
    EXPECT_NE(go, nullptr) << name;
    return *go;
}

template <class T>
zk::GameObject& ShowPopup()
{
    T::Instance().Show();
    return T::Instance().gameObject();
}

struct Case {
    const char* Name;
    std::function<void(ScreenLayout&)> Prepare; // loads the scene (set up before)
    std::function<zk::GameObject&()> Root;       // opens the screen; its widgets
};

void Level(int level)
{
    GameSave::GameMode = GameEnum::GameMode::Campaign;
    GameSave::SetCurrentLevel(level);
}

void Arena()
{
    IoManager::MapId = 1;
    IoManager::Join(PopupMultiPlayerConfig::RivalCount);
    GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
}

TEST_F(ScreenLayout, EveryScreenFitsEveryShapeWithoutOverlaps)
{
    auto scene = [](const char* name, std::function<void()> before = {}) {
        return [name, before](ScreenLayout& t) {
            if (before)
                before();
            t.Open(name);
        };
    };
    auto menu = scene(Constants::MenuScene);
    auto game = scene(Constants::GameScene, [] { Level(1); });
    auto arena = scene(Constants::GameScene, Arena);
    auto press = [](const char* path) {
        EXPECT_TRUE(zk::UiTestDriver::Click(path)) << path << ": " << zk::UiTestDriver::LastError();
    };
    const Case cases[] = {
        {"splash", scene(Constants::SplashScene), []() -> zk::GameObject& { return Canvas("SplashCanvas"); }},
        {"loading", scene(Constants::LoadingScene), []() -> zk::GameObject& { return Canvas("LoadingCanvas"); }},
        {"menu", menu, []() -> zk::GameObject& { return Canvas(MenuCanvasName); }},
        {"lab", menu,
         [&]() -> zk::GameObject& {
             press("MenuCanvas/BottomBar/Panel/ButtonZarvok");
             return Canvas(MenuCanvasName);
         }},
        {"login reward", menu, []() -> zk::GameObject& { return ShowPopup<PopupLoginReward>(); }},
        {"quests", menu, []() -> zk::GameObject& { return ShowPopup<PopupQuest>(); }},
        {"settings", menu, []() -> zk::GameObject& { return ShowPopup<PopupSettings>(); }},
        {"developer panel", menu, []() -> zk::GameObject& { return ShowPopup<PopupHack>(); }},
        {"deploy mode", menu, []() -> zk::GameObject& { return ShowPopup<PopupDeployMode>(); }},
        {"arena setup", menu, []() -> zk::GameObject& { return ShowPopup<PopupMultiPlayerConfig>(); }},
        {"mission", game, []() -> zk::GameObject& { return PopupMission::Instance().gameObject(); }},
        {"level hud", game,
         [&]() -> zk::GameObject& {
             press((std::string(PopupCanvasName) + "/PopupMission/PanelMain/ButtonClose").c_str());
             return Canvas("HudCanvas");
         }},
        {"arena hud", arena, []() -> zk::GameObject& { return Canvas("HudCanvas"); }},
        {"pause", game, []() -> zk::GameObject& { return ShowPopup<PopupPause>(); }},
        {"revive", game, []() -> zk::GameObject& { return ShowPopup<PopupRevive>(); }},
        {"win", game, []() -> zk::GameObject& { return ShowPopup<PopupWin>(); }},
        {"lose", game, []() -> zk::GameObject& { return ShowPopup<PopupLose>(); }},
        {"arena win", arena, []() -> zk::GameObject& { return ShowPopup<PopupWinIO>(); }},
        {"arena lose", arena, []() -> zk::GameObject& { return ShowPopup<PopupLoseIO>(); }},
        {"ad", menu,
         []() -> zk::GameObject& {
             auto service = std::make_unique<zk::LocalAdService>(zk::AdFill::Ready);
             service->SetDurations(30.0, 30.0); // still up once the screen settles
             zk::LocalAdService& ads = *service;
             zk::Services::SetAds(std::move(service));
             ads.Initialize();
             ads.Update();
             ads.LoadRewarded("layout");
             ads.Update();
             ads.ShowRewarded("layout");
             EXPECT_TRUE(ads.IsShowingAd());
             zk::AdOverlay& overlay = zk::AdOverlay::Install(zk::SceneManager::Persistent());
             return overlay.gameObject();
         }},
    };
    // Both languages: their texts differ in length, and a title in one may reach a widget the other leaves free.
    for (zk::Language language : {zk::Language::English, zk::Language::Chinese})
    for (Vec2 size : kSizes) {
        ASSERT_TRUE(UseLanguage(language));
        zk::Screen::Set(size);
        for (const Case& c : cases) {
            const std::string name = std::string(language == zk::Language::English ? "en " : "zh ") + c.Name;
            SCOPED_TRACE(name);
            c.Prepare(*this);
            zk::GameObject& root = c.Root();
            Settle();
            Check(name.c_str(), root, size);
            // The ad's screen is kept across scene loads: closed, it leaves the next screens free.
            if (auto* ads = dynamic_cast<zk::LocalAdService*>(&zk::Services::Ads()); ads && ads->IsShowingAd()) {
                ads->CloseAd();
                Settle();
            }
        }
    }
}

// The F3 overlay beside the level's HUD and the win screen: it covers none of their widgets.
TEST_F(ScreenLayout, StatsOverlayCoversNothingOfTheHud)
{
    Level(1);
    for (Vec2 size : kSizes) {
        zk::Screen::Set(size);
        Open(Constants::GameScene);
        ASSERT_TRUE(zk::UiTestDriver::Click(std::string(PopupCanvasName) + "/PopupMission/PanelMain/ButtonClose"));
        Settle();
        Draw(size);
        std::vector<Widget> shown;
        Collect(Canvas("HudCanvas"), shown);
        ASSERT_FALSE(shown.empty());
        PopupWin::Instance().Show();
        Settle();
        Draw(size);
        Collect(PopupWin::Instance().gameObject(), shown);
        zk::RenderStats stats;
        stats.DrawCalls = 999;
        stats.Triangles = 9999999;
        const zk::UiRect overlay =
            zk::StatsOverlay().Area(stats, zk::StatsOverlay::ScaleFor(size), size, zk::Screen::SafeArea(size));
        EXPECT_GE(overlay.Min.x, zk::Screen::SafeArea(size).Left) << size.x << "x" << size.y;
        for (const Widget& w : shown) {
            // The popup's dimming veil covers the screen.
            if (EndsWith(w.Path, "/Fade"))
                continue;
            const zk::UiRect both = overlay.Intersect(w.Rect);
            EXPECT_FALSE(both.Size().x > 0.0f && both.Size().y > 0.0f)
                << size.x << "x" << size.y << ": the overlay " << Describe(overlay) << " covers " << w.Path << " "
                << Describe(w.Rect);
        }
    }
}

} // namespace
} // namespace zarvok
