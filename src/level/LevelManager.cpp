#include "level/LevelManager.h"

#include "city/LevelSpawnEnemy.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"

#include <set>

namespace zarvok {

void LevelManager::Load()
{
    RoomManager::Instance().LoadRoom();

    _rivalPositionList.clear();
    _indexRivalSpawn = 0;
    if (zk::GameObject* content = RivalPositionContent.Get())
        for (zk::Transform* child : content->transform().Children())
            _rivalPositionList.emplace_back(child->gameObject());

    LevelSpawnEnemy::Instance().Init();

    if (SkyType == GameEnum::SkyType::Night)
        if (zk::GameObject* go = gameObject().scene().Find(DirectionalLightName))
            if (auto* light = go->GetComponent<zk::Light>()) {
                light->Intensity = NightLightIntensity;
                light->Color = MoonLightColor;
            }
}

const LevelDinoConfig* LevelManager::GetDinoInfo(int userId) const
{
    return FindDinoConfig(DinoConfigList, userId);
}

zk::GameObject* LevelManager::GetRivalPosition()
{
    if (_indexRivalSpawn >= static_cast<int>(_rivalPositionList.size())) {
        zk::Log::Error("LevelManager: " + gameObject().Name() + " has only " +
                       std::to_string(_rivalPositionList.size()) + " rival spawn points");
        return nullptr;
    }
    return _rivalPositionList[static_cast<size_t>(_indexRivalSpawn++)].Get();
}

void LevelManager::StopAllAction() { OnStopAllActionCallback.Invoke(); }

std::vector<std::string> LevelManager::CheckSetup(int participantCount, int rivalCount) const
{
    std::vector<std::string> problems;
    const std::string where = gameObject().Name() + ": ";
    if (!LevelGameType)
        problems.push_back(where + "no objective (LevelGameType)");
    if (!DinoPosition)
        problems.push_back(where + "no start point for the player's zarvok (DinoPosition)");
    const size_t points = RivalPositionContent ? RivalPositionContent->transform().Children().size() : 0;
    if (static_cast<int>(points) < rivalCount)
        problems.push_back(where + std::to_string(rivalCount) + " rivals but " + std::to_string(points) +
                           " rival spawn points");
    for (int id = 0; id < participantCount; ++id)
        if (!GetDinoInfo(id))
            problems.push_back(where + "no DinoConfigList entry for participant " + std::to_string(id));
    std::set<int> seen;
    for (const LevelDinoConfig& c : DinoConfigList)
        if (!seen.insert(c.UserId).second)
            problems.push_back(where + "two DinoConfigList entries for participant " + std::to_string(c.UserId));
    return problems;
}

} // namespace zarvok
