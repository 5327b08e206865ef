#pragma once
#include <vector>

#include "engine/core/component.h"

namespace game {

// Hides one set of objects and shows another; a scene button calls it.
class OpenorClose final : public engine::Component {
  COMPONENT_TYPE(OpenorClose)

 public:
  std::vector<engine::Ref<engine::Object>> CloseObjs, OpenObjs;

  void OpenOrClose();
  void fields(engine::Fields& f) override;
};

}  // namespace game
