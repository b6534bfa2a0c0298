#pragma once
// The player's progress: one root record saved as one JSON text. Plain data,
// fields in the order of their keys in the saved text. A fresh record has
// every number 0, every flag false and every reference empty. Each record
// also keeps the keys it does not know (Unknown), written back as they were
// read, so that a save by this build loses nothing another build stored.

#include "platform/json/JsonRecord.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zarvok {

struct GameData {
    std::optional<std::string> UserName;
    int32_t Meat = 0;
    int32_t MaxLevel = 0;
    std::optional<std::string> CountryCode;
    int32_t IoTotalPlay = 0;
    int32_t IoTotalWin = 0;
    int32_t IoTotalKill = 0;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const GameData&) const = default;
};

struct DinoOwner {
    int32_t Id = 0;
    int32_t UpgradePowerIndex = 0;
    int32_t UpgradeSpeedIndex = 0;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const DinoOwner&) const = default;
};

struct DinoData {
    int32_t DinoEquipId = 0;
    // A deque, so that an entry found by id stays in place when another is bought.
    std::deque<DinoOwner> Owners;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const DinoData&) const = default;
};

struct LoginRewardData {
    int32_t Day = 0;
    std::vector<int32_t> DayOwners;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const LoginRewardData&) const = default;
};

struct QuestOwner {
    int32_t Id = 0;
    int32_t Amount = 0;
    int32_t Index = 0;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const QuestOwner&) const = default;
};

struct QuestData {
    std::deque<QuestOwner> Owners;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const QuestData&) const = default;
};

struct TavConfig {
    std::optional<zarvok::GameData> GameData;
    std::optional<zarvok::DinoData> DinoData;
    std::optional<zarvok::LoginRewardData> LoginRewardData;
    std::optional<zarvok::QuestData> QuestData;
    bool IsFirst = false;

    zk::json::UnknownKeys Unknown{};

    bool operator==(const TavConfig&) const = default;
};

} // namespace zarvok
