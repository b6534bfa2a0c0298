#pragma once
// Reads the local services' logs: one JSON object per line.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zktest {

// Every line of `file` parsed; none when the file is missing.
inline std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        out.push_back(nlohmann::json::parse(line));
    return out;
}

// The "event" of every line of `file`, in order.
inline std::vector<std::string> ReadJsonEvents(const std::filesystem::path& file)
{
    std::vector<std::string> out;
    for (const nlohmann::json& line : ReadJsonLines(file))
        out.push_back(line.at("event").get<std::string>());
    return out;
}

} // namespace zktest
