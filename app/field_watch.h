#pragma once
#include <ostream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/field_probe.h"

namespace app {

// Prints one JSON line per change of each watched value: {"t":game seconds,"watch":path,"value":v}.
// A target that does not exist (yet) reads as null.
class FieldWatch {
 public:
  explicit FieldWatch(std::ostream& out) : out_(out) {}
  // Checks the path against the world now, so a misspelt field fails before the run starts.
  void add(engine::World& world, engine::ProbePath path);
  void poll(engine::World& world);

 private:
  struct Watched {
    engine::ProbePath path;
    nlohmann::json last;
    bool printed;
  };
  std::ostream& out_;
  std::vector<Watched> watched_;
};

}  // namespace app
