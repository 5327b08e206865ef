/*
 * Walks an object over the navigation mesh by means of a Detour path corridor, whose position is
 * the agent's spot on the surface and whose target is the path's end. Path queries,
 * setDestination() and step() first go through refresh(), which settles the agent on the current
 * mesh after a move or a tile rebuild. setDestination() nudges the corridor's end or plans afresh;
 * step() then advances the corridor, copies its position into the transform and turns the object.
 * The pose remembered after each write tells the agent's own moves from those of other code.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include <DetourPathCorridor.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_queries.h"
#include "engine/nav/navigation_system.h"

namespace engine {

namespace {

constexpr float kNudgeDistance = 1.0f;   // a destination moved less than this slides the path's end...
constexpr float kReplanInterval = 0.5f;  // ...but the whole path is planned afresh at least this often
// Sizes every corner buffer here, so a path with more bends is seen only this far ahead.
constexpr int kCornerLookahead = 16;
constexpr float kArrivalSlack = 1e-4f;

vec3 toVec3(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

// One slot more than plan() can fill, because setCorridor() requires the path to be shorter than
// the corridor's capacity.
NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) { corridor_->init(kMaxPathPolys + 1); }
// Defined here, where dtPathCorridor is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::fields(Fields& f) {
  f("speed", speed);
  f("acceleration", acceleration);
  f("angularSpeed", angularSpeed);
  f("stoppingDistance", stoppingDistance);
  f("radius", radius);
  f("height", height);
  f("baseOffset", baseOffset);
  f("isStopped", isStopped);
  f("areaMask", areaMask);
}

void NavMeshAgent::onEnable() {
  // A fresh start where the transform now is: this is how the game teleports an agent.
  placed_ = false;
  // The mesh lookup is left to the next refresh().
  placementPending_ = true;
  warnedOffMesh_ = false;
  hasDestination_ = false;
  status_ = NavPathStatus::Invalid;
  velocity_ = vec3(0.0f);
  currentSpeed_ = 0;
  system_ = world().system<NavigationSystem>();
  if (system_) system_->addAgent(this);
}

void NavMeshAgent::onDisable() {
  if (system_) system_->removeAgent(this);
  system_ = nullptr;
  placed_ = false;
  velocity_ = vec3(0.0f);
}

// Brings placement and corridor up to date and returns whether the agent stands on the mesh. Code
// that uses the corridor with the mesh must get true from here first, since system_ may be null
// and polygon references may be stale.
bool NavMeshAgent::refresh() {
  if (!system_) return false;
  system_->applyCarving();
  TiledNavMesh& mesh = system_->mesh();
  if (mesh.empty()) {
    if (placed_) placementPending_ = true;  // the mesh went away: stand by for the next one
    placed_ = false;
    return false;
  }
  const vec3 here = transform().position();
  // An exact comparison works because rememberPose() stores the position as read back from the
  // transform.
  if (here != writtenPosition_) placementPending_ = true;                    // moved by code since our last step
  if (!placed_ && mesh.version() != meshVersion_) placementPending_ = true;  // worth another try
  if (placementPending_) {
    const bool keepGoing = placed_ && hasDestination_;
    // The transform holds the object's origin, so baseOffset is taken off to get the feet.
    // placeAt() cuts the corridor down to one polygon, hence the new plan for an agent that was
    // under way.
    if (placeAt(here - vec3(0, baseOffset, 0)) && keepGoing) plan();
    return placed_;
  }
  if (!placed_) return false;
  if (mesh.version() != meshVersion_) {
    // Tiles were rebuilt (a carve): find our polygon again, then the way on.
    meshVersion_ = mesh.version();
    const vec3 pos = toVec3(corridor_->getPos());
    MeshPoint at = nearestPoint(mesh, pos, mesh.settings().queryExtents, areaFilter(areaMask));
    // Called for its failure handling: the same lookup misses again, and the agent is marked
    // unplaced, stopped and warned about.
    if (!at) return placeAt(pos);
    corridor_->reset(at.poly, &at.position.x);
    if (at.position != pos) writePosition(at.position);
    if (hasDestination_) plan();
  }
  return true;
}

// Snaps the agent to the mesh point nearest `feet`, a point on the surface rather than the
// object's origin. Any route is lost on success, so a caller that wants to keep going must call
// plan().
bool NavMeshAgent::placeAt(vec3 feet) {
  placementPending_ = false;
  TiledNavMesh& mesh = system_->mesh();
  // Recorded even when the lookup fails, so refresh() does not repeat the search until the version
  // changes.
  meshVersion_ = mesh.version();
  MeshPoint at = nearestPoint(mesh, feet, mesh.settings().queryExtents, areaFilter(areaMask));
  if (!at) {
    placed_ = false;
    velocity_ = vec3(0.0f);
    rememberPose();  // only a new move (or a new mesh) tries again
    if (!warnedOffMesh_)
      log::warning("NavMeshAgent on '", object().path(), "': no navigation mesh near (", feet.x, ", ", feet.y, ", ",
                   feet.z, "); it stands still");
    warnedOffMesh_ = true;
    return false;
  }
  warnedOffMesh_ = false;
  placed_ = true;
  corridor_->reset(at.poly, &at.position.x);
  writePosition(at.position);
  return true;
}

// Needs a placed agent and destination_ already set. The corridor's end is the route's own end,
// which need not be destination_; with no route it shrinks to the polygon underfoot.
void NavMeshAgent::plan() {
  sinceFullPlan_ = 0;
  TiledNavMesh& mesh = system_->mesh();
  const dtQueryFilter filter = areaFilter(areaMask);
  MeshPoint start{corridor_->getFirstPoly(), toVec3(corridor_->getPos())};
  MeshPoint goal = nearestPoint(mesh, destination_, mesh.settings().queryExtents, filter);
  dtPolyRef polys[kMaxPathPolys];
  PolyRoute route = findRoute(mesh, start, goal, filter, polys, kMaxPathPolys);
  status_ = route.status;
  if (route.count == 0) {
    corridor_->reset(start.poly, &start.position.x);
    return;
  }
  corridor_->setCorridor(&route.end.x, polys, route.count);
}

// On false the corridor's target may already have moved, so the caller has to follow with plan().
bool NavMeshAgent::nudgeTarget(vec3 target) {
  TiledNavMesh& mesh = system_->mesh();
  const dtQueryFilter filter = areaFilter(areaMask);
  // Snapped as a full plan would snap it, then slid to along the surface; if a wall stopped the
  // slide short, plan properly instead.
  MeshPoint goal = nearestPoint(mesh, target, mesh.settings().queryExtents, filter);
  if (!goal || !corridor_->moveTargetPosition(&goal.position.x, mesh.query(), &filter)) return false;
  const vec3 reached = toVec3(corridor_->getTarget());
  // Height is left out of the comparison; only a horizontal miss beyond a millimetre counts as
  // stopped short.
  return std::abs(reached.x - goal.position.x) <= 1e-3f && std::abs(reached.z - goal.position.z) <= 1e-3f;
}

bool NavMeshAgent::setDestination(vec3 target) {
  if (!refresh()) return false;
  if (hasDestination_ && target == destination_) return status_ != NavPathStatus::Invalid;
  // A target moved 0.2 m, 0.1 s after a full plan, is nudged; one moved 1.5 m, or any new one 0.5
  // s after the plan, is planned afresh.
  const bool small = hasDestination_ && status_ == NavPathStatus::Complete && sinceFullPlan_ < kReplanInterval &&
                     glm::distance(target, destination_) <= kNudgeDistance;
  destination_ = target;
  hasDestination_ = true;
  if (small && nudgeTarget(target)) return true;
  plan();
  return status_ != NavPathStatus::Invalid;
}

bool NavMeshAgent::warp(vec3 position) {
  transform().setPosition(position);
  // Without this, the next refresh() would take the warp for a move by other code and place the
  // agent again.
  rememberPose();
  hasDestination_ = false;
  status_ = NavPathStatus::Invalid;
  velocity_ = vec3(0.0f);
  currentSpeed_ = 0;
  if (!system_ || system_->mesh().empty()) {
    // The transform already holds the new position; refresh() snaps it once there is a mesh.
    placementPending_ = true;
    return false;
  }
  system_->applyCarving();
  return placeAt(position - vec3(0, baseOffset, 0));
}

void NavMeshAgent::resetPath() {
  hasDestination_ = false;
  status_ = NavPathStatus::Invalid;
  velocity_ = vec3(0.0f);
  currentSpeed_ = 0;
  // Keeps the agent on its polygon but drops the rest of the route, so the corridor's target is
  // its own position.
  if (placed_) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
}

bool NavMeshAgent::isOnNavMesh() { return refresh(); }

bool NavMeshAgent::hasPath() { return refresh() && hasDestination_ && status_ != NavPathStatus::Invalid; }

NavPathStatus NavMeshAgent::pathStatus() { return refresh() && hasDestination_ ? status_ : NavPathStatus::Invalid; }

// `out` needs room for three floats per corner, up to `max` corners. reachesEnd is false when the
// path goes on beyond the last corner returned.
int NavMeshAgent::corners(float* out, int max, bool* reachesEnd) {
  const dtQueryFilter filter = areaFilter(areaMask);
  unsigned char flags[kCornerLookahead];
  dtPolyRef polys[kCornerLookahead];
  int n = corridor_->findCorners(out, flags, polys, std::min(max, kCornerLookahead), system_->mesh().query(), &filter);
  *reachesEnd = n == 0 || (flags[n - 1] & DT_STRAIGHTPATH_END);
  return n;
}

float NavMeshAgent::pathLength(const float* pts, int n, bool reachesEnd) const {
  vec3 at = toVec3(corridor_->getPos());
  float total = 0;
  for (int i = 0; i < n; ++i) {
    total += glm::distance(at, toVec3(pts + i * 3));
    at = toVec3(pts + i * 3);
  }
  // Beyond the last known corner the rest counts as a straight line, so a long winding path can
  // measure shorter than it is.
  if (!reachesEnd) total += glm::distance(at, toVec3(corridor_->getTarget()));
  return total;
}

float NavMeshAgent::remainingDistance() {
  // Zero also means no path, so arrival cannot be told from this value alone; hasPath() tells them
  // apart.
  if (!hasPath()) return 0;
  float pts[kCornerLookahead * 3];
  bool reachesEnd = false;
  int n = corners(pts, kCornerLookahead, &reachesEnd);
  return pathLength(pts, n, reachesEnd);
}

void NavMeshAgent::step(float dt) {
  velocity_ = vec3(0.0f);
  // A pose written since our last update (a facing rule, say) stands for this update.
  const bool poseWrittenByCode = transform().worldVersion() != poseVersion_;
  // The pose check above has to come first: refresh() may place the agent and update poseVersion_,
  // which would hide a rotation written by code.
  if (!refresh()) {
    currentSpeed_ = 0;
    poseVersion_ = transform().worldVersion();
    return;
  }
  sinceFullPlan_ += dt;
  // Taken after refresh(), so a snap onto the mesh does not show up as velocity.
  const vec3 before = toVec3(corridor_->getPos());
  blockedToward_ = vec3(0.0f);
  moveAlongPath(dt);
  // Measured from the distance really covered, so a slide along a wall gives the true velocity,
  // not the wanted one.
  if (dt > 0) velocity_ = (toVec3(corridor_->getPos()) - before) / dt;
  if (!poseWrittenByCode) turnTowards(velocity_ != vec3(0.0f) ? velocity_ : blockedToward_, dt);
  poseVersion_ = transform().worldVersion();
}

void NavMeshAgent::moveAlongPath(float dt) {
  // The negated comparisons also stop the agent when speed or dt is NaN.
  if (!hasDestination_ || status_ == NavPathStatus::Invalid || isStopped || !(speed > 0) || !(dt > 0)) {
    currentSpeed_ = 0;
    return;
  }
  float pts[kCornerLookahead * 3];
  bool reachesEnd = false;
  const int n = corners(pts, kCornerLookahead, &reachesEnd);
  const vec3 pos = toVec3(corridor_->getPos());
  const float remaining = pathLength(pts, n, reachesEnd);
  if (remaining <= stoppingDistance + kArrivalSlack) {
    currentSpeed_ = 0;
    return;
  }
  // With acceleration 8 and a 0.02 s step, speed grows by 0.16 m/s per step and reaches 3.5 on the
  // 22nd.
  currentSpeed_ = acceleration > 0 ? std::min(speed, currentSpeed_ + acceleration * dt) : speed;
  // No braking: full speed until the step that ends exactly at the stopping distance.
  float left = std::min(currentSpeed_ * dt, remaining - stoppingDistance);
  vec3 waypoints[kCornerLookahead];
  int count = 0;
  vec3 at = pos;
  // Spends the step's distance corner by corner: with 0.5 m to go and a corner 0.3 m away, it
  // takes the corner and then 0.2 m towards the next. `at` ends as the landing point.
  for (int i = 0; i < n && left > 0; ++i) {
    const vec3 corner = toVec3(pts + i * 3);
    const float d = glm::distance(at, corner);
    if (d <= left) {
      at = corner;
      left -= d;
    } else {
      // d is greater than left here, and left is positive, so the division never meets zero.
      at += (corner - at) * (left / d);
      left = 0;
    }
    waypoints[count++] = at;
  }
  // Tested before the corridor moves, so a refused step leaves the agent where it was.
  const NavMeshObstacle* holding = count > 0 ? blockedAt(at) : nullptr;
  if (count == 0 || holding) {
    // Held by an obstacle it may not enter: it stands, but turns to face it, as a walker stopped
    // at a shut door faces the door (code that looks where it faces then sees what holds it).
    if (holding) blockedToward_ = holding->transform().transformPoint(holding->center) - pos;
    currentSpeed_ = 0;
    return;
  }
  const dtQueryFilter filter = areaFilter(areaMask);
  // One move per waypoint, because movePosition() slides straight towards its target; a single
  // move to the last one could catch on the wall inside a bend.
  for (int i = 0; i < count; ++i) corridor_->movePosition(&waypoints[i].x, system_->mesh().query(), &filter);
  // The corridor's position is written, not the waypoint, since the mesh may have held the move
  // short.
  writePosition(toVec3(corridor_->getPos()));
}

const NavMeshObstacle* NavMeshAgent::blockedAt(vec3 feet) const {
  const vec3 now = toVec3(corridor_->getPos());
  for (const NavMeshObstacle* o : system_->obstacles()) {
    // Carving obstacles are left to the mesh itself, and an agent is not blocked by an obstacle on
    // its own object.
    if (o->carving || &o->object() == &object()) continue;
    // Only entering counts: an agent the obstacle appeared on may walk out of it.
    if (o->overlaps(feet, radius, height) && !o->overlaps(now, radius, height)) return o;
  }
  return nullptr;
}

void NavMeshAgent::turnTowards(vec3 direction, float dt) {
  // A direction with no horizontal part gives no heading, so the present rotation stays.
  if (!(angularSpeed > 0) || direction.x * direction.x + direction.z * direction.z < 1e-12f) return;
  const vec3 forward = transform().forward();
  // Heading is measured from +z towards +x: facing +z is 0 degrees, +x is 90.
  const float current = glm::degrees(std::atan2(forward.x, forward.z));
  const float wanted = glm::degrees(std::atan2(direction.x, direction.z));
  const float maxTurn = angularSpeed * dt;
  // At 120 degrees per second and a 0.02 s step, a 90 degree turn advances by 2.4 degrees.
  const float turn = std::clamp(wrapAngle(wanted - current), -maxTurn, maxTurn);
  // Built from the heading alone, so any tilt the object had is dropped.
  transform().setRotation(angleAxis(current + turn, kUp));
}

void NavMeshAgent::writePosition(vec3 surface) {
  transform().setPosition(surface + vec3(0, baseOffset, 0));
  rememberPose();
}

// Must follow every position the agent writes, or refresh() takes it for a move by other code and
// step() for a pose to leave alone.
void NavMeshAgent::rememberPose() {
  writtenPosition_ = transform().position();
  poseVersion_ = transform().worldVersion();
}

}  // namespace engine
