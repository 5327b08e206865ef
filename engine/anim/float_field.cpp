/*
 * Finds a component's float field by name by running a visitor over its field list, then reads or
 * writes it as JSON.
 */
#include "engine/anim/float_field.h"

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

namespace {

class FloatFieldVisitor final : public Fields {
 public:
  FloatFieldVisitor(const std::string& name, const float* toWrite) : name_(name), toWrite_(toWrite) {}
  void visitField(const char* name, FieldAccess& access) override {
    // Takes the first match only. A field with the right name but another type is passed over, so
    // callers get the same answer as for a missing one.
    if (found || name_ != name || access.typeName() != "float") return;
    found = true;
    if (toWrite_) {
      NoReferences ctx("a float field");
      access.set(json(*toWrite_), ctx);
    } else {
      value = access.get().get<float>();
    }
  }
  bool found = false;
  float value = 0;

 private:
  // Refers to the caller's string, so a visitor must not outlive the call that made it.
  const std::string& name_;
  const float* toWrite_;
};

}  // namespace

std::optional<float> readFloatField(Component& component, const std::string& field) {
  FloatFieldVisitor v(field, nullptr);
  component.fields(v);
  if (!v.found) return std::nullopt;
  return v.value;
}

bool writeFloatField(Component& component, const std::string& field, float value) {
  FloatFieldVisitor v(field, &value);
  component.fields(v);
  return v.found;
}

}  // namespace engine
