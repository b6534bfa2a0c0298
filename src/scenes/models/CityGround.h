#pragma once
// The ground of a city: one ground plane, the streets as flat asphalt strips
// with dashed centre lines and kerbed pavements, each layer a single mesh so
// that the whole city floor costs a few draws.

#include "platform/core/GameObject.h"

#include <vector>

namespace zarvok::models {

struct Street {
    zk::Vec2 From{0.0f}; // centre line ends on the ground (x, z)
    zk::Vec2 To{0.0f};
    float Width = 8.0f;
};

struct CityGroundLayout {
    zk::Vec2 Size{200.0f, 200.0f}; // the ground's extent, centred on the root
    std::vector<Street> Streets;
    float Pavement = 1.5f; // width of the pavement each side of a street
};

// A grid of streets every `block` units (the block plus one street), inside `size`.
std::vector<Street> GridStreets(zk::Vec2 size, float block, float streetWidth);

struct CityGroundParts {
    zk::Ref<zk::GameObject> Ground, Pavements, Streets, Markings;
};

// Streets of zero length or width are skipped (logged once per call).
CityGroundParts BuildCityGround(zk::GameObject& root, const CityGroundLayout& layout);

} // namespace zarvok::models
