#pragma once
// Wires a component's references the way a scene file does: each field by the name its fields()
// lists it under, to the object at a path from the scene root ("Player/CameraShakeAnim/Main
// Camera"). A component reference takes the component of its type on that object. So a rig
// exercises the names the scenes use, and one rig reads like the scene it stands in for.
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace testing_support {

struct Link {
  std::string field;
  std::string path;
};

// Sets every link. An unknown field, a path that names no object (or more than one), or an
// object without the referenced component is a test failure naming the field; once all links
// are tried, any failure throws so the rig goes no further.
void wire(engine::Component& component, const std::vector<Link>& links);

}  // namespace testing_support
