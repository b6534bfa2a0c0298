#pragma once
// Pictures for the interface drawn from models of our own, made once on first
// use: the deploy rocket of the loading scene.

#include "platform/ui/Sprite.h"

#include <memory>

namespace zarvok::models {

// The rocket that brings the zarvok down, nose up; its engine's flame is drawn
// live by the loading scene.
std::shared_ptr<zk::Sprite> RocketPicture();

} // namespace zarvok::models
