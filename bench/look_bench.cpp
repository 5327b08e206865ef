// One pass of the look-at loop in the house, past the wake-up: the ray from the view, the tag
// dispatch and the hand button's feedback, without the wait between passes. Four views: the
// note on the bedroom floor (an item row, early in the table), a wall, a door (a tag in no row, so
// the whole table is compared) and the open air (nothing hit). The median of the repetitions is the
// figure; a pass must stay well under 5 us.
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/game_world.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/interaction/pick_up.h"
#include "game/player/camera_follow_example.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kOriginOverFeet = 1.43f;  // half the capsule, and a little to settle
constexpr float kEyeOverFeet = kOriginOverFeet + 0.786f;

using bench_support::House;

struct View {
  const char* name;
  engine::vec3 feet;   // the player's origin is the middle of his capsule, 1.38 above these
  const char* target;  // the object looked at, or nullptr to look along yaw and pitch
  float yaw, pitch;    // degrees; pitch up is positive
  const char* handler;
};

// Beside the foot of the bed, where the note on the floor is in clear view; the same spot facing
// the bedroom's wall (untagged, near the table's end); the bedroom door (a door's tag is in no
// row); and up into the sky from the yard.
const View kViews[] = {
    {"note", {4.6f, 3.6f, 0.9f}, "Items/Message", 0, 0, "Raymessage"},
    {"wall", {4.6f, 3.6f, 0.9f}, nullptr, 180.0f, 0.0f, "RayUntagged"},
    {"door", {8.0f, 3.6f, 5.0f}, "Doors/DoorBedroom/Door", 0, 0, "RayOther"},
    {"nothing", {20.0f, 0.0f, 38.0f}, nullptr, 0.0f, 80.0f, "OtherDo1"},
};

void BM_LookPass(benchmark::State& state) {
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  const View& view = kViews[state.range(0)];
  state.SetLabel(view.name);
  House house;
  engine::Object& player = house.at("Player");
  house.playUntilControl();  // the opening hands over control about 22 s in
  auto* pick = house.at("HandHolder").getComponent<game::PickUp>();
  auto* look = house.at("Player/CameraShakeAnim/Main Camera").getComponent<game::CameraFollowExample>();
  if (!player.activeInHierarchy() || !pick || !look) {
    state.SkipWithError("the player never got control");
    return;
  }
  float yaw = view.yaw, pitch = view.pitch;
  if (view.target) {
    const engine::vec3 eye = view.feet + engine::vec3(0, kEyeOverFeet, 0);
    const engine::vec3 to = house.at(view.target).transform().position() - eye;
    yaw = glm::degrees(std::atan2(to.x, to.z));
    pitch = glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z)));
  }
  player.transform().setPositionAndRotation(view.feet + engine::vec3(0, kOriginOverFeet, 0),
                                            engine::quatFromEuler({0, yaw, 0}));
  look->rotationx = pitch;
  house.world->runFrames(20, kFrame);
  if (pick->lastHandler() != view.handler) {
    auto p = house.at("Player/CameraShakeAnim/Main Camera/SeeRay").transform().position();
    state.SkipWithError(("the view " + std::string(view.name) + " sees " + std::string(pick->lastHandler()) + " from " +
                         std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z))
                            .c_str());
    return;
  }

  for (auto _ : state) pick->lookPass();

  if (pick->lastHandler() != view.handler) state.SkipWithError("the view changed while timing");
  state.counters["errors"] = double(house.world->errorCount());
}
BENCHMARK(BM_LookPass)->DenseRange(0, 3)->Unit(benchmark::kNanosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
