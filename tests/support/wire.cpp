/*
 * Sets component fields by name from a list of links, resolving the paths through one
 * ImmediateReferences made for the component's scene, and reports each FieldError before throwing
 * once at the end.
 */
#include "tests/support/wire.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/fields.h"
#include "engine/core/scene.h"

namespace testing_support {

void wire(engine::Component& component, const std::vector<Link>& links) {
  engine::ImmediateReferences now(component.scene());
  int failures = 0;
  for (const Link& link : links) {
    try {
      engine::setField(component, link.field, link.path, now);
    } catch (const engine::FieldError& e) {
      // ADD_FAILURE is nonfatal, so the loop goes on to the remaining links.
      ++failures;
      ADD_FAILURE() << "wiring " << component.typeName() << "." << link.field << " to '" << link.path
                    << "': " << e.what();
    }
  }
  if (failures > 0)
    throw std::runtime_error(std::string(component.typeName()) + ": " + std::to_string(failures) +
                             " reference(s) could not be wired");
}

}  // namespace testing_support
