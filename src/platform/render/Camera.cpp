/*
 * Builds view and projection matrices from a camera's transform and fields, and picks the main
 * camera from a registry that OnEnable and OnDisable keep current. Enabling a camera also asks its
 * scene for the CameraPublisher, whose PostLateUpdate hands the main camera's matrix and the
 * screen size to MainCamera.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/render/MainCamera.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

namespace zk {

Mat4 Camera::ViewMatrix() const
{
    const Transform& t = transform();
    // Scale never reaches the view: only position and rotation count.
    Mat4 world = glm::translate(Mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(world);
}

Mat4 Camera::ProjectionMatrix(float aspect) const
{
    float nearClip = glm::max(NearClip, 1e-4f);
    // Far is kept just beyond near, or the projection would divide by zero: NearClip 0.3 with
    // FarClip 0.1 gives a range of 0.3 to 0.3003.
    float farClip = glm::max(FarClip, nearClip * 1.001f);
    aspect = aspect > 0.0f ? aspect : 1.0f;
    if (Orthographic) {
        float h = glm::max(OrthographicSize, 1e-4f);
        // Left-handed, with depth from -1 to 1. Size 5 at aspect 2 shows 20 by 10 world units.
        return glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, nearClip, farClip);
    }
    float fov = glm::radians(glm::clamp(FieldOfView, 1.0f, 179.0f));
    return glm::perspectiveLH_NO(fov, aspect, nearClip, farClip);
}

Mat4 Camera::ViewProjection(Vec2 screen) const
{
    return ProjectionMatrix(screen.y > 0.0f ? screen.x / screen.y : 1.0f) * ViewMatrix();
}

Camera* Camera::Main()
{
    auto& cams = RenderRegistry::List<Camera>();
    for (Camera* c : cams)
        if (c->gameObject().CompareTag("MainCamera"))
            return c;
    return cams.empty() ? nullptr : cams.front();
}

void Camera::OnEnable()
{
    RenderRegistry::Add(this);
    gameObject().scene().Service<CameraPublisher>();
}

void Camera::OnDisable() { RenderRegistry::Remove(this); }

void CameraPublisher::PostLateUpdate() { PublishMain(); }

bool CameraPublisher::PublishMain()
{
    Camera* cam = Camera::Main();
    if (!cam)
        return false;
    MainCamera::Publish(cam->ViewProjection(Screen::Size()), Screen::Size());
    return true;
}

} // namespace zk
