#include "run/GameRun.h"

#include "app/SaveFailureNotice.h"
#include "arena/ArenaHooks.h"
#include "arena/IoManager.h"
#include "arena/PopupMultiPlayerConfig.h"
#include "common/ContentCheck.h"
#include "common/ContentFolders.h"
#include "common/TextTables.h"
#include "platform/text/Strings.h"
#include "common/sound/SoundManager.h"
#include "data/GameModels.h"
#include "data/JsonUtils.h"
#include "data/TavConfigJson.h"
#include "level/LevelLifecycle.h"
#include "level/LevelRegistry.h"
#include "platform/app/App.h"
#include "platform/app/FrameLog.h"
#include "platform/app/LibraryLogs.h"
#include "platform/app/QuitSignal.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/LogFile.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/datetime/Clock.h"
#include "platform/datetime/LongDate.h"
#include "platform/resources/Resources.h"
#include "platform/services/AdOverlay.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/Services.h"
#include "platform/store/DataDirectory.h"
#include "platform/store/DataDirLock.h"
#include "platform/store/Settings.h"
#include "run/AutoPilot.h"
#include "run/CareerCalendar.h"
#include "run/CareerPilot.h"
#include "run/CareerTally.h"
#include "run/LevelRun.h"
#include "run/RunRecording.h"
#include "run/RunReport.h"
#include "run/RunSetup.h"
#include "run/ScreenPilot.h"
#include "run/ScriptedPresses.h"
#include "scenes/SceneRegistry.h"
#include "scenes/models/ZarvokPortrait.h"
#include "vocab/Constants.h"
#include "vocab/GameSave.h"
#include "vocab/SettingKeys.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>

namespace zarvok {
namespace {

constexpr float VibrateSeconds = 0.3f;
// The zarvok the house ad shows off: one a new player has yet to unlock.
constexpr int HouseAdZarvok = 5;

zk::AppOptions ToAppOptions(const CommandLine& o, const std::string& dataDir)
{
    zk::AppOptions app;
    if (o.Size) {
        app.Width = o.Size->first;
        app.Height = o.Size->second;
    }
    app.Fullscreen = o.Fullscreen && !o.Windowed;
    if (o.Screenshot) {
        app.ScreenshotFile = *o.Screenshot;
        app.ScreenshotAfter = o.ScreenshotAfter;
    }
    app.DataDirectory = dataDir;
    app.RunSeconds = o.MaxSeconds.value_or(-1.0);
    app.PreferGles = o.Gles;
    app.ShowStats = o.Stats;
    return app;
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

int64_t Meat() { return GameModels::GetGameData().Meat; }

// The balance as the store's file holds it (what the next start will load,
// whatever this run failed to save); the live record's when nothing is stored.
int64_t StoredMeat()
{
    const std::string text = zk::Settings::StoredString(SettingKeys::TavConfig);
    if (text.empty())
        return Meat();
    zk::json::ReadReport unused;
    TavConfig stored = JsonUtils::ParserDataFromJsonString<TavConfig>(text, unused);
    return stored.GameData ? stored.GameData->Meat : Meat();
}

} // namespace

int RunGame(const CommandLine& given)
{
    // --replay: the recorded run's options, in a scratch data folder.
    RunRecording recording;
    CommandLine options = given;
    if (given.Replay) {
        std::string error;
        if (!recording.LoadReplay(given, options, error)) {
            zk::Log::Error("zarvok: --replay: " + error);
            return 2;
        }
    }
    // The console carries what the player must see; the log file everything.
    zk::Log::SetConsoleLevel(options.Verbose ? zk::LogLevel::Info : zk::LogLevel::Notice);
    zk::RouteLibraryLogs();
    if (options.Levels > 1 && !options.Autoplay)
        zk::Log::Warning("zarvok: --levels counts levels the built-in player plays; without --autoplay it is ignored");
    // Ctrl-C and SIGTERM end the run like a closed window: report, then 128 + signal.
    zk::QuitSignal::Install();
    // The player's data: without a usable folder the game still runs, but
    // says plainly that nothing will be kept.
    std::optional<std::filesystem::path> wanted;
    if (options.DataDir)
        wanted = *options.DataDir;
    zk::DataDirectoryResult data = zk::DataDirectory::Resolve(wanted);
    // One game per data directory, for the whole run: a second copy would
    // save its own record over this one's.
    zk::DataDirLock lock;
    if (data.Ok() && !lock.Acquire(data.Path)) {
        if (lock.HeldElsewhere()) {
            zk::Log::Error("zarvok: " + lock.Error() + "; close it first, or give this one another --data-dir");
            return ExitDataDirInUse;
        }
        zk::Log::Warning("zarvok: " + lock.Error() + "; going on without the lock");
    }
    SaveFailureNotice::Reset();
    SaveFailureNotice::Install();
    if (!data.Ok()) {
        zk::Log::Error("zarvok: " + data.Error + "; progress will not be kept after this run");
        SaveFailureNotice::Tell();
    } else if (!zk::Settings::Open(data.Path)) {
        zk::Log::Error("zarvok: progress will not be kept after this run");
        SaveFailureNotice::Tell();
    }

    zk::LogFile logFile;
    if (data.Ok()) {
        std::string why;
        if (logFile.Open(data.Path / "zarvok.log", why))
            zk::Log::Info("log: " + logFile.Path().string());
        else
            zk::Log::Warning("zarvok: " + why);
    }
    zk::Log::Info(VersionText() + "; content: " + zk::Resources::ContentDirectory());
    // A build that skipped a content step plays silent with a city that cannot walk: say which step.
    if (std::string missing = MissingContent(); !missing.empty()) {
        zk::Log::Error("zarvok: " + missing);
        return 1;
    }
    // The player's language, else the system's (LC_ALL, LC_MESSAGES, LANG).
    UseChosenLanguage();
    zk::Log::Info(std::string("text: ") + zk::LanguageCode(zk::Strings::Current()));
    recording.TakeProgress(options);
    // Outside services log into the same folder; without one they keep nothing.
    zk::Services::Configure(data.Ok() ? data.Path : std::filesystem::path{});
    // --ads: how the local ad service answers (demos and checks of the ad paths).
    if (options.Ads)
        if (auto fill = zk::ParseAdFill(*options.Ads))
            if (auto* local = dynamic_cast<zk::LocalAdService*>(&zk::Services::Ads()))
                local->SetFill(*fill);
    // A recording keeps the answer the internet check gave at the start for the
    // whole run (a career's arena asks it), so that its replay meets the same.
    if (options.Record && !options.NetworkOnline)
        options.NetworkOnline = zk::Services::Network().IsInternetReachable();
    // --network: the internet check's answer, whatever the routes say.
    if (options.NetworkOnline) {
        zk::Services::SetNetwork(std::make_unique<zk::FixedNetworkStatus>(*options.NetworkOnline));
        zk::Log::Info(std::string("zarvok: the network is taken as ") + (*options.NetworkOnline ? "online" : "offline"));
    }

    // Clips come from the synthesiser's output folder (<...>/sounds). Headless
    // runs keep the null audio backend, which keeps clip timing.
    zk::AudioClips::SetContentDir(std::filesystem::path(SoundFolder()).parent_path());
    if (!options.Headless)
        zk::AudioDevice::Open(); // says itself when the game plays silently
    // Going to the background pauses the level; closing the window saves.
    InstallLevelLifecycle();

    // Where a phone would vibrate, a connected game controller rumbles.
    SoundManager::Vibrate = [] { zk::Services::System().Vibrate(VibrateSeconds); };

    zk::Engine engine({options.Seed});
    zk::AppOptions app = ToAppOptions(options, data.Path.string());
    // A window's frames go into the report: draw calls, triangles, frame time.
    zk::FrameLog frames;
    if (!options.Headless)
        app.Frames = &frames;
    const auto wallStart = std::chrono::steady_clock::now();
    bool started = true, badScene = false;
    RunReport report;
    zk::Ref<LevelRun> run;
    zk::Ref<CareerCalendar> calendar;
    zk::Ref<CareerTally> tally;

    auto start = [&] {
        // The arena's screens and roster, wired afresh for this run.
        ArenaSources::UseAppStores();
        ArenaHooks::Install();
        std::string first = RegisterScenes();
        PrepareRunProgress(options);
        report.MeatBefore = Meat();
        if (options.Scene) {
            if (!zk::SceneManager::Has(*options.Scene)) {
                zk::Log::Error("zarvok: --scene: no scene named '" + *options.Scene +
                               "'; the scenes are: " + Joined(zk::SceneManager::Names()));
                started = false;
                badScene = true;
                zk::Engine::RequestQuit();
                return;
            }
            first = *options.Scene;
            report.Mode = "scene";
        } else if (options.Arena) {
            // Straight into a match, with the roster the matchmaking screen
            // would draw from this seed.
            if (!LevelRegistry::Find(LevelName(LevelTableKind::Arena, *options.Arena))) {
                zk::Log::Error("zarvok: --arena: there is no arena map " + std::to_string(*options.Arena));
                started = false;
                zk::Engine::RequestQuit();
                return;
            }
            IoManager::MapId = *options.Arena;
            IoManager::Join(PopupMultiPlayerConfig::RivalCount);
            GameSave::GameMode = GameEnum::GameMode::MultiPlayer;
            report.Mode = "arena";
            first = first.empty() ? first : std::string(Constants::GameScene);
        } else if (options.Career) {
            // From the splash, as a player starts the game, on the career's own calendar.
            const zk::LocalDate day = CareerCalendar::Open();
            zk::Log::Info("career: the calendar starts on " + zk::LongDate::Format(day));
            report.Mode = "career";
        } else if (options.Level || options.Headless || options.Autoplay) {
            // A campaign level: the one asked for, else the one the player has reached.
            const int level = options.Level.value_or(GameModels::ReachedCampaignLevel());
            GameSave::GameMode = GameEnum::GameMode::Campaign;
            GameSave::SetCurrentLevel(level);
            report.Last.Level = level;
            first = first.empty() ? first : std::string(Constants::GameScene);
        }
        // Otherwise a player at the window starts where the app starts: the
        // splash, then the menu.
        if (first.empty()) {
            zk::Log::Error("zarvok: no scene to start");
            started = false;
            zk::Engine::RequestQuit();
            return;
        }
        // House ads on screen, over every scene, with a zarvok still to unlock.
        zk::AdOverlay::Picture = [] { return models::ZarvokPortrait(HouseAdZarvok); };
        zk::AdOverlay::Install(zk::SceneManager::Persistent());
        // The run's watchers live across scene loads.
        zk::GameObject& keeper = zk::SceneManager::Persistent().CreateObject("Run");
        keeper.AddComponent<SaveFailureNotice>();
        run = &keeper.AddComponent<LevelRun>();
        run->LevelsWanted = options.Autoplay ? options.Levels : 1;
        run->Career = options.Career;
        if (options.Career && !options.LevelsGiven)
            run->LevelsWanted = std::numeric_limits<int>::max(); // until level 60 is won
        // A player at the window carries on from the result screens.
        run->EndOnResult = recording.Replaying() ? recording.RecordedEndOnResult() : options.Headless || options.Autoplay;
        run->WaitForPilot = options.Autoplay;
        run->OnFinished.AddListener(*run, [] { zk::Engine::RequestQuit(); });
        // A career's world, in a replay too and at the same place in the tick:
        // its calendar, and the count of what was claimed between levels.
        if (options.Career) {
            auto& days = keeper.AddComponent<CareerCalendar>();
            days.Run = run;
            days.DaysPerLevel = options.DaysPerLevel;
            calendar = &days;
            tally = &keeper.AddComponent<CareerTally>();
        }
        // A replay's recorded taps and stick stand in for the scripted presses
        // and the bots, at their place.
        if (!recording.Begin(options, keeper)) {
            started = false;
            zk::Engine::RequestQuit();
            return;
        }
        if (!options.Presses.empty() && !recording.Replaying())
            keeper.AddComponent<ScriptedPresses>().Paths = options.Presses;
        if (options.Autoplay && !recording.Replaying()) {
            keeper.AddComponent<AutoPilot>();
            auto& pilot = keeper.AddComponent<ScreenPilot>();
            pilot.Run = run;
            pilot.TakeAds = options.Ads && *options.Ads == "ready";
            pilot.Career = options.Career;
            if (options.Career) {
                pilot.GiveUpAfter = options.GiveUpAfter;
                auto& career = keeper.AddComponent<CareerPilot>();
                career.Run = run;
                career.ArenaEvery = options.ArenaEvery;
                career.AdsReady = pilot.TakeAds;
            }
        }
        if (!zk::SceneManager::LoadSceneNow(first)) {
            started = false;
            zk::Engine::RequestQuit();
        }
    };
    int rc = options.Headless ? zk::RunHeadless(engine, app, start) : zk::RunWindowed(engine, app, start);

    report.Ticks = zk::Time::FrameCount();
    if (!options.Headless)
        report.Frames = frames.Summarise();
    report.SimSeconds = zk::Time::UnscaledSeconds();
    report.WallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // The hash leaves out where the UI sits (a window lays it out every frame,
    // a headless run only when asked), so no layout is needed first.
    report.StateHash = zk::HashSceneState(zk::SceneManager::Active());
    if (LevelRun* r = run.Get())
        r->Fill(report);
    report.MeatAfter = StoredMeat();
    const GameData& totals = GameModels::GetGameData();
    report.Totals = {totals.IoTotalPlay, totals.IoTotalWin, totals.IoTotalKill};
    report.SaveErrors = zk::Settings::WriteFailures();
    const int signal = zk::QuitSignal::Received();
    report.Signal = signal;
    if (options.Career) {
        report.Career = true;
        if (CareerTally* t = tally.Get())
            report.CareerSummary = t->Totals();
        if (CareerCalendar* c = calendar.Get())
            report.CareerSummary.Days = c->Days();
        report.CareerSummary.Date = CareerCalendar::TodayText();
        for (const LevelResult& l : report.Levels)
            report.CareerSummary.Abandoned += l.Outcome == "abandoned" ? 1 : 0;
        const LevelRun* r = run.Get();
        // A replay has no pilot to finish the last result screen: it ends
        // after the recorded ticks, where the recorded run finished.
        const bool done = r && r->CareerDone() && (r->Finished() || recording.Replaying());
        report.CareerSummary.Stop = done ? (r->CampaignWon() ? "won" : "levels")
                                    : signal                                      ? "signal"
                                    : options.MaxSeconds && report.SimSeconds >= *options.MaxSeconds - 0.5 ? "time"
                                                                                                            : "quit";
        zk::Clock::UseSystemTime();
    }
    if (!recording.End(report) && started && rc == 0)
        rc = 1;
    const bool reported = !options.Report || report.Write(*options.Report);
    zk::Log::Info("zarvok: stopped after " + std::to_string(report.Ticks) + " ticks" +
                  (signal ? " on signal " + std::to_string(signal) : std::string()));
    zk::AudioDevice::Close();
    zk::Settings::Close();
    if (signal)
        return 128 + signal;
    if (badScene)
        return 2; // as every other bad option
    if (!started || (run.Get() && run->SetupFailed()))
        return 1;
    if (!reported)
        return ExitReportFailed;
    return rc;
}

} // namespace zarvok
