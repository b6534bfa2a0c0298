/*
 * Turns JSON level tables into checked LevelRow lists. Problems are gathered as lines of text, and
 * a row enters the table only when reading it added none. ParseLevelTable reads a whole list and
 * ParseLevelTableRow one entry; both use ReadRow, which reads the fields and ends with
 * CheckObjective, since the objective is judged against the other fields. CheckLevelLayouts is a
 * separate, later step that generates the city of each row and drops the rows that do not fit it.
 */
#include "level/LevelTable.h"

#include "city/CityLayout.h"
#include "level/LevelRowScan.h"
#include "platform/json/JsonFields.h"
#include "vocab/GameEnumNames.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace zarvok {

using namespace leveldata;
using zk::json::JsonFields;
using zk::json::ParseJsonWithComments;
using zk::json::ReadTextFile;

namespace {

// The highest value, 16777216, accepted for targets, building health, meat amounts and
// EnemyToNextLevel.
constexpr int Big = 1 << 24;

// Collects the names under `key`, reporting entries that are not strings and leaving them out. A
// missing list and an empty one both come back empty, so callers that need a name ask Has() as
// well.
std::vector<std::string> ReadNames(const JsonFields& f, std::string_view key, bool required)
{
    std::vector<std::string> out;
    const nlohmann::json* list = f.Array(key, required);
    if (!list)
        return out;
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& v = (*list)[i];
        if (!v.is_string()) {
            f.Fail(std::string(key) + "[" + std::to_string(i) + "]", "must be a name in quotes");
            continue;
        }
        out.push_back(v.get<std::string>());
    }
    return out;
}

// `find` may return anything that can be tested as a bool; the callers pass lookups that return a
// pointer to the kind. Each unknown name gets its own line instead of the check stopping at the
// first.
template <class Find>
void CheckKnown(const JsonFields& f, std::string_view key, const std::vector<std::string>& names, Find find,
                std::string_view what)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (!find(names[i]))
            f.Fail(std::string(key) + "[" + std::to_string(i) + "]",
                   "unknown " + std::string(what) + " \"" + names[i] + "\" (not in kinds.json)");
}

// `configured` participants (0..configured-1) need an entry: every one of a
// campaign level, only the player in the arena (its rivals get theirs from
// the roster when they are created).
void ReadDinoConfigs(const JsonFields& f, LevelRow& row, const LevelKinds& kinds, int configured)
{
    const nlohmann::json* list = f.Array("DinoConfigList");
    if (!list)
        return;
    std::set<int> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        JsonFields e((*list)[i], f.Where(), "DinoConfigList[" + std::to_string(i) + "].", f.Errors());
        if (!(*list)[i].is_object()) {
            f.Fail("DinoConfigList[" + std::to_string(i) + "]", "must be an object");
            continue;
        }
        e.OnlyKeys({"UserId", "DinoSkinId", "EnemyToNextLevel"});
        LevelDinoConfig c;
        c.UserId = e.Int("UserId", 0, LevelRules::MaxPlayer - 1);
        // With 5 rival templates the accepted ids are -1 to 4.
        c.DinoSkinId = e.Int("DinoSkinId", -1, kinds.RivalTemplateCount - 1);
        c.EnemyToNextLevel = e.Int("EnemyToNextLevel", 0, Big);
        // A repeated id gets the duplicate message alone, because of the else. The set also takes
        // ids outside the level, which does not disturb the loop below: it asks only for 0 to
        // configured - 1.
        if (!seen.insert(c.UserId).second)
            e.Fail("UserId", "participant " + std::to_string(c.UserId) + " has more than one entry");
        else if (c.UserId >= configured)
            e.Fail("UserId", row.IsArena ? "arena rivals take their configs from the roster; only participant 0 "
                                           "is configured here"
                                         : "participant " + std::to_string(c.UserId) +
                                               " is not in a level of MaxPlayer " + std::to_string(row.MaxPlayer));
        row.DinoConfigList.push_back(c);
    }
    // With 3 configured and entries for 0 and 2, this reports participant 1. An entry that was not
    // an object did not reach `seen`, so its participant is reported here too unless another entry
    // covers it.
    for (int id = 0; id < configured; ++id)
        if (!seen.count(id))
            f.Fail("DinoConfigList", "no entry for participant " + std::to_string(id) + " (MaxPlayer is " +
                                         std::to_string(row.MaxPlayer) + ")");
}

void ReadSupport(const JsonFields& f, LevelRow& row)
{
    JsonFields s = f.Object("SupportItems");
    s.OnlyKeys({"Items", "Times"});
    if (const nlohmann::json* items = s.Array("Items")) {
        for (size_t i = 0; i < items->size(); ++i) {
            JsonFields e((*items)[i], f.Where(), s.Path("Items[" + std::to_string(i) + "]."), f.Errors());
            e.OnlyKeys({"Type", "Value", "Time"});
            LevelSupportItemRow item;
            item.Type = e.Enum<ItemSupportType>("Type", ParseItemSupportType, ItemSupportTypeNames());
            // Only the fields that a type uses are read; the others keep the item's defaults.
            // NextLevel takes whole numbers, so its value is read as an int and then stored as a
            // float.
            switch (item.Type) {
            case ItemSupportType::NextLevel:
                item.Value = static_cast<float>(e.Int("Value", 1, 100));
                break;
            case ItemSupportType::Power:
            case ItemSupportType::Speed:
                item.Value = e.Float("Value", 1.0f, 1000.0f);
                item.Time = e.Float("Time", 0.0f, 600.0f);
                break;
            case ItemSupportType::Immortal:
                item.Time = e.Float("Time", 0.0f, 600.0f);
                break;
            }
            row.SupportItems.Items.push_back(item);
        }
    }
    // The delays are demanded only when there are items to return; without items Times may be left
    // out, but is still checked if present.
    const bool needTimes = !row.SupportItems.Items.empty();
    if (const nlohmann::json* times = s.Array("Times", needTimes)) {
        if (times->size() != 2 || !(*times)[0].is_number() || !(*times)[1].is_number()) {
            s.Fail("Times", "must be two numbers: the shortest and the longest return delay in seconds");
        } else {
            float lo = (*times)[0].get<float>();
            float hi = (*times)[1].get<float>();
            // Written as negated comparisons so that NaN, which fails every such comparison, is
            // refused as well. 5 and 3 are refused because 3 >= 5 is false; 4 and 4 pass.
            if (!(lo >= 0.0f) || !(hi >= lo) || !std::isfinite(hi))
                s.Fail("Times", "needs 0 <= shortest <= longest");
            row.SupportItems.Times[0] = lo;
            row.SupportItems.Times[1] = hi;
        }
    }
}

// Judges MaxValue against what the level offers, so the players, bombs, bonus items and timer must
// already be read. For rivals and bombs the target must lie within the supply: with three rivals,
// 1 to 3 pass and 4 is refused.
void CheckObjective(const JsonFields& f, LevelRow& row)
{
    const std::string type(Name(row.GameType));
    auto fail = [&](const std::string& what) { f.Fail("MaxValue", what); };
    switch (row.GameType) {
    // Only the lower end is checked here, because the number of buildings is unknown until the
    // city is generated; CheckLevelLayout compares it for campaign levels.
    case GameType::KillCitizen:
    case GameType::DestroyBuilding:
        if (row.MaxValue < 1)
            fail(type + " needs a target of at least 1");
        break;
    case GameType::KillRival:
        if (row.RivalCount() < 1)
            f.Fail("MaxPlayer", "KillRival needs at least one rival (MaxPlayer 2 or more)");
        else if (row.MaxValue < 1 || row.MaxValue > row.RivalCount())
            fail("KillRival needs a target between 1 and the " + std::to_string(row.RivalCount()) +
                 " rivals of the level (found " + std::to_string(row.MaxValue) + ")");
        break;
    case GameType::LevelUp:
        // A target of 1 is won before play starts.
        if (row.MaxValue < 2)
            fail("LevelUp needs a target level of at least 2");
        break;
    case GameType::FleeBomb:
        // Drops() rounds up, so a MaxSpawn of 2.5 allows targets 1 to 3.
        if (row.Bombs.Drops() < 1)
            f.Fail("Bombs.MaxSpawn", "FleeBomb needs bombs");
        else if (row.MaxValue < 1 || row.MaxValue > row.Bombs.Drops())
            fail("FleeBomb needs a target between 1 and the " + std::to_string(row.Bombs.Drops()) +
                 " bombs of the level (found " + std::to_string(row.MaxValue) + ")");
        break;
    case GameType::Bonus:
        break;
    }
    // An arena row may carry a BonusTime with another objective, a campaign row may not. Leaving
    // the field out reads as 0, which passes for all but Bonus levels.
    if (row.GameType == GameType::Bonus) {
        if (row.BonusTime < 1)
            f.Fail("BonusTime", "a Bonus level needs a timer of at least 1 second");
        if (row.BonusItemCount() < 1)
            f.Fail("BonusItems", "a Bonus level needs bonus items");
    } else if (row.BonusTime != 0 && !row.IsArena) {
        f.Fail("BonusTime", "only Bonus levels have a timer");
    }
}

// Fills `row` from one entry and appends the problems to `errors`. The caller sets row.Name first,
// as it labels the messages, and must look at whether errors were added, because a row with
// problems comes back partly filled.
void ReadRow(const nlohmann::json& json, LevelTableKind kind, const LevelKinds& kinds, LevelRow& row,
             std::vector<std::string>& errors)
{
    const bool arena = kind == LevelTableKind::Arena;
    JsonFields f(json, row.Name, "", errors);
    // The number key depends on the kind, so a Level field in the arena table is refused. A field
    // added to the format has to be listed here as well as read below.
    f.OnlyKeys({arena ? "MapId" : "Level", "GameType", "MaxValue", "SkyType", "City", "MaxPlayer", "DinoConfigList",
                "Citizens", "Vehicles", "Buildings", "SupportItems", "BonusItems", "Planes", "Bombs", "BonusTime",
                "Comment"});
    // Set before the participants are read, because ReadDinoConfigs words its message by it.
    row.IsArena = arena;
    const size_t beforeType = errors.size();
    row.GameType = f.Enum<GameType>("GameType", ParseGameType, GameTypeNames());
    // Without a known objective its target cannot be judged.
    const bool typeKnown = errors.size() == beforeType;
    row.MaxValue = f.Int("MaxValue", 0, Big);
    row.SkyType = f.Enum<SkyType>("SkyType", ParseSkyType, SkyTypeNames());

    JsonFields city = f.Object("City");
    city.OnlyKeys({"Seed", "Size"});
    // The upper limit is the largest signed 32-bit value, so the seed survives the cast to
    // uint32_t unchanged.
    row.City.Seed = static_cast<uint32_t>(city.Int("Seed", 0, 2147483647));
    if (const nlohmann::json* size = city.Array("Size")) {
        // Compared as int64_t before get<int> below, so that a huge number cannot wrap into range:
        // 4294967300 would become 4 as a 32-bit int.
        auto ok = [](const nlohmann::json& v) {
            return v.is_number_integer() && v.get<int64_t>() >= CityDims::MinBlocks &&
                   v.get<int64_t>() <= CityDims::MaxBlocks;
        };
        if (size->size() != 2 || !ok((*size)[0]) || !ok((*size)[1]))
            city.Fail("Size", "must be two whole numbers of blocks, each " + std::to_string(CityDims::MinBlocks) +
                                  " to " + std::to_string(CityDims::MaxBlocks));
        else {
            row.City.BlocksX = (*size)[0].get<int>();
            row.City.BlocksZ = (*size)[1].get<int>();
        }
    }

    // The arena passes the same number as lowest, highest and default, so its table may leave
    // MaxPlayer out or must state exactly that number.
    if (arena) {
        // The arena's participants come from its roster, with configs made at load.
        row.MaxPlayer = f.Int("MaxPlayer", LevelRules::MaxPlayer, LevelRules::MaxPlayer, LevelRules::MaxPlayer);
        ReadDinoConfigs(f, row, kinds, 1);
    } else {
        // MaxPlayer comes first, as it says how many participants need an entry.
        row.MaxPlayer = f.Int("MaxPlayer", 1, LevelRules::MaxPlayer);
        ReadDinoConfigs(f, row, kinds, row.MaxPlayer);
    }

    JsonFields cit = f.Object("Citizens");
    cit.OnlyKeys({"MaxEnemy", "PercentSpawnNear", "Kinds"});
    row.Citizens.MaxEnemy = cit.Int("MaxEnemy", 1, 1000);
    row.Citizens.PercentSpawnNear = cit.Int("PercentSpawnNear", -100, 100, LevelRules::DefaultPercentSpawnNear);
    // The list is required, so its absence is left to ReadNames; the Has() test below keeps a
    // missing list from also being called empty.
    row.Citizens.Kinds = ReadNames(cit, "Kinds", true);
    if (cit.Has("Kinds") && row.Citizens.Kinds.empty())
        cit.Fail("Kinds", "needs at least one citizen kind");
    CheckKnown(cit, "Kinds", row.Citizens.Kinds, [&](auto& n) { return kinds.FindCitizen(n); }, "citizen kind");

    JsonFields veh = f.Object("Vehicles");
    veh.OnlyKeys({"Count", "Kinds", "HealthScale"});
    row.Vehicles.Count = veh.Int("Count", 0, 1000);
    // Kinds may be left out when no vehicles are placed, yet names that are given are still looked
    // up.
    row.Vehicles.Kinds = ReadNames(veh, "Kinds", row.Vehicles.Count > 0);
    row.Vehicles.HealthScale = veh.Float("HealthScale", 0.01f, 100.0f, 1.0f);
    if (row.Vehicles.Count > 0 && veh.Has("Kinds") && row.Vehicles.Kinds.empty())
        veh.Fail("Kinds", "vehicles need at least one vehicle kind");
    CheckKnown(veh, "Kinds", row.Vehicles.Kinds, [&](auto& n) { return kinds.FindVehicle(n); }, "vehicle kind");

    JsonFields bld = f.Object("Buildings");
    bld.OnlyKeys({"HealthPerFloor", "Landmarks", "LandmarkHealth"});
    row.Buildings.HealthPerFloor = bld.Int("HealthPerFloor", 1, Big);
    auto landmarks = ReadNames(bld, "Landmarks", true);
    std::set<BuildingType> seenLandmarks;
    for (size_t i = 0; i < landmarks.size(); ++i) {
        std::string key = "Landmarks[" + std::to_string(i) + "]";
        // None counts as unknown even if the parser accepts its name. Only good names enter
        // row.Buildings.Landmarks, so it can be shorter than `landmarks`; the health checks below
        // go by the names as written.
        auto t = ParseBuildingType(landmarks[i]);
        if (!t || *t == BuildingType::None)
            bld.Fail(key, "unknown landmark \"" + landmarks[i] + "\" (expected one of Stadium, Eiffel, Liberty, "
                                                                   "BurjAlArab, BurjKhalifa, BigBen, Kremlin, Taipei, "
                                                                   "Pisa, StoneHenge)");
        else if (!seenLandmarks.insert(*t).second)
            bld.Fail(key, "landmark " + landmarks[i] + " appears twice");
        else
            row.Buildings.Landmarks.push_back(*t);
    }
    // With landmarks the least health is 1, without them 0. The default of 0 makes the field
    // optional to Int, so its absence beside landmarks needs the separate message that follows.
    row.Buildings.LandmarkHealth = bld.Int("LandmarkHealth", landmarks.empty() ? 0 : 1, Big, 0);
    if (!landmarks.empty() && !bld.Has("LandmarkHealth"))
        bld.Fail("LandmarkHealth", "missing (the level has landmarks)");

    ReadSupport(f, row);

    if (const nlohmann::json* bonus = f.Array("BonusItems")) {
        for (size_t i = 0; i < bonus->size(); ++i) {
            JsonFields e((*bonus)[i], row.Name, "BonusItems[" + std::to_string(i) + "].", errors);
            e.OnlyKeys({"MeatAmount", "Count"});
            // Items in braces are evaluated from left to right, so MeatAmount is read, and its
            // problem reported, before Count.
            row.BonusItems.push_back({e.Int("MeatAmount", 1, Big), e.Int("Count", 1, 1000)});
        }
    }

    JsonFields pl = f.Object("Planes");
    pl.OnlyKeys({"MaxPlane", "Kinds"});
    row.Planes.MaxPlane = pl.Int("MaxPlane", 0, 100);
    row.Planes.Kinds = ReadNames(pl, "Kinds", row.Planes.MaxPlane > 0);
    if (row.Planes.MaxPlane > 0 && pl.Has("Kinds") && row.Planes.Kinds.empty())
        pl.Fail("Kinds", "planes need at least one plane kind");
    CheckKnown(pl, "Kinds", row.Planes.Kinds, [&](auto& n) { return kinds.FindPlane(n); }, "plane kind");

    JsonFields bombs = f.Object("Bombs");
    bombs.OnlyKeys({"MaxSpawn", "TimeSpawn"});
    row.Bombs.MaxSpawn = bombs.Float("MaxSpawn", 0.0f, 1000.0f);
    // MaxSpawn has to be read first: it decides whether TimeSpawn must be at least 0.5 or may be
    // 0.
    row.Bombs.TimeSpawn = bombs.Float("TimeSpawn", row.Bombs.MaxSpawn > 0.0f ? 0.5f : 0.0f, 3600.0f);

    row.BonusTime = f.Int("BonusTime", 0, 3600, 0);
    if (typeKnown)
        CheckObjective(f, row);
}

} // namespace

// Rounds up: 2.0 gives 2, 2.5 gives 3 and 0.2 gives 1. Zero or less gives 0.
int LevelBombsRow::Drops() const { return MaxSpawn > 0.0f ? static_cast<int>(std::ceil(MaxSpawn)) : 0; }

// Adds up the Count of the entries, not the number of entries: counts 3 and 2 make 5 items to
// place.
int LevelRow::BonusItemCount() const
{
    int n = 0;
    for (auto& b : BonusItems)
        n += b.Count;
    return n;
}

const LevelDinoConfig* LevelRow::GetDinoInfo(int userId) const { return FindDinoConfig(DinoConfigList, userId); }

// The pointer leads into Rows, so it holds only until Rows is changed or the table is destroyed.
// The name must match exactly.
const LevelRow* LevelTable::Find(std::string_view name) const
{
    for (auto& r : Rows)
        if (r.Name == name)
            return &r;
    return nullptr;
}

const LevelRow* LevelTable::FindNumber(int number) const
{
    for (auto& r : Rows)
        if (r.Number == number)
            return &r;
    return nullptr;
}

// The colon belongs to the prefix; without it Level_1 would also collect the errors of Level_12.
std::vector<std::string> LevelTable::ErrorsFor(std::string_view name) const
{
    std::vector<std::string> out;
    const std::string prefix = std::string(name) + ":";
    for (auto& e : Errors)
        if (e.rfind(prefix, 0) == 0)
            out.push_back(e);
    return out;
}

// Makes the one spelling that rows, error prefixes and lookups share: arena map 3 is Level_io_3,
// campaign level 3 is Level_3.
std::string LevelName(LevelTableKind kind, int number)
{
    return (kind == LevelTableKind::Arena ? "Level_io_" : "Level_") + std::to_string(number);
}

// Lists the slots from 1 to the fixed count, whether or not a table fills them.
std::vector<std::string> LevelSlotNames(LevelTableKind kind)
{
    const int count = kind == LevelTableKind::Arena ? LevelRules::ArenaMaps : LevelRules::MaxLevel;
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(LevelName(kind, n));
    return names;
}

// Carries on after a bad entry, so one run reports the problems of the whole list, and a table can
// hold both rows and errors. Text that does not parse or lacks the list ends early, with no rows.
LevelTable ParseLevelTable(std::string_view text, LevelTableKind kind, const LevelKinds& kinds)
{
    LevelTable table;
    table.Kind = kind;
    const bool arena = kind == LevelTableKind::Arena;
    const char* what = arena ? "arena table" : "campaign table";
    const char* listKey = arena ? "Maps" : "Levels";
    const char* numberKey = arena ? "MapId" : "Level";
    const int count = arena ? LevelRules::ArenaMaps : LevelRules::MaxLevel;

    auto json = ParseJsonWithComments(text, what, table.Errors);
    if (!json)
        return table;
    // find() is called on an object only; for other values end() stands in and the test below
    // refuses them.
    auto list = json->is_object() ? json->find(listKey) : json->end();
    if (!json->is_object() || list == json->end() || !list->is_array()) {
        table.Errors.push_back(std::string(what) + ": needs an object with a list \"" + listKey + "\"");
        return table;
    }
    std::set<int> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& j = (*list)[i];
        auto num = j.is_object() ? j.find(numberKey) : j.end();
        // The order matters: each test protects the next from a missing or wrongly typed value.
        // The range is checked as int64_t, before the number is narrowed to int.
        if (!j.is_object() || num == j.end() || !num->is_number_integer() || num->get<int64_t>() < 1 ||
            num->get<int64_t>() > count) {
            table.Errors.push_back(std::string(what) + ": entry " + std::to_string(i) + ": " + numberKey +
                                   ": missing or not a whole number from 1 to " + std::to_string(count));
            continue;
        }
        LevelRow row;
        row.Number = num->get<int>();
        row.Name = LevelName(kind, row.Number);
        // The first entry with a number takes it, even if that entry turns out bad; later ones are
        // refused without being read.
        if (!seen.insert(row.Number).second) {
            table.Errors.push_back(row.Name + ": " + numberKey + ": appears more than once");
            continue;
        }
        // The list also holds the errors of earlier rows, so the count before reading is what
        // shows this row's own: 3 before and 3 after keeps it, 3 and 5 drops it.
        const size_t before = table.Errors.size();
        ReadRow(j, kind, kinds, row, table.Errors);
        if (table.Errors.size() == before)
            table.Rows.push_back(std::move(row));
    }
    // Numbers are marked as seen before their row is read, so a bad row is not called missing as
    // well.
    for (int n = 1; n <= count; ++n)
        if (!seen.count(n))
            table.Errors.push_back(LevelName(kind, n) + ": missing from the " + what);
    return table;
}

// When the row cannot be cut out of the text, the whole table is parsed instead, so the result may
// hold many rows and the errors of other levels. When it can, the other entries are not judged and
// gaps elsewhere go unreported.
LevelTable ParseLevelTableRow(std::string_view text, LevelTableKind kind, const LevelKinds& kinds, int number)
{
    const bool arena = kind == LevelTableKind::Arena;
    const int count = arena ? LevelRules::ArenaMaps : LevelRules::MaxLevel;
    // Numbers outside the table skip the scan, so passing 0 reads the whole table.
    const std::optional<std::string_view> rowText =
        number >= 1 && number <= count ? FindRowText(text, arena ? "Maps" : "Levels", arena ? "MapId" : "Level", number)
                                       : std::nullopt;
    if (!rowText)
        return ParseLevelTable(text, kind, kinds);
    LevelTable table;
    table.Kind = kind;
    LevelRow row;
    row.Number = number;
    row.Name = LevelName(kind, number);
    auto json = ParseJsonWithComments(*rowText, row.Name, table.Errors);
    // The full parse starts with a new error list, so messages gathered for the cut-out row are
    // dropped rather than given twice.
    if (!json || !json->is_object())
        return ParseLevelTable(text, kind, kinds);
    ReadRow(*json, kind, kinds, row, table.Errors);
    if (table.Errors.empty())
        table.Rows.push_back(std::move(row));
    return table;
}

LevelTable LoadLevelTableFile(const std::string& path, LevelTableKind kind, const LevelKinds& kinds)
{
    std::vector<std::string> errors;
    auto text = ReadTextFile(path, errors);
    // An unreadable file gives a table with its kind, the read errors and no rows, so callers can
    // treat it like any other bad table.
    if (!text) {
        LevelTable t;
        t.Kind = kind;
        t.Errors = std::move(errors);
        return t;
    }
    return ParseLevelTable(*text, kind, kinds);
}

// Compares what the row asks for with what the city offers. Shortages are gathered rather than
// stopping at the first, and an empty result means the row fits.
std::vector<std::string> CheckLevelLayout(const LevelRow& row, const CityLayout& layout)
{
    std::vector<std::string> errors;
    auto fail = [&](std::string_view field, const std::string& what) {
        errors.push_back(row.Name + ": " + std::string(field) + ": " + what);
    };
    auto need = [&](std::string_view field, size_t needed, size_t have, std::string_view what) {
        if (have < needed)
            fail(field, "needs " + std::to_string(needed) + " " + std::string(what) + ", the city has " +
                            std::to_string(have));
    };
    // RivalCount() is held at 0 or more before the cast, since -1 as size_t would be a huge
    // demand.
    need("MaxPlayer", static_cast<size_t>(std::max(row.RivalCount(), 0)), layout.RivalSpawnPoints.size(),
         "rival spawn points");
    // One point is enough whatever MaxEnemy says, while the neighbouring lines need one place per
    // thing.
    need("Citizens", 1, layout.CitizenSpawnPoints.size(), "citizen spawn points");
    need("SupportItems.Items", row.SupportItems.Items.size(), layout.SupportItemPoints.size(), "item points");
    need("BonusItems", static_cast<size_t>(row.BonusItemCount()), layout.BonusItemPoints.size(), "bonus item points");
    need("Vehicles.Count", static_cast<size_t>(row.Vehicles.Count), layout.VehicleSpots.size(), "vehicle spots");
    need("Buildings.Landmarks", row.Buildings.Landmarks.size(), layout.LandmarkSites.size(), "landmark sites");
    if (row.Planes.MaxPlane > 0) {
        if (layout.PlanePaths.empty())
            fail("Planes.MaxPlane", "planes fly but the city has no plane paths");
        for (size_t p = 0; p < layout.PlanePaths.size(); ++p)
            if (layout.PlanePaths[p].empty())
                fail("Planes.MaxPlane", "plane path " + std::to_string(p) + " has no points");
    }
    if (row.GameType == GameType::DestroyBuilding && !row.IsArena) {
        // A landmark counts only if there is a site for it: 20 buildings with 3 landmarks on 2
        // sites make 22, so a target of 23 fails.
        size_t buildings = layout.Buildings.size() +
                           std::min(row.Buildings.Landmarks.size(), layout.LandmarkSites.size());
        if (static_cast<size_t>(row.MaxValue) > buildings)
            fail("MaxValue", "DestroyBuilding target " + std::to_string(row.MaxValue) + " but the city has only " +
                                 std::to_string(buildings) + " buildings");
    }
    return errors;
}

// Keeps the rows that fit their generated city, in their old order, and adds the errors of the
// others to the table. Rows is replaced, so row pointers taken earlier must not be used
// afterwards.
void CheckLevelLayouts(LevelTable& table)
{
    std::vector<LevelRow> kept;
    for (auto& row : table.Rows) {
        CityLayout layout = GenerateCityLayout(row.City.Seed, row.City.BlocksX, row.City.BlocksZ);
        auto errors = CheckLevelLayout(row, layout);
        // The messages are already built by now, so moving the row away does not affect the insert
        // below, which adds nothing for a kept row.
        if (errors.empty())
            kept.push_back(std::move(row));
        table.Errors.insert(table.Errors.end(), errors.begin(), errors.end());
    }
    table.Rows = std::move(kept);
}

} // namespace zarvok
