/*
 * Answers whether one class derives from another from a table indexed by concrete class, then by
 * query. queryId() stores the probe for a queried class and must run before isBaseOf() asks about
 * it; isBaseOf() runs the probe once per pair and keeps the answer until the program ends.
 */
#include "engine/core/component_kind.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/core/component.h"

namespace engine::component_kind {

namespace {
enum Answer : std::int8_t { Unknown = 0, No = 1, Yes = 2 };

struct Table {
  std::vector<Probe> probes;                 // by query id; null for classes never queried
  std::vector<std::vector<Answer>> answers;  // [concrete][query]
};

Table& table() {
  static Table t;
  return t;
}
}  // namespace

ClassId queryId(ClassId id, Probe probe) {
  auto& probes = table().probes;
  if (probes.size() <= id) probes.resize(id + 1, nullptr);
  probes[id] = probe;
  return id;
}

bool isBaseOf(ClassId query, ClassId concrete, const Component& c) {
  Table& t = table();
  if (t.answers.size() <= concrete) t.answers.resize(concrete + 1);
  auto& row = t.answers[concrete];
  if (row.size() <= query) row.resize(query + 1, Unknown);
  if (row[query] == Unknown) {
    if (query >= t.probes.size() || !t.probes[query])
      throw std::logic_error("component query for a class that was never registered as one");
    // The answer depends on the class alone, so probing one instance settles it for the others.
    row[query] = t.probes[query](c) ? Yes : No;
  }
  return row[query] == Yes;
}

}  // namespace engine::component_kind
