#pragma once
// The things that make a noise when they hit the floor: furniture, paintings, candlesticks,
// planks, boxes, plates, arrows, the items the player drops. One behaviour; the members differ
// only by the row of kNoiseSourceMembers that says what they guard, which flags they clear, when
// their sound plays, what an old marker alone makes of the noise and how the thing settles.
#include <span>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "game/pursuer/noise_marker.h"

namespace engine {
class Collider;
class ComponentRegistry;
}  // namespace engine

namespace game {

// When the impact sound plays.
enum class NoiseSound {
  BeforeMarker,   // on contact, before the marker step
  WithNewMarker,  // right after a new marker is made; none when the noise made no marker
  None,
};

struct NoiseSourceMember {
  const char* name;  // the registered type name
  bool alsoGravel;   // "grus" counts as floor too
  bool guarded;      // touchGround: one noise in its life
  bool clearsResetSafeTimer;
  NoiseSound sound;
  bool clipList;  // ObjectLjud is a list; one clip is picked per noise
  noise::OnlyOld onlyOld;
  // What follows the marker, in this order (a negative time: the step is not there).
  bool ownColliderOff;
  bool freezeOwnBody;
  bool startHaveMakedSound;  // 2 s later haveMakedSound; from then the player walks through it
  float settleAfter;         // then ParentObject: colliders off, frozen, name + "(Clone)" once
  float destroyParentAfter;  // counted from the settle, or from the start when there is none
  float destroySelfAfter;
  // Contacts other than the floor.
  bool ignorePlayerAlways;      // the player never collides with it once he touched the volume
  bool ignorePlayerAfterSound;  // ... once haveMakedSound is set
  bool resetFloor;              // "resetfloor" moves ParentObject to the ObjectResetPoint
};

std::span<const NoiseSourceMember> noiseSourceMembers();
const NoiseSourceMember* noiseSourceMember(std::string_view name);

class NoiseSource final : public engine::Component {
 public:
  static constexpr const char* kTypeName = "NoiseSource";  // the family; members register their own names
  static constexpr const char* kFloorTag = "golv";
  static constexpr const char* kGravelTag = "grus";
  static constexpr const char* kResetFloorTag = "resetfloor";
  static constexpr const char* kPursuerName = "MorgaParent";
  static constexpr const char* kResetPointName = "ObjectResetPoint";
  static constexpr float kHaveMakedSoundDelay = 2.0f;

  explicit NoiseSource(const NoiseSourceMember& member) : member_(member) {}
  const char* typeName() const override { return member_.name; }
  const NoiseSourceMember& member() const { return member_; }

  engine::Ref<engine::Object> Morga;  // found by name when it starts, as her other finders do
  engine::Template spawnObject;       // the marker template
  engine::Ref<engine::Object> ParentObject;
  engine::SoundName ObjectLjud;
  std::vector<engine::SoundName> ObjectLjudList;  // listed as ObjectLjud by members with clipList
  bool touchGround = false;
  bool haveMakedSound = false;
  bool notMore = false;
  engine::Ref<engine::Object> objectResetPos;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;
  void fields(engine::Fields& f) override;

  engine::Sequence fallOnFloor();
  engine::Sequence HaveMakedSound();
  void nameIt();

 private:
  bool isFloor(const engine::Object& other) const;
  void playSound();
  void settle();
  void ignorePlayer(engine::Collider& player);

  const NoiseSourceMember& member_;
};

void registerNoiseSources(engine::ComponentRegistry& registry);

}  // namespace game
