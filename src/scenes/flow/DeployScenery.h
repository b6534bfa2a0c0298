#pragma once
// What the loading scene shows around the rocket, drawn as interface shapes
// (plain quads, fans and the rounded boxes' masks, so that it all shares a
// few draw calls): the night sky with its stars and moon, the city's
// skyline on the ground, the landing pad, the engine's flame and the dust it
// raises. Each piece fills whatever rectangle the layout gives it, so the
// scene spans any screen shape. Looks only: their scatter is a fixed hash and
// their flicker follows the unscaled clock, never the game's randomness.

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace zarvok {

// The night filling the rectangle: stars (more of them high up), a few
// twinkling, the moon near the top left and a glow along the horizon,
// `Horizon` units above the bottom edge.
class NightSky final : public zk::Graphic {
public:
    float Horizon = 260.0f;
    zk::Vec4 Fill{0.03f, 0.04f, 0.08f, 1.0f};
    NightSky() { RaycastTarget = false; }
    void Populate(zk::UiMesh& mesh, zk::Vec2 size) override;
};

// Two rows of buildings standing on the ground line, `Ground` units above the
// bottom edge: far blue towers, then near dark blocks with lit windows that
// leave a gap of `Gap` units each side of the pad, `GapAt` right of the
// centre; below the line the ground with its road and lamps.
class CitySkyline final : public zk::Graphic {
public:
    float Ground = 260.0f;
    float Gap = 300.0f;
    float GapAt = 0.0f;
    CitySkyline() { RaycastTarget = false; }
    void Populate(zk::UiMesh& mesh, zk::Vec2 size) override;
};

// The landing pad, its deck `Deck` units above the rectangle's bottom, with a
// gantry tower at its right, chasing edge lights and a blinking beacon.
class LandingPad final : public zk::Graphic {
public:
    float Deck = 70.0f;
    LandingPad() { RaycastTarget = false; }
    void Populate(zk::UiMesh& mesh, zk::Vec2 size) override;
};

// The engine's flickering flame, down from the nozzle at `Nozzle` (a share of
// the rectangle's height, from its top) of the rocket it sits on.
class EnginePlume final : public zk::Graphic {
public:
    float Nozzle = 0.9f;
    float Length = 120.0f;
    EnginePlume() { RaycastTarget = false; }
    void Populate(zk::UiMesh& mesh, zk::Vec2 size) override;
};

// Dust and smoke rolling out along the pad's deck (the rectangle's bottom
// edge) as `Ship` comes down from `FromY` to `ToY` (its local y).
class LandingDust final : public zk::Graphic {
public:
    zk::Ref<zk::GameObject> Ship;
    float FromY = 0.0f;
    float ToY = 1.0f;
    LandingDust() { RaycastTarget = false; }
    void Populate(zk::UiMesh& mesh, zk::Vec2 size) override;

    // 0 while the ship is high, rising to 1 as it reaches ToY.
    float Closeness() const;
};

} // namespace zarvok
