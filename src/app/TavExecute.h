#pragma once
// The app-wide store of the flag images and of the rivals' names, with the
// flag lookups of the arena screens. The first TavExecute of the run loads
// both lists, starts the social service and moves to the persistent scene;
// copies in later scenes share its lists. Each one that starts looks the
// player's country up while none is saved: one GET to the geolocation
// service named by ServiceKeys::GeoIpUrl. With no service set nothing is
// sent and the player keeps the default flag.

#include "app/HTTPClientMain.h"
#include "framework/SingletonGame.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

// A flag image and the lower-case country code (or "default") that names it.
struct FlagImage {
    std::string Name;
    std::shared_ptr<zk::Sprite> Image; // empty: no such flag
    explicit operator bool() const { return static_cast<bool>(Image); }
};

class TavExecute : public SingletonGame<TavExecute> {
public:
    static constexpr const char* NamesResource = "names";
    static constexpr const char* DefaultFlagName = "default";

    static inline bool IsInit = false;
    // Shared by every copy: a copy in a later scene may be the one Instance finds.
    static inline std::vector<FlagImage> FlagList;
    static inline std::vector<std::string> NameList;

    // `numberRival` names (flags) in a fresh random order, each entry used at
    // most once: fewer when the list is shorter.
    static std::vector<std::string> GetRivalNames(int numberRival);
    static std::vector<FlagImage> GetRivalFlags(int numberRival);
    // The flag named by `code` in lower case; the default flag when `code` is
    // empty or names no flag.
    static FlagImage GetFlagByCountryCode(std::string_view code);
    // The player's flag: that of the saved country code, else the default.
    static FlagImage GetMyFlag();

    // The lines of a text: carriage returns removed, split at every line
    // feed, every piece kept (so a final line feed gives a last, empty line).
    static std::vector<std::string> TextResourceToList(std::string_view text);

    // Forgets the lists and IsInit (tests; the next TavExecute loads again).
    static void Unload();

    // The geolocation answer, read and saved (the request's callback).
    static void OnGeoIPAnswer(const HTTPResponseCallback& answer);

protected:
    void Awake() override;
    void Start() override;

private:
    static void LoadLists();
    static void StartSocial();
};

} // namespace zarvok
