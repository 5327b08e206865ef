// --map FILE.png: a top-down plan of the house, one panel per floor side by side (the panels
// come from the scene's "map" settings): floors, walls and furniture from the colliders, doors
// in orange, the navigation mesh in cyan, waypoints in red with their numbers.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <DetourNavMesh.h>
#include <nlohmann/json.hpp>

#include "app/app_options.h"
#include "app/bad_input.h"
#include "app/map_canvas.h"
#include "app/output_file.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/scene_file.h"
#include "engine/io/scene_manager.h"
#include "engine/io/settings_store.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/runtime/runtime.h"
#include "game/game_runtime.h"

namespace app {

namespace {

using engine::vec3;
using nlohmann::json;

// One pixel covers about 8.3 cm, so a 10 m wide area becomes 120 pixels.
constexpr float kPixelsPerMetre = 12.0f;
constexpr int kMargin = 16;
constexpr int kTitle = 22;

constexpr Rgba kBackground{18, 18, 22};
constexpr Rgba kPanel{30, 30, 36};
constexpr Rgba kFloor{92, 70, 50};
constexpr Rgba kGravel{84, 80, 74};
constexpr Rgba kGrass{46, 74, 40};
constexpr Rgba kWall{214, 210, 200};
constexpr Rgba kFurniture{120, 120, 128};
constexpr Rgba kDoor{245, 140, 30};
// The low alpha lets the floor and furniture already drawn show through the mesh.
constexpr Rgba kNavFill{40, 200, 230, 60};
constexpr Rgba kNavEdge{80, 230, 255, 170};
constexpr Rgba kNavSlope{240, 220, 60, 70};  // stairs: polygons climbing out of the floor's band
constexpr Rgba kWaypoint{235, 40, 40};
constexpr Rgba kLabel{255, 255, 255};

// The area is in world units and the Y range is the height band the panel shows. `left` and `top`
// stay 0 until drawMap lays the panels out, and toPixel gives canvas positions only after that.
struct Panel {
  std::string name;
  float minY, maxY;
  float x0, z0, x1, z1;
  int left = 0, top = 0;

  // Rounded up so a partial pixel at the edge keeps its place: 10.05 m is 120.6 pixels and gives
  // 121.
  int width() const { return int(std::ceil((x1 - x0) * kPixelsPerMetre)); }
  int height() const { return int(std::ceil((z1 - z0) * kPixelsPerMetre)); }
  // The front of the house (low z) at the bottom of the panel.
  Pixel2 toPixel(float x, float z) const {
    return {float(left) + (x - x0) * kPixelsPerMetre, float(top) + (z1 - z) * kPixelsPerMetre};
  }
  // Touching counts as overlap, so a slab ending exactly at the boundary passes for both storeys;
  // collectColliders then decides by its height.
  bool overlapsY(float lo, float hi) const { return hi >= minY && lo <= maxY; }
};

std::vector<Panel> panelsOf(const json& settings) {
  std::vector<Panel> panels;
  if (settings.contains("map"))
    for (auto& p : settings["map"].value("panels", json::array())) {
      auto a = p.at("area");
      // The values fill Panel in member order, so `area` reads x0, z0, x1, z1, and reordering the
      // members would silently change its meaning.
      panels.push_back({p.at("name").get<std::string>(), p.at("minY").get<float>(), p.at("maxY").get<float>(),
                        a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()});
    }
  // Without configured panels one 100 m square around the origin, 1200 pixels a side, takes in
  // nearly any height.
  if (panels.empty()) panels.push_back({"scene", -1000, 1000, -50, -50, 50, 50});
  return panels;
}

// A collider's box in its object's local space.
bool localBox(const engine::Collider& c, vec3& centre, vec3& half) {
  // `centre` is set for every kind, but `half` only when the result is true.
  centre = c.center;
  switch (c.kind()) {
    case engine::ColliderKind::Box:
      half = static_cast<const engine::BoxCollider&>(c).size * 0.5f;
      return true;
    case engine::ColliderKind::Sphere:
      half = vec3(static_cast<const engine::SphereCollider&>(c).radius);
      return true;
    case engine::ColliderKind::Capsule: {
      auto& k = static_cast<const engine::CapsuleCollider&>(c);
      half = vec3(k.radius);
      // The height includes the round caps, so the long axis never gets less than the radius:
      // radius 0.5 and height 2 give 1.0, height 0.6 gives 0.5.
      half[k.direction] = std::max(k.radius, k.height * 0.5f);
      return true;
    }
    default:
      return false;  // meshes and the player's capsule are left out
  }
}

struct Footprint {
  std::vector<vec3> corners;  // world space, all eight
  float minY, maxY;
};

// Each corner goes through the object's transform by itself, so a turned or tilted box keeps its
// true outline and height range. The extreme starting values give way to the first corner.
Footprint footprintOf(const engine::Collider& c, vec3 centre, vec3 half) {
  Footprint f{{}, 1e9f, -1e9f};
  const engine::Transform& t = c.object().transform();
  for (int i = 0; i < 8; ++i) {
    // The three low bits of `i` pick the signs: 5 is binary 101 and gives +x, -y, +z.
    vec3 local = centre + vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    vec3 w = t.transformPoint(local);
    f.corners.push_back(w);
    f.minY = std::min(f.minY, w.y);
    f.maxY = std::max(f.maxY, w.y);
  }
  return f;
}

// The outline of the footprint seen from above (a convex hull of the projected corners).
std::vector<Pixel2> outline(const Panel& p, const Footprint& f) {
  std::vector<Pixel2> pts;
  for (auto& w : f.corners) pts.push_back(p.toPixel(w.x, w.z));
  // The hull is built in two sweeps over the points in x order, with y breaking ties; both sweeps
  // rely on this sorting.
  std::sort(pts.begin(), pts.end(), [](Pixel2 a, Pixel2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  auto cross = [](Pixel2 o, Pixel2 a, Pixel2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<Pixel2> hull(pts.size() * 2);
  std::size_t k = 0;
  // First sweep: a point that makes no strict turn is dropped. This also removes duplicates, such
  // as the top and bottom corners of an upright box, which land on the same pixel position.
  for (std::size_t i = 0; i < pts.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0) --k;
    hull[k++] = pts[i];
  }
  // The way back closes the outline. `lower` is fixed before the sweep and protects the first half
  // from being popped. The footprint's eight corners keep `pts.size() - 1` from wrapping.
  for (std::size_t i = pts.size() - 1, lower = k + 1; i > 0; --i) {
    while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i - 1]) <= 0) --k;
    hull[k++] = pts[i - 1];
  }
  // The second sweep ends on the starting point again, so the last entry goes; an upright box is
  // left with four corners.
  hull.resize(k > 1 ? k - 1 : k);
  return hull;
}

bool isDoor(const engine::Object& o) { return o.getComponent<engine::NavMeshObstacle>() != nullptr; }

// Sorted by kind because drawMap paints them at different moments, and what is painted later
// covers the rest.
struct Layers {
  std::vector<std::pair<std::vector<Pixel2>, Rgba>> floors, solids, doors;
};

void collectColliders(engine::Scene& scene, const Panel& p, Layers& out) {
  for (engine::Collider* c : scene.findComponents<engine::Collider>()) {
    // Only what physically blocks or carries belongs on the plan, so triggers and disabled
    // colliders are passed over.
    if (c->isTrigger || !c->enabled() || dynamic_cast<engine::CharacterController*>(c)) continue;
    vec3 centre, half;
    if (!localBox(*c, centre, half)) continue;
    Footprint f = footprintOf(*c, centre, half);
    if (!p.overlapsY(f.minY, f.maxY)) continue;
    const engine::Object& o = c->object();
    auto shape = outline(p, f);
    float height = f.maxY - f.minY;
    bool floorLike = o.compareTag("golv") || o.compareTag("grus") || o.compareTag("Terrain");
    // Doors are tested first, so neither their tag nor their height matters. With minY at 0, a
    // floor must top out below 1.2 m, which keeps the storey above from covering the plan, and a
    // solid must start below 2 m, which drops things hung higher. What fits no case is not drawn.
    if (isDoor(o))
      out.doors.push_back({shape, kDoor});
    else if (floorLike && f.maxY < p.minY + 1.2f)
      out.floors.push_back({shape, o.compareTag("grus") ? kGravel : o.compareTag("Terrain") ? kGrass : kFloor});
    else if (!floorLike && f.minY < p.minY + 2.0f)
      out.solids.push_back({shape, height >= 1.2f ? kWall : kFurniture});
  }
}

// Returns how many polygons matched the panel's height band. Sideways nothing is tested: the
// canvas clip cuts what lies outside the area, and such a polygon still counts.
int drawNavMesh(MapCanvas& canvas, const Panel& p, const engine::NavigationSystem* nav) {
  if (!nav || !nav->hasMesh()) return 0;
  const dtNavMesh* mesh = const_cast<engine::NavigationSystem*>(nav)->mesh().navMesh();
  int drawn = 0;
  for (int t = 0; t < mesh->getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh->getTile(t);
    // Detour keeps a fixed number of tile slots, and an unused one has no header.
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      // Off-mesh connections are links between two points, with no area to fill.
      if (poly.getType() != DT_POLYTYPE_GROUND) continue;
      std::vector<Pixel2> corners;
      float y = 0;
      for (int k = 0; k < poly.vertCount; ++k) {
        // Vertices are packed as three floats, so index 5 starts at float 15.
        const float* v = &tile->verts[poly.verts[k] * 3];
        corners.push_back(p.toPixel(v[0], v[2]));
        y += v[1];
      }
      y /= float(poly.vertCount);
      // The mean height decides, so a stair polygon rising from 0 to 3 m counts as 1.5 m.
      if (y < p.minY || y > p.maxY) continue;
      // A polygon belongs to the floor it lies on; higher ones within the panel are stairs.
      canvas.fillConvex(corners, y > p.minY + 1.5f ? kNavSlope : kNavFill);
      for (std::size_t k = 0; k < corners.size(); ++k)
        canvas.line(corners[k], corners[(k + 1) % corners.size()], kNavEdge);
      ++drawn;
    }
  }
  return drawn;
}

// Needs at least one digit and nothing else after the prefix: "Nav12" passes, "Nav" and "NavMesh"
// do not.
bool isWaypoint(const std::string& name) {
  return name.size() > 3 && name.compare(0, 3, "Nav") == 0 &&
         std::all_of(name.begin() + 3, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int drawMarkers(MapCanvas& canvas, const Panel& p, engine::Scene& scene) {
  int waypoints = 0;
  for (auto& o : scene.objects()) {
    vec3 w = o->transform().position();
    // Narrower than the panel's full band, so objects placed high up in the storey get no marker.
    if (w.y < p.minY || w.y > p.minY + 1.5f) continue;
    Pixel2 at = p.toPixel(w.x, w.z);
    if (isWaypoint(o->name())) {
      canvas.dot(at, 5, kWaypoint);
      // "Nav12" is labelled "N12"; the 7 pixel offset clears the dot's radius of 5.
      canvas.text(int(at.x) + 7, int(at.y) - 5, engine::log::concat("N", o->name().substr(3)), kLabel);
      ++waypoints;
    } else if (o->name() == "PlayerSpawn" || o->name() == "MorgaParent") {
      bool player = o->name() == "PlayerSpawn";
      canvas.dot(at, 5, player ? Rgba{60, 220, 80} : Rgba{220, 60, 220});
      canvas.text(int(at.x) + 7, int(at.y) - 5, player ? "P" : "M", kLabel);
    }
  }
  return waypoints;
}

// Loads the scene, draws its plan and writes it; BadInput for a bad scene or output file.
int drawMap(const AppOptions& options) {
  checkOutputFile("--map", options.mapFile);  // before the house is built, which takes a while
  // Declared before the world, which is given a raw pointer to it, so it is destroyed after the
  // world.
  auto settings = engine::SettingsStore::openInMemory();
  engine::World world(options.seed);
  engine::EngineOptions eo;
  eo.contentDir = options.contentDir.empty() ? engine::defaultContentDir() : std::filesystem::path(options.contentDir);
  eo.settings = settings.get();
  std::string sceneName = options.scene.empty() ? "Scene" : options.scene;
  try {
    engine::installEngine(world, eo);  // reads the content folder's build list
    game::installGame(world);          // the scenes name the game's components too
    world.system<engine::SceneManager>()->loadNow(world, sceneName);
  } catch (const engine::SceneFileError& e) {
    throw BadInput(e.what());
  }

  std::vector<Panel> panels = panelsOf(world.scene().settings());
  // `width` doubles as the running left edge: panels 120 and 60 pixels wide start at 16 and 152,
  // and the canvas ends up 228 wide. The tallest panel sets the height.
  int width = kMargin, height = 0;
  for (auto& p : panels) {
    p.left = width;
    p.top = kMargin + kTitle;
    width += p.width() + kMargin;
    height = std::max(height, p.top + p.height() + kMargin);
  }
  MapCanvas canvas(width, height, kBackground);
  auto* nav = world.system<engine::NavigationSystem>();
  int polygons = 0, waypoints = 0;
  for (const Panel& p : panels) {
    // The title sits above the panel, where the previous panel's clip would cut it off.
    canvas.clearClip();
    canvas.text(p.left, kMargin, p.name, kLabel, 3);
    canvas.setClip(p.left, p.top, p.left + p.width(), p.top + p.height());
    canvas.fillRect(float(p.left), float(p.top), float(p.left + p.width()), float(p.top + p.height()), kPanel);
    Layers layers;
    collectColliders(world.scene(), p, layers);
    for (auto* list : {&layers.floors, &layers.solids})
      for (auto& [shape, colour] : *list) canvas.fillConvex(shape, colour);
    // Drawn over floors and solids but under the doors and markers, which must stay readable.
    polygons += drawNavMesh(canvas, p, nav);
    for (auto& [shape, colour] : layers.doors) {
      // A door leaf is thinner than a pixel: draw its outline as well as its area.
      canvas.fillConvex(shape, colour);
      // Two copies of the outline, half a pixel to either side on the diagonal, give a thin leaf
      // visible width.
      for (std::size_t k = 0; k < shape.size(); ++k)
        for (float d : {-0.5f, 0.5f})
          canvas.line({shape[k].x + d, shape[k].y + d},
                      {shape[(k + 1) % shape.size()].x + d, shape[(k + 1) % shape.size()].y + d}, colour);
    }
    waypoints += drawMarkers(canvas, p, world.scene());
  }
  writeOutputFile("--map", options.mapFile, canvas.png());
  std::cout << "map: " << options.mapFile << " " << width << "x" << height << ", " << panels.size() << " panels, "
            << polygons << " navigation polygons, " << waypoints << " waypoints\n";
  return kExitOk;
}

}  // namespace

int runMap(const AppOptions& options) {
  // Set before the world is built, so messages below a warning from loading the house are held
  // back.
  engine::log::setMinimumLevel(engine::log::Level::Warning);
  return exitCodeOf([&] { return drawMap(options); });
}

}  // namespace app
