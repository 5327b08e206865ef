// The house's navigation mesh: from the bedroom the pursuer can walk to every waypoint, the exit
// door, the garage and the backyard, through closed doors (which stop her but do not cut paths).
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/nav/navigation_system.h"
#include "game/pursuer/morga_tuning.h"
#include "tests/support/test_world.h"

namespace {

struct Place {
  std::string label;
  engine::vec3 point;
};

class HouseNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    tw.loadScene("Scene");
    nav = tw.world().system<engine::NavigationSystem>();
    ASSERT_NE(nav, nullptr);
    ASSERT_TRUE(nav->hasMesh());
  }
  engine::vec3 at(const std::string& name) {
    for (auto& o : tw.scene().objects())
      if (o->name() == name) return o->transform().position();
    ADD_FAILURE() << "no object " << name;
    return engine::vec3(0.0f);
  }
  testing_support::TestWorld tw;
  engine::NavigationSystem* nav = nullptr;
};

TEST_F(HouseNavigation, BedroomReachesEveryPlaceSheWalks) {
  std::vector<Place> places = {
      {"inside the exit door", {15.0f, 0.0f, 1.4f}},
      {"the garage, behind the car", {33.0f, 0.0f, 12.0f}},
      {"the backyard by the coffin", {4.0f, 0.0f, 40.0f}},
      {"the yard behind the garage", {44.0f, 0.0f, 18.0f}},
      {"the cellar prison", {5.0f, -3.6f, 5.0f}},
      {"the sauna", {25.0f, -3.6f, 5.0f}},
      {"the attic", {5.0f, 7.2f, 10.0f}},
  };
  for (int i = 1; i <= 16; ++i) places.push_back({"Nav" + std::to_string(i), at("Nav" + std::to_string(i))});

  engine::vec3 bedroom = at("PlayerSpawn");
  for (const Place& p : places) {
    engine::NavPath path = nav->calculatePath(bedroom, p.point);
    EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << p.label << ": " << engine::toString(path.status);
    if (path.corners.empty()) continue;
    // The walk's length and time at her patrol pace, for comparing the house before and after a change.
    std::cout << "from the bedroom to " << p.label << ": " << path.length() << " m, "
              << path.length() / game::morga::kPatrolSpeed << " s at her patrol pace\n";
    engine::vec3 end = path.corners.back();
    EXPECT_LT(glm::distance(engine::vec2(end.x, end.z), engine::vec2(p.point.x, p.point.z)), 0.6f) << p.label;
    EXPECT_LT(std::abs(end.y - p.point.y), 0.5f) << p.label << " ends on another floor";
  }
}

TEST_F(HouseNavigation, CrawlHoleIsTooLowForHer) {
  // Either side of the living-room crawl hole: her way round goes through the doors, far longer
  // than the 1.5 m through the hole.
  engine::NavPath path = nav->calculatePath({2.6f, 0.0f, 9.0f}, {2.6f, 0.0f, 11.0f});
  ASSERT_EQ(path.status, engine::NavPathStatus::Complete);
  EXPECT_GT(path.length(), 15.0f);
}

}  // namespace
