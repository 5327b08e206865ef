#pragma once
#include <memory>

namespace bench {

// The baseline of the component-loop benchmark: an interface with two virtual calls.
struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void update() = 0;
  virtual void fixedUpdate() = 0;
};

std::unique_ptr<PlainBase> makePlainTicker();

}  // namespace bench
