/*
 * Checks how world and local poses, parent links, sibling order and change versions fit together
 * in a transform tree. The tests move a parent or change a link and then read the objects back, so
 * a stale cached value would show. Poses are compared through ExpectNear, since rotations leave
 * small float errors.
 */
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

namespace {

void ExpectNear(zk::Vec3 a, zk::Vec3 b, float eps = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
protected:
    zk::Engine engine;
    zk::Scene& scene = zk::SceneManager::Active();
};

TEST_F(TransformTest, WorldFollowsParentPoseAndScale)
{
    auto& parent = scene.CreateObject("p");
    auto& child = scene.CreateObject("c", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});
    // Scale, then turn, then shift: (0, 0, 2) doubles to (0, 0, 4), the yaw of 90 degrees turns it
    // to (4, 0, 0), and the parent at 10 makes it 14.
    ExpectNear(child.transform().Position(), {14, 0, 0});
    ExpectNear(child.transform().Forward(), {1, 0, 0});
    child.transform().SetPosition({10, 5, 0});
    // The way back: the world offset (0, 5, 0) lies along the turn axis, so just the scale of 2
    // changes it, to 2.5.
    ExpectNear(child.transform().LocalPosition(), {0, 2.5f, 0});
}

TEST_F(TransformTest, WorldPlacementUnderAParentFollowsEveryMoveOfTheParent)
{
    // Bringing points into a parent's space reuses its inverse until the
    // parent, or any ancestor, moves.
    auto& root = scene.CreateObject("root");
    auto& parent = scene.CreateObject("p", &root.transform());
    auto& child = scene.CreateObject("c", &parent.transform());
    parent.transform().SetLocalPosition({5, 0, 0});
    // The parent stays still between the two targets, so the second placement can use the inverse
    // worked out for the first.
    for (zk::Vec3 target : {zk::Vec3(1, 2, 3), zk::Vec3(-4, 0, 8)}) {
        child.transform().SetPosition(target);
        ExpectNear(child.transform().Position(), target);
    }
    parent.transform().SetEulerAngles({0, 90, 0});
    child.transform().SetPosition({1, 2, 3});
    ExpectNear(child.transform().Position(), {1, 2, 3});
    root.transform().SetLocalScale({2, 2, 2}); // an ancestor only
    child.transform().SetPosition({1, 2, 3});
    ExpectNear(child.transform().Position(), {1, 2, 3});
    // The root's scale puts the parent's local (5, 0, 0) at (10, 0, 0) in the world, so that point
    // is the parent's own origin.
    ExpectNear(parent.transform().InverseTransformPoint({10, 0, 0}), {0, 0, 0});
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalValues)
{
    auto& a = scene.CreateObject("a");
    a.transform().SetPosition({5, 0, 0});
    auto& b = scene.CreateObject("b");
    b.transform().SetPosition({1, 2, 3});
    b.transform().SetParent(&a.transform());
    ExpectNear(b.transform().Position(), {1, 2, 3});
    // The world pose is kept by default: (1, 2, 3) less the parent's (5, 0, 0) gives (-4, 2, 3).
    ExpectNear(b.transform().LocalPosition(), {-4, 2, 3});
    auto& c = scene.CreateObject("c");
    c.transform().SetLocalPosition({1, 0, 0});
    // With false the local (1, 0, 0) is kept, so the object lands at 5 + 1 = 6.
    c.transform().SetParent(&a.transform(), false);
    ExpectNear(c.transform().Position(), {6, 0, 0});
    EXPECT_EQ(scene.Roots().size(), 1u);
    c.transform().SetParent(nullptr);
    EXPECT_EQ(scene.Roots().size(), 2u);
    // A cycle is refused.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().Parent(), nullptr);
}

TEST_F(TransformTest, LookAtAndEulerRoundTrip)
{
    auto& o = scene.CreateObject("o");
    // Straight behind is the awkward case: a half turn has no single axis that follows from the
    // two directions.
    o.transform().LookAt({0, 0, -5});
    ExpectNear(o.transform().Forward(), {0, 0, -1});
    o.transform().LookAt({3, 0, 0});
    ExpectNear(o.transform().Forward(), {1, 0, 0});
    ExpectNear(o.transform().EulerAngles(), {0, 90, 0}, 1e-2f);
    o.transform().SetEulerAngles({30, 45, 10});
    ExpectNear(o.transform().EulerAngles(), {30, 45, 10}, 1e-2f);
}

TEST_F(TransformTest, SiblingOrderAndFind)
{
    auto& root = scene.CreateObject("root");
    auto& a = scene.CreateObject("a", &root.transform());
    auto& b = scene.CreateObject("b", &root.transform());
    auto& deep = scene.CreateObject("deep", &b.transform());
    EXPECT_EQ(b.transform().SiblingIndex(), 1u);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().SiblingIndex(), 1u);
    // Back to the front, which moves the other child to second place again.
    a.transform().SetSiblingIndex(0);
    EXPECT_EQ(root.transform().GetChild(0), &a.transform());
    EXPECT_EQ(root.transform().Find("b/deep"), &deep.transform());
    // Empty path parts are skipped, so a doubled or trailing slash changes nothing.
    EXPECT_EQ(root.transform().Find("b//deep/"), &deep.transform());
    EXPECT_EQ(root.transform().Find("b/none"), nullptr);
}

TEST_F(TransformTest, VersionMovesWithAncestors)
{
    auto& p = scene.CreateObject("p");
    auto& c = scene.CreateObject("c", &p.transform());
    // Read before the parent moves; the test asks for a different number, not for a larger one.
    uint32_t v = c.transform().Version();
    p.transform().SetLocalPosition({1, 0, 0});
    EXPECT_NE(c.transform().Version(), v);
}

} // namespace
