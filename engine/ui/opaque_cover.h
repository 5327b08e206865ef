#pragma once
// Whether a widget hides the whole 3D view this frame: an opaque flat-colour image (the black
// screen of a day's end or a cutscene) over the entire screen. The renderer then skips the view,
// which would not show anyway.
namespace engine {

class World;

bool opaqueCoverShown(World& world);

}  // namespace engine
