#pragma once
// Position, rotation and scale of a GameObject, relative to its parent, and
// the parent/children tree with sibling order. World values are cached and
// recomputed lazily after a change of this transform or of an ancestor.

#include "platform/core/Math.h"

#include <string_view>
#include <vector>

namespace zk {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *_owner; }

    // Local values (relative to the parent).
    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalScale() const { return _localScale; }
    Vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat q);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

    // World values.
    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }
    void SetPositionAndRotation(Vec3 world, Quat rotation);

    Vec3 Forward() const { return Rotation() * zk::Forward; }
    Vec3 Right() const { return Rotation() * zk::Right; }
    Vec3 Up() const { return Rotation() * zk::Up; }
    void LookAt(Vec3 worldTarget, Vec3 worldUp = zk::Up);
    void Translate(Vec3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(Vec3 eulerDegrees) { SetLocalRotation(_localRotation * QuatFromEuler(eulerDegrees)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }

    // Tree.
    Transform* Parent() const { return _parent; }
    // worldPositionStays keeps the world pose; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return _children.size(); }
    Transform* GetChild(size_t index) const { return index < _children.size() ? _children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return _children; }
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Finds a descendant by a "/" separated path of names ("Panel/Button").
    Transform* Find(std::string_view path) const;
    Transform* Root();

    // Scene internals: unlinks from the parent without activation hooks.
    void DetachForDestroy() { DetachFromParent(); }

    // Bumped on every change of this transform's world pose (or an ancestor's).
    uint32_t Version() const { return _version; }

private:
    void MarkDirty();
    void DetachFromParent();

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition{0.0f};
    Quat _localRotation = IdentityQuat();
    Vec3 _localScale{1.0f};
    mutable Mat4 _world{1.0f};
    mutable Quat _worldRotation = IdentityQuat();
    mutable bool _dirty = true;
    // The inverse of _world, made when a point is first brought into this
    // space after _world changed: a parent rarely moves while its children
    // are placed in world coordinates every tick.
    mutable Mat4 _worldInverse{1.0f};
    mutable bool _inverseDirty = true;
    uint32_t _version = 0;
};

} // namespace zk
