/*
 * Ties each record struct to its JSON keys, one RecordFields specialisation per struct. Fields
 * pairs a key with a member pointer, and Unknown points to the member that holds the remaining
 * keys. Records that are contained in others come first, so their specialisations are declared
 * before an outer record needs them. A new member of a struct also needs an entry here to be
 * saved.
 */
#pragma once
// Key names and order of the saved record; each record keeps the keys it
// does not know.

#include "data/TavConfig.h"
#include "platform/json/JsonRecord.h"

template <>
struct zk::json::RecordFields<zarvok::GameData> {
    using T = zarvok::GameData;
    static constexpr auto Unknown = &T::Unknown;
    // The key texts are the storage format. If "Meat" were renamed, the value in existing saves
    // would be treated as an unknown key and the member would start at 0.
    static constexpr auto Fields = std::tuple{
        Field{"UserName", &T::UserName},       Field{"Meat", &T::Meat},
        Field{"MaxLevel", &T::MaxLevel},       Field{"CountryCode", &T::CountryCode},
        Field{"IoTotalPlay", &T::IoTotalPlay}, Field{"IoTotalWin", &T::IoTotalWin},
        Field{"IoTotalKill", &T::IoTotalKill},
    };
};

template <>
struct zk::json::RecordFields<zarvok::DinoOwner> {
    using T = zarvok::DinoOwner;
    static constexpr auto Unknown = &T::Unknown;
    static constexpr auto Fields = std::tuple{
        Field{"Id", &T::Id},
        Field{"UpgradePowerIndex", &T::UpgradePowerIndex},
        Field{"UpgradeSpeedIndex", &T::UpgradeSpeedIndex},
    };
};

template <>
struct zk::json::RecordFields<zarvok::DinoData> {
    using T = zarvok::DinoData;
    static constexpr auto Unknown = &T::Unknown;
    // The elements of Owners use the DinoOwner mapping above.
    static constexpr auto Fields = std::tuple{Field{"DinoEquipId", &T::DinoEquipId}, Field{"Owners", &T::Owners}};
};

template <>
struct zk::json::RecordFields<zarvok::LoginRewardData> {
    using T = zarvok::LoginRewardData;
    static constexpr auto Unknown = &T::Unknown;
    // DayOwners holds plain numbers, so it needs no mapping of its own.
    static constexpr auto Fields = std::tuple{Field{"Day", &T::Day}, Field{"DayOwners", &T::DayOwners}};
};

template <>
struct zk::json::RecordFields<zarvok::QuestOwner> {
    using T = zarvok::QuestOwner;
    static constexpr auto Unknown = &T::Unknown;
    // Targets and rewards are not stored; Id and Index look them up in the quest table, so a
    // change to that table also affects existing players.
    static constexpr auto Fields =
        std::tuple{Field{"Id", &T::Id}, Field{"Amount", &T::Amount}, Field{"Index", &T::Index}};
};

template <>
struct zk::json::RecordFields<zarvok::QuestData> {
    using T = zarvok::QuestData;
    static constexpr auto Unknown = &T::Unknown;
    static constexpr auto Fields = std::tuple{Field{"Owners", &T::Owners}};
};

template <>
struct zk::json::RecordFields<zarvok::TavConfig> {
    using T = zarvok::TavConfig;
    static constexpr auto Unknown = &T::Unknown;
    // The sub-records are optional: one that is missing from the text stays empty until
    // TavSave::InitData creates it. A missing IsFirst reads as false, which RecordRepair corrects
    // when the record holds progress.
    static constexpr auto Fields = std::tuple{
        Field{"GameData", &T::GameData},
        Field{"DinoData", &T::DinoData},
        Field{"LoginRewardData", &T::LoginRewardData},
        Field{"QuestData", &T::QuestData},
        Field{"IsFirst", &T::IsFirst},
    };
};
