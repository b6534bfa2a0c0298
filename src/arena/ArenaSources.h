#pragma once
// Where the arena gets what it does not own: the rivals' names and flags
// drawn from the app's lists, the flag of a country code, and whether the
// device can reach the internet. Each is a plain function so that tests can
// give a fixed answer; UseAppStores points them at the app's flag and name
// store and at the platform's internet check.

#include "platform/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zarvok {

// A flag image and the lower-case country code (or "default") that names it.
struct ArenaFlag {
    std::string Name;
    std::shared_ptr<zk::Sprite> Image; // empty: no such flag
};

struct ArenaSources {
    ArenaSources() = delete;

    // `count` names (flags) in a fresh random order, each list entry used at
    // most once: fewer when the list is shorter.
    static inline std::function<std::vector<std::string>(int count)> DrawNames;
    static inline std::function<std::vector<ArenaFlag>(int count)> DrawFlags;
    // The flag of `code` (any case); the default flag for an empty or unknown code.
    static inline std::function<ArenaFlag(std::string_view code)> FlagByCode;
    // The device has a path to the internet (nothing is sent).
    static inline std::function<bool()> IsInternetReachable;

    // Back to the app's store and the platform's check (tests call it after
    // setting their own).
    static void UseAppStores();
};

} // namespace zarvok
