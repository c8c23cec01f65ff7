/*
 * Walks an agent over a flat surface with one round obstacle, frame by frame at 60 a second. The
 * surface makes the walkable ground, NavMesh answers queries about it, and the agent moves the
 * pet's object along a path. Distances have tolerances because the mesh only approximates the
 * round rock and the ground's edge.
 */
#include <gtest/gtest.h>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/scene/Runtime.h"

namespace wyldra {
namespace {

/// Ground of 20 by 20 around (0, -1, 10), with a rock in the middle.
class NavigationTest : public testing::Test {
 protected:
  static constexpr Vec3 kRock{0, -1, 10};

  NavigationTest() {
    surface.Object().localPosition = kRock;
    surface.size = {20, 20};
    surface.obstacles = {{.radius = 2}};
    pet.localPosition = {0, 0, 4};
    agent.speed = 2;
  }
  void Run(int frames) {
    for (; frames > 0; --frames) {
      runtime.Frame(1.f / 60);
      // Checked after each frame, so a path that cuts through the rock fails even if it ends in
      // the right place.
      ASSERT_GT(Distance(pet.Position(), kRock), 2);
    }
  }

  Runtime runtime;
  NavMeshSurface& surface = GameObject::Create("ground").Add<NavMeshSurface>();
  GameObject& pet = GameObject::Create("pet");
  NavMeshAgent& agent = pet.Add<NavMeshAgent>();
};

TEST_F(NavigationTest, SamplingFindsOnlyWalkableGroundWithinReach) {
  EXPECT_NEAR(Distance(NavMesh::SamplePosition({5, -0.1f, 5}, 1).value(), {5, -1, 5}), 0, 1e-4);
  // The ground ends at x = 10, but the walkable part stops short of it, at about 9.4.
  EXPECT_NEAR(NavMesh::SamplePosition({10, -1, 5}, 1).value().x, 9.4, 0.2);
  // The first point is 1.1 above the ground, the second 2 beyond its edge, and the third is the
  // centre of the rock, whose radius is 2; a reach of 1 is too little for each.
  for (const Vec3 point : {Vec3(5, 0.1f, 5), Vec3(12, -1, 5), kRock}) {
    EXPECT_FALSE(NavMesh::SamplePosition(point, 1));
  }
  surface.Object().SetActive(false);
  EXPECT_FALSE(NavMesh::SamplePosition({5, -1, 5}, 1));
  EXPECT_FALSE(agent.SetDestination({5, -1, 5}));
}

TEST_F(NavigationTest, AnAgentWalksAroundAnObstacleAtItsSpeedFacingItsWay) {
  Run(1);
  // The pet was placed at height 0; one frame sets it down on the ground, even without a
  // destination.
  EXPECT_EQ(pet.Position().y, -1);
  EXPECT_EQ(agent.RemainingDistance(), 0);
  // Turns the pet away from its goal, so that facing forward later proves that the agent turned
  // it.
  pet.localRotation = Euler(0, 180, 0);

  ASSERT_TRUE(agent.SetDestination({0, -1, 16}));
  const float length = agent.RemainingDistance();
  // The straight line from z = 4 to z = 16 is 12 long; the rest is the way around the rock.
  EXPECT_NEAR(length, 13.2, 0.6);
  Run(60);
  EXPECT_NEAR(agent.RemainingDistance(), length - 2, 0.01);
  EXPECT_GT(pet.Forward().z, 0.8);
  Run(400);
  EXPECT_NEAR(Distance(pet.Position(), {0, -1, 16}), 0, 1e-3);
  EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, AnAgentGoesOnAfterATeleportHaltsShortAndStandsWhenDisabled) {
  agent.stoppingDistance = 1;
  agent.SetDestination({6, -1, 4});
  Run(30);
  // The path led to z = 4 from the other side. From z = 9 the agent must find its way anew, and it
  // halts 1 short of the goal, at z = 5.
  pet.SetPosition({6, 0, 9});
  Run(200);
  EXPECT_NEAR(Distance(pet.Position(), {6, -1, 5}), 0, 0.05);

  agent.SetDestination({-6, -1, 4});
  agent.SetEnabled(false);
  EXPECT_FALSE(agent.SetDestination({-6, -1, 4}));
  agent.SetEnabled(true);
  // Enabling the agent again does not bring back the destination it had before.
  Run(30);
  EXPECT_NEAR(Distance(pet.Position(), {6, -1, 5}), 0, 0.05);
}

}  // namespace
}  // namespace wyldra
