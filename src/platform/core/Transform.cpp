/*
 * Stores each pose as local values and derives the world matrix and rotation from them on demand.
 * Setters convert world input to local, store it and call MarkDirty, which flags the whole
 * subtree; the next read goes through LocalToWorld, which brings the ancestors up to date first.
 * Code that writes the local fields directly must call MarkDirty afterwards, or this transform and
 * its descendants keep serving the old pose. Changing the parent also keeps the scene's list of
 * roots and the owner's activation in step.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace zk {

// Visits the whole subtree even where it is already dirty, so every version below rises with each
// change. A dirty transform thus never has a clean descendant, which lets LocalToWorld trust its
// own flag without checking the ancestors.
void Transform::MarkDirty()
{
    ++_version;
    _dirty = true;
    for (Transform* c : _children)
        c->MarkDirty();
}

void Transform::SetLocalPosition(Vec3 p)
{
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q)
{
    _localRotation = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s)
{
    _localScale = s;
    MarkDirty();
}

const Mat4& Transform::LocalToWorld() const
{
    if (_dirty) {
        // The inverse goes stale here rather than in MarkDirty; that is enough because
        // InverseTransformPoint calls LocalToWorld before it tests the flag.
        _inverseDirty = true;
        // Translation x rotation x scale, built in place rather than by two matrix products.
        const glm::mat3 r = glm::mat3_cast(_localRotation);
        Mat4 local(1.0f);
        local[0] = Vec4(r[0] * _localScale.x, 0.0f);
        local[1] = Vec4(r[1] * _localScale.y, 0.0f);
        local[2] = Vec4(r[2] * _localScale.z, 0.0f);
        local[3] = Vec4(_localPosition, 1.0f);
        if (_parent) {
            _world = _parent->LocalToWorld() * local;
            // Composed from quaternions instead of being extracted from _world, whose axes also
            // carry scale.
            _worldRotation = glm::normalize(_parent->Rotation() * _localRotation);
        } else {
            _world = local;
            _worldRotation = _localRotation;
        }
        _dirty = false;
    }
    return _world;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const
{
    LocalToWorld();
    return _worldRotation;
}

// Multiplies the scales axis by axis up the chain and ignores rotations, so under a rotated,
// unevenly scaled parent it only approximates the real world scale.
Vec3 Transform::LossyScale() const
{
    Vec3 s = _localScale;
    for (Transform* p = _parent; p; p = p->_parent)
        s *= p->_localScale;
    return s;
}

void Transform::SetPosition(Vec3 world)
{
    if (_parent)
        SetLocalPosition(_parent->InverseTransformPoint(world));
    else
        SetLocalPosition(world);
}

void Transform::SetRotation(Quat world)
{
    // World rotation is parent times local, so the inverse of the parent goes on the left.
    if (_parent)
        SetLocalRotation(glm::inverse(_parent->Rotation()) * world);
    else
        SetLocalRotation(world);
}

// Both at once: the children are marked changed once, not twice.
void Transform::SetPositionAndRotation(Vec3 world, Quat rotation)
{
    if (_parent) {
        _localPosition = _parent->InverseTransformPoint(world);
        _localRotation = glm::normalize(glm::inverse(_parent->Rotation()) * rotation);
    } else {
        _localPosition = world;
        _localRotation = glm::normalize(rotation);
    }
    MarkDirty();
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp)
{
    Vec3 d = worldTarget - Position();
    // With the target at this very position there is no direction to face, so the rotation stays
    // as it is.
    if (glm::length(d) < 1e-6f)
        return;
    SetRotation(LookRotation(d, worldUp));
}

Vec3 Transform::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const
{
    const Mat4& toWorld = LocalToWorld();
    if (_inverseDirty) {
        _worldInverse = glm::inverse(toWorld);
        _inverseDirty = false;
    }
    return Vec3(_worldInverse * Vec4(world, 1.0f));
}

// Neither marks the pose changed nor tells the scene about a new root; SetParent handles both.
void Transform::DetachFromParent()
{
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent)
        return;
    if (parent && (parent == this || parent->IsChildOf(*this)))
        return; // a cycle would make the tree unwalkable
    // Captured under the old parent: once _parent changes, LossyScale would walk the new chain.
    bool wasActive = _owner->ActiveInHierarchy();
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (_parent)
        DetachFromParent();
    else
        _owner->scene().RootRemoved(*_owner);
    _parent = parent;
    if (parent)
        parent->_children.push_back(this);
    else
        _owner->scene().RootAdded(*_owner);
    if (worldPositionStays) {
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // World scale 2 under a parent of scale 4 gives local 0.5. An axis on which the parent is
        // 0 cannot be divided out and takes the world scale.
        _localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                           parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                           parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z);
        _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRot) : worldRot;
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
    }
    MarkDirty();
    // Moving under an inactive parent, or out of one, changes the effective activity without any
    // call on the object itself.
    if (_owner->ActiveInHierarchy() != wasActive)
        _owner->RefreshActivation();
}

size_t Transform::SiblingIndex() const
{
    if (!_parent)
        return _owner->RootIndex();
    auto& s = _parent->_children;
    return static_cast<size_t>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(size_t index)
{
    if (!_parent) {
        _owner->SetRootIndex(index);
        return;
    }
    auto& s = _parent->_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts places after the removal: with children A, B, C, moving A to 1 gives B, A,
    // C. Larger values go to the end.
    if (index > s.size())
        index = s.size();
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), this);
}

// Half the size_t range is past any real child count yet still fits the signed offset type.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<size_t>(-1) >> 1); }

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const
{
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &ancestor)
            return true;
    return false;
}

// Empty segments are skipped, so "/Panel//Button" equals "Panel/Button" and an empty path returns
// this transform. Among siblings of the same name the first wins, with no going back to try the
// next if the rest of the path fails under it.
Transform* Transform::Find(std::string_view path) const
{
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (segment.empty())
            continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->_children) {
            if (c->_owner->Name() == segment) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

Transform* Transform::Root()
{
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

} // namespace zk
