/*
 * Calls the methods bound to a widget event in list order; a binding that cannot be delivered
 * costs a log line and does not stop the rest.
 */
#include "engine/ui/method_target.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

void invokeTargets(const std::vector<MethodTarget>& targets, const Component& widget, const char* event) {
  // Copy: a handler may rebuild the list it was called from.
  auto calls = targets;
  for (const MethodTarget& t : calls) {
    // Resolved right before its own call, after the earlier handlers have run.
    Object* o = t.object.get();
    if (!o) {
      log::warning(widget.typeName(), " on '", widget.object().path(), "': ", event, " target '", t.method,
                   "' has no object");
      continue;
    }
    if (!o->sendMessage(t.method))
      log::warning(widget.typeName(), " on '", widget.object().path(), "': ", event, ": nothing on '", o->path(),
                   "' has a method '", t.method, "'");
  }
}

}  // namespace engine
