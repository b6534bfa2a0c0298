/*
 * Checks what is left of references to an object once it is destroyed: a Ref turns empty, and an
 * Event drops the listeners bound to it. Destruction is carried out by engine.Tick, so these tests
 * tick before they look. The last test needs no engine and covers changes to the listener list
 * made from inside a call.
 */
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Listener : public zk::Component {};
class Other : public zk::Component {};

TEST(HandleTest, HandleEmptiesWhenTargetIsDestroyedAndSlotReuseDoesNotRevive)
{
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    auto& a = scene.CreateObject("a");
    auto& l = a.AddComponent<Listener>();
    zk::Ref<zk::GameObject> objectRef(a);
    zk::Ref<Listener> componentRef(l);
    // A handle to a derived component converts to one of its base type and still compares equal.
    zk::Ref<zk::Component> baseRef = componentRef;
    EXPECT_EQ(componentRef.Get(), &l);
    EXPECT_TRUE(baseRef == componentRef);
    scene.Destroy(a);
    engine.Tick();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(componentRef == nullptr);
    // New objects reuse the freed slots with a new generation.
    for (int i = 0; i < 4; ++i)
        scene.CreateObject("b").AddComponent<Other>();
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(zk::Ref<zk::GameObject>() == objectRef) << "two empty handles compare equal";
}

TEST(EventTest, CallsInOrderAndDropsListenersOfDestroyedOwners)
{
    zk::Engine engine;
    auto& scene = zk::SceneManager::Active();
    auto& owner = scene.CreateObject("owner").AddComponent<Listener>();
    zk::Event<int> e;
    std::vector<int> calls;
    e.AddListener([&](int v) { calls.push_back(v); });
    // Bound to `owner`, while the listener above has no owner and so survives the destruction
    // below.
    e.AddListener(owner, [&](int v) { calls.push_back(v * 10); });
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
    scene.Destroy(owner.gameObject());
    engine.Tick();
    calls.clear();
    e.Invoke(3);
    EXPECT_EQ(calls, (std::vector<int>{3}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(EventTest, ListenersAddedOrRemovedDuringInvokeApplyNextTime)
{
    zk::Event<> e;
    int late = 0, first = 0;
    zk::ListenerId self;
    // `self` is captured by reference and gets its value when AddListener returns, ahead of the
    // first Invoke, so the callback can remove itself.
    self = e.AddListener([&] {
        ++first;
        e.AddListener([&] { ++late; });
        e.RemoveListener(self);
    });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 0);
    // The first listener is gone by now and adds no further copy, so `late` ends at exactly 1.
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(late, 1);
}

} // namespace
