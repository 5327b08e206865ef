#include "engine/ui/icon_shapes.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Glyphs are drawn in a unit box: (0, 0) the disc's centre, ±1 its radius, y down as on screen.
struct Pen {
  ImDrawList& dl;
  ImVec2 centre;
  float radius;
  ImU32 ink;

  ImVec2 at(float x, float y) const { return {centre.x + x * radius, centre.y + y * radius}; }
  float width(float w) const { return std::max(1.5f, w * radius); }

  void bar(float x0, float y0, float x1, float y1, float round) const {
    dl.AddRectFilled(at(x0, y0), at(x1, y1), ink, round * radius);
  }
  void line(float x0, float y0, float x1, float y1, float w) const {
    dl.AddLine(at(x0, y0), at(x1, y1), ink, width(w));
  }
  void dot(float x, float y, float r) const { dl.AddCircleFilled(at(x, y), r * radius, ink, 24); }
  void triangle(float x0, float y0, float x1, float y1, float x2, float y2) const {
    dl.AddTriangleFilled(at(x0, y0), at(x1, y1), at(x2, y2), ink);
  }
  // The lid line of an eye: a shallow arc from (-w, 0) to (w, 0) bulging by `sag` (down if > 0).
  void lid(float w, float sag, float thickness) const {
    constexpr int kSteps = 16;
    std::array<ImVec2, kSteps + 1> points;
    for (int i = 0; i <= kSteps; ++i) {
      const float t = -1.0f + 2.0f * float(i) / kSteps;
      points[i] = at(t * w, sag * (1.0f - t * t));
    }
    dl.AddPolyline(points.data(), kSteps + 1, ink, ImDrawFlags_None, width(thickness));
  }
};

// An open hand, palm towards the viewer: four fingers, a thumb out to the left.
void hand(const Pen& p) {
  p.bar(-0.36f, -0.08f, 0.34f, 0.52f, 0.16f);  // palm
  constexpr std::array<std::array<float, 2>, 4> fingers{
      {{-0.34f, -0.40f}, {-0.16f, -0.56f}, {0.02f, -0.52f}, {0.20f, -0.38f}}};
  for (auto [x, top] : fingers) p.bar(x, top, x + 0.14f, 0.0f, 0.07f);
  p.line(-0.30f, 0.26f, -0.58f, -0.04f, 0.16f);  // thumb, rounded at both ends
  p.dot(-0.30f, 0.26f, 0.08f);
  p.dot(-0.58f, -0.04f, 0.08f);
}

// Letting go: an arrow down onto the floor.
void drop(const Pen& p) {
  p.bar(-0.08f, -0.58f, 0.08f, 0.06f, 0.03f);
  p.triangle(-0.32f, 0.0f, 0.32f, 0.0f, 0.0f, 0.36f);
  p.bar(-0.48f, 0.46f, 0.48f, 0.58f, 0.04f);
}

// A figure down on one knee.
void crouch(const Pen& p) {
  p.dot(0.10f, -0.50f, 0.14f);                  // head
  p.line(0.04f, -0.30f, -0.12f, 0.10f, 0.16f);  // back
  p.line(-0.12f, 0.10f, 0.30f, 0.14f, 0.14f);   // thigh
  p.line(0.30f, 0.14f, 0.26f, 0.52f, 0.14f);    // shin, foot down
  p.line(-0.12f, 0.10f, -0.34f, 0.50f, 0.14f);  // the other leg, knee on the floor
  p.line(0.02f, -0.20f, 0.32f, -0.02f, 0.11f);  // arm on the knee
}

// Getting up again: a figure standing upright.
void stand(const Pen& p) {
  p.dot(0.0f, -0.52f, 0.14f);                 // head
  p.line(0.0f, -0.32f, 0.0f, 0.14f, 0.16f);   // body
  p.line(0.0f, 0.14f, -0.16f, 0.56f, 0.14f);  // legs
  p.line(0.0f, 0.14f, 0.16f, 0.56f, 0.14f);
  p.line(0.0f, -0.22f, -0.26f, 0.10f, 0.11f);  // arms hanging
  p.line(0.0f, -0.22f, 0.26f, 0.10f, 0.11f);
}

void pause(const Pen& p) {
  p.bar(-0.32f, -0.42f, -0.08f, 0.42f, 0.05f);
  p.bar(0.08f, -0.42f, 0.32f, 0.42f, 0.05f);
}

// Hiding: a shut eye, its lashes hanging.
void hide(const Pen& p) {
  p.lid(0.6f, 0.3f, 0.1f);
  for (float x : {-0.36f, 0.0f, 0.36f}) {
    const float y = 0.3f * (1.0f - (x / 0.6f) * (x / 0.6f));
    p.line(x, y, x * 1.25f, y + 0.2f, 0.08f);
  }
}

// Coming out: an open eye.
void unhide(const Pen& p) {
  p.lid(0.62f, -0.36f, 0.1f);
  p.lid(0.62f, 0.36f, 0.1f);
  p.dot(0.0f, 0.0f, 0.2f);
}

// Firing a weapon: cross hairs over a ring, a dot at the centre.
void aim(const Pen& p) {
  p.dl.AddCircle(p.centre, p.radius * 0.42f, p.ink, 32, p.width(0.1f));
  p.line(0.0f, -0.66f, 0.0f, -0.22f, 0.1f);
  p.line(0.0f, 0.22f, 0.0f, 0.66f, 0.1f);
  p.line(-0.66f, 0.0f, -0.22f, 0.0f, 0.1f);
  p.line(0.22f, 0.0f, 0.66f, 0.0f, 0.1f);
  p.dot(0.0f, 0.0f, 0.07f);
}

// Spraying: a can, its nozzle to the right, a fan of mist beyond.
void spray(const Pen& p) {
  p.bar(-0.52f, -0.22f, -0.12f, 0.58f, 0.06f);   // can
  p.bar(-0.42f, -0.40f, -0.22f, -0.22f, 0.03f);  // cap
  p.bar(-0.22f, -0.40f, -0.06f, -0.30f, 0.02f);  // nozzle
  constexpr std::array<std::array<float, 3>, 6> mist{{{0.14f, -0.56f, 0.06f},
                                                      {0.22f, -0.34f, 0.07f},
                                                      {0.18f, -0.12f, 0.06f},
                                                      {0.44f, -0.62f, 0.07f},
                                                      {0.52f, -0.34f, 0.08f},
                                                      {0.46f, -0.06f, 0.07f}}};
  for (auto [x, y, r] : mist) p.dot(x, y, r);
}

// A remote control sending: its body with two dark keys, waves going out from its top.
void remote(const Pen& p) {
  p.bar(-0.22f, -0.10f, 0.22f, 0.62f, 0.08f);
  const Pen keys{p.dl, p.centre, p.radius, IM_COL32(0, 0, 0, 150)};
  keys.dot(0.0f, 0.12f, 0.08f);
  keys.dot(0.0f, 0.38f, 0.08f);
  constexpr float kPi = 3.14159265f;
  for (float r : {0.32f, 0.52f}) {
    p.dl.PathArcTo(p.at(0.0f, -0.10f), r * p.radius, kPi * 1.2f, kPi * 1.8f, 12);
    p.dl.PathStroke(p.ink, ImDrawFlags_None, p.width(0.08f));
  }
}

// The aim ring around the centre of the view: a thin circle in the image's own colour.
void ring(const Pen& p) { p.dl.AddCircle(p.centre, p.radius * 1.1f, p.ink, 48, p.width(0.12f)); }

struct Glyph {
  std::string_view name;
  void (*draw)(const Pen&);
  bool onDisc;  // drawn light on a disc of the image's colour; else in that colour alone
};
constexpr Glyph kGlyphs[] = {
    {"hand", hand, true},   {"drop", drop, true},     {"crouch", crouch, true}, {"stand", stand, true},
    {"pause", pause, true}, {"hide", hide, true},     {"unhide", unhide, true}, {"aim", aim, true},
    {"spray", spray, true}, {"remote", remote, true}, {"ring", ring, false},
};

ImU32 scaledAlpha(ImU32 colour, float factor) {
  const auto alpha = static_cast<ImU32>(float((colour >> IM_COL32_A_SHIFT) & 0xFF) * factor);
  return (colour & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

const Glyph* glyphFor(std::string_view name) {
  for (const Glyph& g : kGlyphs)
    if (g.name == name) return &g;
  return nullptr;
}

}  // namespace

bool knownIcon(std::string_view name) { return glyphFor(name) != nullptr; }

void drawIcon(ImDrawList& dl, std::string_view name, ImVec2 min, ImVec2 max, ImU32 disc, ImU32 ink) {
  const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
  const float radius = std::min(max.x - min.x, max.y - min.y) * 0.5f;
  if (radius <= 0) return;
  const Glyph* g = glyphFor(name);
  if (g && !g->onDisc) return g->draw(Pen{dl, centre, radius * 0.78f, disc});
  dl.AddCircleFilled(centre, radius, disc, 48);
  // A faint rim so the disc reads against a dark room as well as a light wall.
  dl.AddCircle(centre, radius - 1.0f, scaledAlpha(ink, 1.0f / 3.0f), 48, std::max(1.0f, radius * 0.04f));
  if (g) g->draw(Pen{dl, centre, radius * 0.78f, ink});
}

}  // namespace engine
