#pragma once
// A loaded level: its objective, sky, where the zarvoks start, and each
// participant's settings. One per level template, reached through Instance().

#include "framework/SingletonGame.h"
#include "level/LevelGameType.h"
#include "vocab/GameEnum.h"
#include "vocab/LevelDinoConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zarvok {

class LevelManager : public SingletonGame<LevelManager> {
public:
    // Name of the scene light a night level brightens.
    static constexpr const char* DirectionalLightName = "Directional Light";
    static constexpr float NightLightIntensity = 1.0f;
    // At night that light is the moon's: cold and dim, so the night reads as
    // night although the light's intensity rises.
    static constexpr zk::Vec4 MoonLightColor{0.3f, 0.36f, 0.6f, 1.0f};

    zk::Ref<::zarvok::LevelGameType> LevelGameType;
    GameEnum::SkyType SkyType = GameEnum::SkyType::Day;
    zk::Ref<zk::GameObject> DinoPosition;
    // Its children, in child order, are the rival spawn points.
    zk::Ref<zk::GameObject> RivalPositionContent;
    std::vector<LevelDinoConfig> DinoConfigList;

    // Seconds on a bonus level's timer; 0 leaves the timer's own value.
    int32_t BonusTime = 0;

    // Builds the participants, collects the rival spawn points, prepares the
    // citizens and the sky. Called once by the game manager after loading.
    void Load();
    // The entry for `userId`, or nullptr when the level has none.
    const LevelDinoConfig* GetDinoInfo(int userId) const;
    // The next rival spawn point, each handed out once in child order;
    // nullptr (logged) when the level has run out of them.
    zk::GameObject* GetRivalPosition();
    // Stops the level's timed attacks (the atom bombs) when it ends.
    void StopAllAction();

    const std::vector<zk::Ref<zk::GameObject>>& RivalPositionList() const { return _rivalPositionList; }
    int IndexRivalSpawn() const { return _indexRivalSpawn; }

    // What this level lacks to be played with `rivalCount` rivals and the
    // participant ids 0..participantCount-1 (and, with planes, something to
    // fly and paths to fly along; no more support items than item points):
    // one line per problem, empty when sound.
    std::vector<std::string> CheckSetup(int participantCount, int rivalCount) const;

private:
    void CheckPlanes(std::vector<std::string>& problems, const std::string& where) const;
    void CheckItems(std::vector<std::string>& problems, const std::string& where) const;

    std::vector<zk::Ref<zk::GameObject>> _rivalPositionList;
    int _indexRivalSpawn = 0;
};

} // namespace zarvok
