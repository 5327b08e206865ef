#pragma once
// Stands in for a component another subsystem will build, under the type name the game writes
// by: it lists the flags, counts and operations it is given and remembers what was written, so
// a test reads what the game wrote there and what it left alone.
#include <map>
#include <string>

#include "engine/core/component.h"

namespace testing_support {

class FieldRecorder : public engine::Component {
 public:
  std::map<std::string, bool> flags;
  std::map<std::string, float> counts;
  std::map<std::string, int> calls;

  void fields(engine::Fields& f) override;
  // Whether anything has been written or called.
  bool touched() const;
  // A flag set, a count above 0 or an operation called, by its name.
  bool done(const std::string& name) const;
};

// The recorder under the type name `Name` ("CheckExitDoor").
template <const char* Name>
class RecorderNamed final : public FieldRecorder {
 public:
  static constexpr const char* kTypeName = Name;
  const char* typeName() const override { return kTypeName; }
};

}  // namespace testing_support
