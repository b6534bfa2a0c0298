/*
 * Builds named objects in the scene that is active at the moment of the call, which is why the
 * tests construct their Engine first. Each builder sets name, layer and position, then adds the
 * collider. ContactLog goes on an object under test and keeps the hooks in arrival order, so
 * comparing its whole list checks both order and repeats.
 */
#pragma once
// Small scenes built in code for the physics tests.

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace zk::test {

inline Scene& ActiveScene() { return SceneManager::Active(); }
inline PhysicsWorld& World() { return ActiveScene().Service<PhysicsWorld>(); }

// The size is the full edge length and the position is the centre: a box 1 high at y = -0.5 has
// its top at 0.
inline GameObject& MakeBox(const std::string& name, Vec3 position, Vec3 size, int layer = 0)
{
    GameObject& o = ActiveScene().CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(position);
    // Added last, so the collider joins an object whose layer and position are already set.
    o.AddComponent<BoxCollider>(size);
    return o;
}

// A flat ground whose top face is at y = 0.
inline GameObject& MakeGround(float extent = 100.0f)
{
    return MakeBox("Ground", Vec3(0.0f, -0.5f, 0.0f), Vec3(extent, 1.0f, extent));
}

inline GameObject& MakeSphere(const std::string& name, Vec3 position, float radius, int layer = 0,
                              bool trigger = false)
{
    GameObject& o = ActiveScene().CreateObject(name);
    o.SetLayer(layer);
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>(radius).SetTrigger(trigger);
    return o;
}

// Records the contact hooks it receives, by the other object's name.
class ContactLog : public Component {
public:
    // Names are copied in as text, so entries outlive the object they mention, but two objects of
    // one name look alike.
    std::vector<std::string> Events;
    void OnTriggerEnter(Collider& other) override { Events.push_back("enter " + other.gameObject().Name()); }
    void OnTriggerExit(Collider& other) override { Events.push_back("exit " + other.gameObject().Name()); }
    void OnCollisionEnter(Collider& other) override { Events.push_back("hit " + other.gameObject().Name()); }
    void OnCollisionExit(Collider& other) override { Events.push_back("leave " + other.gameObject().Name()); }
};

} // namespace zk::test
