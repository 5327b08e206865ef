#pragma once
// The player's capsule: moved only by move(), which slides along walls, climbs steps up to
// stepOffset and will not walk up slopes steeper than slopeLimit. The capsule stands upright
// whatever the object's rotation; height and radius scale with the object. It is itself the
// player's collider: triggers and casts see it like any other.
#include <cstdint>

#include "engine/physics/collider.h"

namespace engine {

class CharacterController;
class Rigidbody;

// Where the last move touched something.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint8_t(a) | std::uint8_t(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint8_t(a) & std::uint8_t(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool has(CollisionFlags set, CollisionFlags flag) { return (set & flag) != CollisionFlags::None; }

// Told to the components on the controller's object, once per collider touched by a move.
struct ControllerHit {
  CharacterController* controller = nullptr;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body the collider belongs to, if any
  vec3 point{0.0f};
  vec3 normal{0.0f};         // out of the surface that was touched
  vec3 moveDirection{0.0f};  // of the part of the move that touched: sideways, up or down
  float moveLength = 0.0f;   // how far that part had gone when it touched
};

class CharacterController final : public Collider {
  COMPONENT_TYPE(CharacterController)
 public:
  float height = 2.0f;  // includes both caps
  float radius = 0.5f;
  float stepOffset = 0.3f;
  float slopeLimit = 45.0f;  // degrees
  float skinWidth = 0.08f;   // gap kept between the capsule and what it touches
  float minMoveDistance = 0.0f;

  void fields(Fields& f) override;
  ColliderKind kind() const override { return ColliderKind::Controller; }

  // Moves by `delta` (world units) as far as the world allows; also calls onControllerHit.
  CollisionFlags move(vec3 delta);
  bool isGrounded() const { return has(flags_, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return flags_; }
  // The distance covered by the last move over the time it stood for.
  vec3 velocity() const { return velocity_; }

 private:
  friend class PhysicsWorld;
  CollisionFlags flags_ = CollisionFlags::None;
  vec3 velocity_{0.0f};
};

}  // namespace engine
