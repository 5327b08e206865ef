#pragma once
// Items whose place is drawn once: at start one of the placements, all inactive in the scene,
// is switched on.
#include <array>
#include <span>

#include "engine/core/component.h"

namespace game {

class RandomPlace : public engine::Component {
 public:
  static constexpr std::size_t kMaxPlaces = 4;

  int number = 0;  // the placement drawn, 1-based
  std::array<engine::Ref<engine::Object>, kMaxPlaces> places;

  void start() override;
  void fields(engine::Fields& f) override;

 protected:
  // The placements' field names, one per placement.
  virtual std::span<const char* const> placeNames() const = 0;
};

class RandomKeyPlace final : public RandomPlace {
  COMPONENT_TYPE(RandomKeyPlace)
 protected:
  std::span<const char* const> placeNames() const override;
};

class RandomKofotPlace final : public RandomPlace {
  COMPONENT_TYPE(RandomKofotPlace)
 protected:
  std::span<const char* const> placeNames() const override;
};

class RandomDunkPlace final : public RandomPlace {
  COMPONENT_TYPE(RandomDunkPlace)
 protected:
  std::span<const char* const> placeNames() const override;
};

}  // namespace game
