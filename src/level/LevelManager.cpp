/*
 * Brings a loaded level to its starting state and checks that it has what play needs. Load has the
 * room loaded first, then gathers the rival spawn points, prepares the citizens and sets the night
 * light. GetRivalPosition deals out the gathered points through a shared index, so Load has to run
 * before it. CheckSetup reads the level's settings and children directly and does not depend on
 * the list that Load fills.
 */
#include "level/LevelManager.h"

#include "city/Item_Support.h"
#include "city/LevelItemSupport.h"
#include "city/LevelSpawnAtomBomb.h"
#include "city/LevelSpawnEnemy.h"
#include "city/LevelSpawnPlane.h"
#include "level/NightLook.h"
#include "level/RoomManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Light.h"

#include <set>

namespace zarvok {

void LevelManager::Load()
{
    RoomManager::Instance().LoadRoom();

    // Clearing the list and the index together keeps them in step: a second Load starts again at
    // the first point instead of adding the same points twice.
    _rivalPositionList.clear();
    _indexRivalSpawn = 0;
    if (zk::GameObject* content = RivalPositionContent.Get())
        for (zk::Transform* child : content->transform().Children())
            _rivalPositionList.emplace_back(child->gameObject());

    LevelSpawnEnemy::Instance().Init();

    // A day level leaves the light as the scene has it. NightLook is added only when absent, so
    // loading again does not stack a second one.
    if (SkyType == GameEnum::SkyType::Night) {
        if (zk::GameObject* go = gameObject().scene().Find(DirectionalLightName))
            if (auto* light = go->GetComponent<zk::Light>()) {
                light->Intensity = NightLightIntensity;
                light->Color = MoonLightColor;
            }
        if (!gameObject().GetComponent<NightLook>())
            gameObject().AddComponent<NightLook>();
    }
}

const LevelDinoConfig* LevelManager::GetDinoInfo(int userId) const
{
    return FindDinoConfig(DinoConfigList, userId);
}

zk::GameObject* LevelManager::GetRivalPosition()
{
    // With 3 points the index runs 0, 1, 2; the fourth call finds 3 >= 3 and gets nullptr, as does
    // a call made before Load has filled the list.
    if (_indexRivalSpawn >= static_cast<int>(_rivalPositionList.size())) {
        zk::Log::Error("LevelManager: " + gameObject().Name() + " has only " +
                       std::to_string(_rivalPositionList.size()) + " rival spawn points");
        return nullptr;
    }
    return _rivalPositionList[static_cast<size_t>(_indexRivalSpawn++)].Get();
}

void LevelManager::StopAllAction()
{
    // Instance() is reached only when a spawner exists, so a level without one has nothing to
    // stop.
    if (LevelSpawnAtomBomb::Exists())
        LevelSpawnAtomBomb::Instance().Stop();
}

void LevelManager::CheckPlanes(std::vector<std::string>& problems, const std::string& where) const
{
    const auto* planes = gameObject().GetComponentInChildren<LevelSpawnPlane>(true);
    if (!planes || planes->MaxPlane <= 0)
        return;
    // One filled slot in PlaneList is enough; null slots are passed over.
    bool templates = false;
    for (const zk::Template* t : planes->PlaneList)
        templates = templates || t;
    if (!templates)
        problems.push_back(where + "planes fly but there is no plane template (PlaneList)");
    const LevelPlanePath* paths = planes->LevelPath.Get();
    // A missing path object and an empty list get the same message, and the return keeps the loop
    // below from using a null pointer.
    if (!paths || paths->PathList.empty()) {
        problems.push_back(where + "planes fly but there are no flight paths (LevelPath)");
        return;
    }
    for (size_t i = 0; i < paths->PathList.size(); ++i) {
        const zk::GameObject* path = paths->PathList[i].Get();
        if (!path || path->transform().Children().empty())
            problems.push_back(where + "flight path " + std::to_string(i) + " has no points");
    }
}

void LevelManager::CheckItems(std::vector<std::string>& problems, const std::string& where) const
{
    std::vector<Item_Support*> items;
    gameObject().GetComponentsInChildren(items, true);
    if (items.empty())
        return;
    const auto* spawner = gameObject().GetComponentInChildren<LevelItemSupport>(true);
    // A missing spawner or missing Content counts as zero points, so a single item is then already
    // one too many.
    const zk::GameObject* content = spawner ? spawner->Content.Get() : nullptr;
    const size_t points = content ? content->transform().Children().size() : 0;
    if (points < items.size())
        problems.push_back(where + std::to_string(items.size()) + " support items but " + std::to_string(points) +
                           " item points");
}

std::vector<std::string> LevelManager::CheckSetup(int participantCount, int rivalCount) const
{
    std::vector<std::string> problems;
    const std::string where = gameObject().Name() + ": ";
    if (!LevelGameType)
        problems.push_back(where + "no objective (LevelGameType)");
    if (!DinoPosition)
        problems.push_back(where + "no start point for the player's zarvok (DinoPosition)");
    // Without the content object the count is 0, which still suits a level with no rivals.
    const size_t points = RivalPositionContent ? RivalPositionContent->transform().Children().size() : 0;
    if (static_cast<int>(points) < rivalCount)
        problems.push_back(where + std::to_string(rivalCount) + " rivals but " + std::to_string(points) +
                           " rival spawn points");
    for (int id = 0; id < participantCount; ++id)
        if (!GetDinoInfo(id))
            problems.push_back(where + "no DinoConfigList entry for participant " + std::to_string(id));
    CheckPlanes(problems, where);
    CheckItems(problems, where);
    // insert().second is false when the id is already in the set, so ids 0, 1, 1 give one message,
    // for the second 1.
    std::set<int> seen;
    for (const LevelDinoConfig& c : DinoConfigList)
        if (!seen.insert(c.UserId).second)
            problems.push_back(where + "two DinoConfigList entries for participant " + std::to_string(c.UserId));
    return problems;
}

} // namespace zarvok
