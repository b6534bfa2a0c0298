#pragma once
// The arena's marker layer: one marker per rival, made when the match starts,
// following the rival's level and hidden once the rival is dead.

#include "framework/SingletonGame.h"

#include <cstdint>
#include <vector>

namespace zarvok {

class WayPointSlot;

class WayPointUI : public SingletonGame<WayPointUI> {
public:
    static constexpr const char* MarkerTemplate = "wp_marker";
    // How far above a rival's feet its marker points.
    static constexpr float MarkerHeight = 5.0f;

    // The parent of the markers.
    zk::Ref<zk::GameObject> Content;
    std::vector<zk::Ref<WayPointSlot>> ArrowList;

    // A marker for every rival of the room.
    void Show();
    void Add(WayPointSlot& arrow);
    // nullptr when no marker has that id.
    WayPointSlot* GetArrowById(int32_t id) const;
    void HideAll(bool status);

private:
    bool _shown = false;
};

} // namespace zarvok
