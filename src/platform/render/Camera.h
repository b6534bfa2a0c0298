#pragma once
// A perspective (or orthographic) camera at its object's transform, looking
// along +Z. The first enabled camera tagged "MainCamera" (or else the first
// enabled camera) draws the world; its view is published to MainCamera after
// every frame, headless too.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"

namespace zk {

class Camera : public Component {
public:
    float FieldOfView = 60.0f; // vertical, degrees
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the view height in world units

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    Mat4 ViewProjection(Vec2 screen) const;

    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Publishes the main camera's view once per frame, after every LateUpdate,
// so that UI placed over world points sees where the camera ended the frame.
class CameraPublisher : public SceneService {
public:
    explicit CameraPublisher(Scene&) {}
    void PostLateUpdate() override;
    // Publishes Camera::Main() for the current Screen size; false without a camera.
    static bool PublishMain();
};

} // namespace zk
