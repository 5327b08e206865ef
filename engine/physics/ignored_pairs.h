#pragma once
// Collider pairs told to ignore each other, by collider serial.
#include <cstdint>
#include <set>
#include <utility>

namespace engine::detail {

class IgnoredPairs {
 public:
  // True when the set changed.
  bool set(std::uint64_t a, std::uint64_t b, bool ignore);
  bool contains(std::uint64_t a, std::uint64_t b) const { return !pairs_.empty() && pairs_.count(key(a, b)) != 0; }
  bool empty() const { return pairs_.empty(); }
  // Drops every pair with this collider (it is being destroyed).
  void forget(std::uint64_t serial);

 private:
  static std::pair<std::uint64_t, std::uint64_t> key(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
  }
  std::set<std::pair<std::uint64_t, std::uint64_t>> pairs_;
};

}  // namespace engine::detail
