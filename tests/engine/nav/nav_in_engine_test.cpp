/*
 * Checks that a fully installed world registers the navigation components and bakes its mesh when
 * told that a scene has loaded, not earlier.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

TEST(NavInEngine, AnInstalledWorldBakesWhenASceneHasLoaded) {
  testing_support::TestWorld tw;
  auto* nav = tw.world().system<NavigationSystem>();
  ASSERT_NE(nav, nullptr);
  EXPECT_TRUE(componentRegistry().has("NavMeshAgent"));
  EXPECT_TRUE(componentRegistry().has("NavMeshObstacle"));
  Object* floor = tw.create("Floor");
  // Half the 0.2 m thickness below zero, which puts the walkable top at y = 0.
  floor->transform().setPosition({0, -0.1f, 0});
  floor->addComponent<BoxCollider>()->size = {10, 0.2f, 10};
  EXPECT_FALSE(nav->hasMesh());
  tw.world().notifySceneLoaded();
  EXPECT_TRUE(nav->hasMesh());
  EXPECT_TRUE(nav->samplePosition({0, 0, 0}, 0.2f).found);
}

}  // namespace
