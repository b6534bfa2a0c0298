#pragma once
// Pictures of the roster's zarvoks for the interface, drawn from their own
// models the first time each is asked for and kept for the run.
//
// ZarvokPortraitImage puts one on an Image when its object is first shown,
// so a screen that lists every zarvok pays only for the ones it shows.

#include "platform/core/Component.h"
#include "platform/ui/Sprite.h"

#include <memory>

namespace zarvok::models {

inline constexpr int PortraitSize = 256;

// The picture of roster zarvok `id` (an unknown id draws zarvok 0's look).
std::shared_ptr<zk::Sprite> ZarvokPortrait(int id);

class ZarvokPortraitImage : public zk::Component {
public:
    int Id = 0;

protected:
    void OnEnable() override;
};

} // namespace zarvok::models
