#pragma once
// The widget system: widget dispatch of the frame's touches, then of the keys that press
// buttons, in beginFrame (so clicks land before any update), alpha fades in lateUpdate, and the immediate-mode pass
// around the onGUI calls. Add it after the InputSystem.
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/gui.h"
#include "engine/ui/key_presses.h"
#include "engine/ui/pointer_dispatch.h"

namespace engine {

class UiSystem final : public System, public TapTargetLocator {
 public:
  Gui& gui() { return gui_; }

  void beginFrame(World& world) override;
  void lateUpdate(World& world) override;
  void beginGui(World& world) override;
  void endGui(World& world) override;
  void sceneUnloading(World& world) override;

  // The centre of the widget at that path, when it is visible on a canvas.
  std::optional<vec2> tapPoint(World& world, std::string_view objectPath) override;
  bool takesTapAt(World& world, vec2 point) override;

 private:
  PointerDispatch dispatch_;
  KeyPresses keys_;
  Gui gui_;
};

}  // namespace engine
