/*
 * Registers a viewing scene for each level name that a table can hold. Opening one finds the
 * level's row, instantiates the level template, switches off its camera rig and adds a high camera
 * and a directional light scaled to the city. The level templates and table loaders must be
 * registered before such a scene is opened.
 */
#include "scenes/game/LevelOverview.h"

#include "city/CityLayout.h"
#include "level/LevelRegistry.h"
#include "level/LevelTable.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/resources/Resources.h"
#include "scenes/game/LevelBuilder.h"

#include <algorithm>

namespace zarvok {

std::string OverviewSceneName(const std::string& levelName) { return "Overview_" + levelName; }

void RegisterLevelOverviews()
{
    // Every name a table can hold: listing the registered rows would read the tables now.
    std::vector<std::string> names = LevelSlotNames(LevelTableKind::Campaign);
    for (std::string& name : LevelSlotNames(LevelTableKind::Arena))
        names.push_back(std::move(name));
    for (const std::string& name : names) {
        zk::SceneManager::Register(OverviewSceneName(name), [name](zk::Scene& scene) {
            const LevelRow* row = LevelRegistry::Find(name);
            zk::GameObject* level = zk::Resources::Instantiate(name, scene);
            // The template can exist without a usable row, and the row is needed for the sizes
            // below, so both are checked.
            if (!row || !level)
                return;
            // The level's own camera follows a player; here one camera sees the whole city.
            if (zk::Transform* rig = level->transform().Find("CameraRig"))
                rig->gameObject().SetActive(false);
            // The longer side counts: a city of 6 by 4 blocks is framed as 6 by 6.
            const float size = std::max(row->City.BlocksX, row->City.BlocksZ) * (CityDims::BlockSize + CityDims::StreetWidth);
            zk::GameObject& eye = scene.CreateObject("OverviewCamera");
            // At a size of 200 the camera stands 190 up and 150 back and looks at z = -10.
            eye.transform().SetPosition(zk::Vec3(0.0f, size * 0.95f, -size * 0.75f));
            eye.transform().LookAt(zk::Vec3(0.0f, 0.0f, -size * 0.05f));
            auto& camera = eye.AddComponent<zk::Camera>();
            camera.FieldOfView = 50.0f;
            camera.FarClip = size * 4.0f;
            zk::GameObject& light = scene.CreateObject("Directional Light");
            light.transform().SetEulerAngles(zk::Vec3(50.0f, -30.0f, 0.0f));
            auto& sun = light.AddComponent<zk::Light>();
            sun.Intensity = row->SkyType == GameEnum::SkyType::Night ? 1.0f : 0.85f;
            sun.ShadowDistance = size * 0.7f;
        });
    }
}

} // namespace zarvok
