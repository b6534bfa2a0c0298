#include "run/RunReport.h"

#include "platform/core/Log.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zarvok {
namespace {

void WriteLevel(nlohmann::ordered_json& j, const LevelResult& l)
{
    j["level"] = l.Level;
    j["outcome"] = l.Outcome;
    j["zarvokLevel"] = l.ZarvokLevel;
    j["totalEnemy"] = l.TotalEnemy;
    j["buildingsDestroyed"] = l.BuildingsDestroyed;
    j["vehiclesDestroyed"] = l.VehiclesDestroyed;
    j["rivalsKilled"] = l.RivalsKilled;
}

} // namespace

std::string RunReport::ToJson() const
{
    nlohmann::ordered_json j;
    j["mode"] = Mode;
    WriteLevel(j, Last);
    j["meatBefore"] = MeatBefore;
    j["meatAfter"] = MeatAfter;
    j["saveErrors"] = SaveErrors;
    j["signal"] = Signal;
    j["simSeconds"] = SimSeconds;
    j["ticks"] = Ticks;
    j["wallSeconds"] = WallSeconds;
    // As text: JSON numbers lose 64-bit precision in most readers.
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(StateHash));
    j["stateHash"] = hash;
    if (Popup.empty())
        j["popup"] = nullptr;
    else
        j["popup"] = Popup;
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const LevelResult& l : Levels) {
        nlohmann::ordered_json entry;
        WriteLevel(entry, l);
        levels.push_back(std::move(entry));
    }
    j["levels"] = std::move(levels);
    return j.dump();
}

bool RunReport::Write(const std::string& target) const
{
    const std::string text = ToJson() + "\n";
    if (target == "-") {
        std::fputs(text.c_str(), stdout);
        std::fflush(stdout);
        return true;
    }
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (out)
        out << text;
    if (!out) {
        zk::Log::Error("report: cannot write " + target);
        return false;
    }
    return true;
}

} // namespace zarvok
