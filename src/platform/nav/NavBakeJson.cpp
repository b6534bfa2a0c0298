/*
 * Reads a bake description from JSON text in three passes: a nesting check on the raw text, the
 * parse itself, then field by field into the input structure. The helpers share one convention:
 * they return false with error set, and callers stop at once, so the message describes the first
 * problem met. Everything is gathered in a local value and moved out at the end, so a failed parse
 * leaves the caller's input untouched.
 */
#include "platform/nav/NavBakeJson.h"

#include "platform/json/Json.h"

#include <nlohmann/json.hpp>

namespace zk {
namespace {

using nlohmann::json;

// The format itself needs only four levels: root, list, box and vector.
constexpr int MaxDepth = 16;

// The where text names the box in messages. The output is written only after all three elements
// have proved to be numbers.
bool ReadVec3(const json& j, const char* key, Vec3& out, std::string& error, const std::string& where)
{
    auto it = j.find(key);
    if (it == j.end()) {
        error = where + ": missing \"" + key + "\"";
        return false;
    }
    // The size test comes before the indexing, so short-circuiting keeps the three lookups within
    // the array.
    if (!it->is_array() || it->size() != 3 || !(*it)[0].is_number() || !(*it)[1].is_number() ||
        !(*it)[2].is_number()) {
        error = where + ": \"" + key + "\" must be an array of three numbers";
        return false;
    }
    out = Vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
    return true;
}

bool ReadBoxes(const json& root, const char* key, bool required, std::vector<NavBox>& out, std::string& error)
{
    auto it = root.find(key);
    if (it == root.end()) {
        if (required)
            error = std::string("missing \"") + key + "\"";
        // A missing optional list counts as success and leaves the output empty.
        return !required;
    }
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" must be an array of boxes";
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const json& b = (*it)[i];
        // Gives messages a position counted from zero: the third obstacle is reported as
        // obstacles[2].
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!b.is_object()) {
            error = where + ": must be an object";
            return false;
        }
        NavBox box;
        if (!ReadVec3(b, "center", box.Center, error, where) || !ReadVec3(b, "size", box.Size, error, where))
            return false;
        if (auto yaw = b.find("yaw"); yaw != b.end()) {
            if (!yaw->is_number()) {
                error = where + ": \"yaw\" must be a number";
                return false;
            }
            box.YawDegrees = yaw->get<float>();
        }
        // The baker applies the same size rule, but its message cannot say which box is wrong;
        // this one can.
        if (!(box.Size.x > 0.0f && box.Size.y >= 0.0f && box.Size.z > 0.0f)) {
            error = where + ": \"size\" must be positive";
            return false;
        }
        out.push_back(box);
    }
    return true;
}

// An absent key is fine and leaves the default in place. Zero passes here for every setting;
// BakeNavMesh is what refuses a zero cell size or agent height.
bool ReadSetting(const json& s, const char* key, float& out, std::string& error)
{
    auto it = s.find(key);
    if (it == s.end())
        return true;
    if (!it->is_number() || !(it->get<float>() >= 0.0f)) {
        error = std::string("settings: \"") + key + "\" must be a number, not negative";
        return false;
    }
    out = it->get<float>();
    return true;
}

} // namespace

bool ParseNavBakeInput(std::string_view text, NavBakeInput& out, std::string& error)
{
    // Deep nesting is refused before parsing: the library copes with it badly.
    if (zk::json::NestingDepth(text) > MaxDepth) {
        error = "nested too deeply (more than " + std::to_string(MaxDepth) + " levels)";
        return false;
    }
    // The last argument turns exceptions off, so bad text yields a discarded value instead. The
    // type is spelled in full because zk::json is also a name in this scope.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    if (!root.is_object()) {
        error = "the top level must be an object";
        return false;
    }
    NavBakeInput input;
    if (auto s = root.find("settings"); s != root.end()) {
        if (!s->is_object()) {
            error = "\"settings\" must be an object";
            return false;
        }
        NavBakeSettings& st = input.Settings;
        if (!ReadSetting(*s, "cellSize", st.CellSize, error) || !ReadSetting(*s, "cellHeight", st.CellHeight, error) ||
            !ReadSetting(*s, "agentRadius", st.Agent.Radius, error) ||
            !ReadSetting(*s, "agentHeight", st.Agent.Height, error) ||
            !ReadSetting(*s, "agentMaxClimb", st.Agent.MaxClimb, error) ||
            !ReadSetting(*s, "maxSlope", st.MaxSlopeDegrees, error))
            return false;
    }
    // Ground is required and obstacles are optional, matching the baker, which fails without
    // ground but accepts an open level.
    if (!ReadBoxes(root, "ground", true, input.Ground, error) ||
        !ReadBoxes(root, "obstacles", false, input.Obstacles, error))
        return false;
    out = std::move(input);
    return true;
}

} // namespace zk
