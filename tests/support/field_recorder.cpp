/*
 * Lends a test's own map entries out by name to whoever walks the fields, so writes land in flags,
 * counts and calls, where touched and done read them back.
 */
#include "tests/support/field_recorder.h"

#include "engine/core/fields.h"

namespace testing_support {

void FieldRecorder::fields(engine::Fields& f) {
  for (auto& [name, value] : flags) f(name.c_str(), value);
  for (auto& [name, value] : counts) f(name.c_str(), value);
  for (auto& [name, count] : calls) f.method(name.c_str(), [&count] { ++count; });
}

bool FieldRecorder::touched() const {
  for (const auto& [name, value] : flags)
    if (value) return true;
  for (const auto& [name, value] : counts)
    if (value != 0) return true;
  for (const auto& [name, count] : calls)
    if (count) return true;
  return false;
}

// Looks in counts, then calls, then flags; a name in none of them throws std::out_of_range from
// at().
bool FieldRecorder::done(const std::string& name) const {
  if (auto c = counts.find(name); c != counts.end()) return c->second != 0;
  if (auto c = calls.find(name); c != calls.end()) return c->second != 0;
  return flags.at(name);
}

}  // namespace testing_support
