/*
 * Loads the flags and rival names once, hands out random picks and flag lookups from them, and
 * finds the player's country when none is saved. Awake fills the static lists, guarded by IsInit,
 * and Start sends the request. The answer passes through ReadGeoIP before it is saved, and the
 * saved code later selects the flag in GetMyFlag.
 */
#include "app/TavExecute.h"

#include "app/GeoIP.h"
#include "common/ContentFolders.h"
#include "data/GameModels.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "platform/services/ServiceKeys.h"
#include "platform/services/Services.h"

#include <algorithm>

namespace zarvok {

namespace {

std::string LowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Shuffles a copy, so the shared list keeps its order, then cuts it to length. From 5 entries, a
// count of 8 gives all 5, and a negative count gives none.
template <class T>
std::vector<T> Draw(const std::vector<T>& from, int count)
{
    std::vector<T> all = from;
    zk::Random::Shuffle(all);
    all.resize(std::min(all.size(), static_cast<size_t>(std::max(count, 0))));
    return all;
}

// The pointer leads into FlagList and holds only until the list changes; the lookups below return
// a copy of the entry.
const FlagImage* FindFlag(std::string_view name)
{
    auto it = std::find_if(TavExecute::FlagList.begin(), TavExecute::FlagList.end(),
                           [&](const FlagImage& f) { return f.Name == name; });
    return it == TavExecute::FlagList.end() ? nullptr : &*it;
}

} // namespace

std::vector<std::string> TavExecute::TextResourceToList(std::string_view text)
{
    // Starts with one open line, so even an empty text gives one empty line. "a\r\nb\n" gives "a",
    // "b" and "".
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r')
            continue;
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

std::vector<std::string> TavExecute::GetRivalNames(int numberRival) { return Draw(NameList, numberRival); }

std::vector<FlagImage> TavExecute::GetRivalFlags(int numberRival) { return Draw(FlagList, numberRival); }

FlagImage TavExecute::GetFlagByCountryCode(std::string_view code)
{
    if (!code.empty())
        if (const FlagImage* flag = FindFlag(LowerAscii(code)))
            return *flag;
    // Reached for an empty code and for one that names no flag. Without a default flag either, the
    // result has no image and tests as false.
    if (const FlagImage* flag = FindFlag(DefaultFlagName))
        return *flag;
    return {};
}

FlagImage TavExecute::GetMyFlag()
{
    const auto& code = GameModels::GetGameData().CountryCode;
    return GetFlagByCountryCode(code ? *code : std::string());
}

void TavExecute::Unload()
{
    IsInit = false;
    FlagList.clear();
    NameList.clear();
}

void TavExecute::Awake()
{
    SingletonGame<TavExecute>::Awake();
    // IsInit is static, so a copy in a later scene stops here: it stays in its own scene and does
    // not load the lists again.
    if (IsInit)
        return;
    IsInit = true;
    zk::SceneManager::DontDestroyOnLoad(gameObject());
    StartSocial();
    LoadLists();
}

void TavExecute::StartSocial()
{
    zk::SocialService& social = zk::Services::Social();
    // Activation must follow initialisation: it happens at once if the service is ready, otherwise
    // in the callback of Init.
    if (social.IsInitialized())
        social.ActivateApp();
    else
        social.Init([] { zk::Services::Social().ActivateApp(); });
}

void TavExecute::LoadLists()
{
    FlagList.clear();
    // An image that fails to load is left out, so its country falls back to the default flag.
    for (const zk::SpriteFile& file : LoadFlagSprites())
        if (auto image = zk::Sprite::Load(file.Path))
            FlagList.push_back({file.Name, std::move(image)});
    if (!FindFlag(DefaultFlagName))
        zk::Log::Error("TavExecute: there is no \"default\" flag; players without a country show none.");

    // A text already registered under this name is kept; the file is registered only when there is
    // none.
    if (!zk::Resources::HasText(NamesResource))
        zk::Resources::RegisterTextFile(NamesResource, NamesPath());
    NameList = TextResourceToList(zk::Resources::LoadText(NamesResource).value_or(""));
}

void TavExecute::Start()
{
    const auto& saved = GameModels::GetGameData().CountryCode;
    // A saved code is final here: no later start asks the service again.
    if (saved && !saved->empty())
        return;
    const std::string url = GeoIPRequestUrl(zk::ServiceKeys::Read(zk::ServiceKeys::GeoIpUrl));
    if (url.empty()) {
        zk::Log::Info("Geolocation: no service is set; the player keeps the default flag.");
        return;
    }
    // The callback is a static method, so it needs no living TavExecute when the answer comes.
    HTTPClientMain::Instance().GETFullUrl(url, &TavExecute::OnGeoIPAnswer);
}

void TavExecute::OnGeoIPAnswer(const HTTPResponseCallback& answer)
{
    // On either failure nothing is saved, so the next TavExecute that starts asks again.
    if (!answer.ok()) {
        zk::Log::Error("ERROR: " + answer.error());
        return;
    }
    GeoIPResult read = ReadGeoIP(answer.text());
    if (!read.Ok) {
        zk::Log::Error("ERROR: " + read.Error);
        return;
    }
    GameModels::SetCountryCode(read.Answer.countryCode);
    zk::Log::Info("Geolocation: country code \"" + read.Answer.countryCode + "\"");
}

} // namespace zarvok
