"""The house seen from outside at night: one facade over every floor's outer walls, a pitched roof
with gables and a chimney, the moon, trees beyond the fence and the fence's posts against the sky.
All of it is drawn only: the walls, the flat roofs and the fence keep the house shut and the
pursuer's map as they are."""
import math

import layout as L
from kit import group, visual
from trim import box_on_wall, side_of, wall_faces

FACADE_T = 0.04
CORNER = L.WALL_T / 2 + FACADE_T
FACADE_LEVELS = ("ground", "upper", "attic")


def facade_span(level):
    """Bottom and top of a level's facade: over its walls and the slab above (the ground floor's
    also over its own slab's edge)."""
    y = L.LEVELS[level]
    return (y - L.SLAB if level == "ground" else y), y + L.WALL_H[level] + L.SLAB


def lintel_top(bottom, top, name):
    """Where the facade may come down to over an opening: onto a door's frame where a lintel
    fills the opening above a person's door (see trim.frame), else the opening's top."""
    if bottom == 0 and name not in L.FULL_HEIGHT_LEAVES and name not in L.UNFRAMED:
        return L.DOOR_LEAF_H + L.FRAME_W
    return top


def facade(level):
    y0, y1 = facade_span(level)
    y = L.LEVELS[level]
    out = []
    for lv, axis, c, a0, a1, gaps in L.WALLS:
        if lv != level:
            continue
        off = L.WALL_T / 2 + FACADE_T / 2
        for s, p0, p1 in wall_faces(level, axis, c, a0, a1, gaps, False, lambda span, name: True):
            # Walls end at their centre lines: at the house's corners the facade runs on round the
            # end of the crossing wall, so no slit is left open.
            p0 -= CORNER if abs(p0 - a0) < 1e-6 else 0.0
            p1 += CORNER if abs(p1 - a1) < 1e-6 else 0.0
            out.append(box_on_wall("Facade", axis, c, p0, p1, y0, y1, FACADE_T, "facade", offset=s * off))
        # Above and below each opening that looks out.
        for g0, g1, (bottom, top), name in gaps:
            for s in (-1, 1):
                room = side_of(level, axis, c, (g0 + g1) / 2, s)
                if room is not None and room not in L.OUTDOOR_ROOMS:
                    continue
                if bottom > 0:
                    out.append(box_on_wall("Facade", axis, c, g0, g1, y0, y + bottom, FACADE_T, "facade", offset=s * off))
                out.append(box_on_wall("Facade", axis, c, g0, g1, y + lintel_top(bottom, top, name), y1, FACADE_T,
                                       "facade", offset=s * off))
    return out


def roof():
    """Two slopes meeting at a ridge along x, stepped gables under them, a chimney and a ridge cap."""
    x0, x1, z0, z1 = 0.0, 30.0, 0.0, 20.0
    base = L.LEVELS["attic"] + L.WALL_H["attic"] + L.SLAB
    slope = math.radians(L.ROOF_PITCH)
    half = L.ROOF_RIDGE_Z - z0
    rise = half * math.tan(slope)
    ov = L.ROOF_OVERHANG
    thick = 0.25
    length = (half + ov) / math.cos(slope)
    out = []
    for sign in (-1, 1):  # the front slope climbs towards +z, the back one towards -z
        eave_z = L.ROOF_RIDGE_Z - sign * (half + ov)
        eave_y = base - ov * math.tan(slope)
        mid_z, mid_y = (eave_z + L.ROOF_RIDGE_Z) / 2, (eave_y + base + rise) / 2
        # Lift the slab by half its thickness along its normal, so its underside runs eave to ridge.
        nz, ny = -sign * math.sin(slope), math.cos(slope)
        out.append(visual("RoofSlope", ((x0 + x1) / 2, mid_y + ny * thick / 2, mid_z + nz * thick / 2),
                          (x1 - x0 + 2 * ov, thick, length + 0.1), "roof_tiles", rot=(-sign * L.ROOF_PITCH, 0, 0)))
    out.append(visual("RidgeCap", ((x0 + x1) / 2, base + rise + 0.2, L.ROOF_RIDGE_Z), (x1 - x0 + 2 * ov, 0.22, 0.45),
                      "roof_tiles"))
    steps = 12
    for x in (x0, x1):
        for k in range(steps):
            h0, h1 = rise * k / steps, rise * (k + 1) / steps
            w = half * (1 - (k + 0.5) / steps)
            out.append(visual("Gable", (x, base + (h0 + h1) / 2, L.ROOF_RIDGE_Z),
                              (L.WALL_T + 2 * FACADE_T, h1 - h0 + 0.01, 2 * w), "facade"))
    # Over the living room's fireplace, tall enough to show above the ridge from the yard.
    chimney_x, chimney_z = 9.5, 8.2
    roof_y = base + (chimney_z - z0) * math.tan(slope)
    out.append(visual("Chimney", (chimney_x, roof_y + 1.5, chimney_z), (1.0, 4.5, 1.0), "brick"))
    out.append(visual("ChimneyCap", (chimney_x, roof_y + 3.82, chimney_z), (1.2, 0.15, 1.2), "dark_wood"))
    return out


# The moon: over the roof as seen from the backyard, near enough to be inside the player's 40 m
# view from anywhere in the yard, small enough to look far.
MOON = ((22.5, 20.8, 12.6), 1.6)

# Trees beyond the fence: (x, z, height, crown radius), drawn as black shapes against the sky.
TREES = [(x, z, h, r) for x, z, h, r in (
    (-14, 50, 9, 3.0), (-6, 53, 11, 3.6), (3, 50, 8, 2.6), (10, 55, 12, 3.8), (19, 51, 9, 3.0), (27, 54, 10, 3.4),
    (35, 50, 8, 2.8), (43, 53, 11, 3.6), (52, 50, 9, 3.0), (-13, 40, 10, 3.2), (-12, 30, 8, 2.6), (-14, 20, 11, 3.6),
    (-12, 9, 9, 3.0), (53, 40, 10, 3.2), (52, 30, 8, 2.6), (54, 20, 11, 3.4), (45, 8, 7, 2.4), (-12, -2, 8, 2.8),
)]


def trees():
    out = []
    for x, z, h, r in TREES:
        out.append(visual("Trunk", (x, h / 2, z), (0.5, h / 2, 0.5), "silhouette", shape="cylinder"))
        for k, (dy, sr) in enumerate(((0.0, 1.0), (r * 0.7, 0.8), (r * 1.25, 0.55))):
            out.append(visual("Crown", (x + 0.3 * (k - 1), h - r * 0.4 + dy, z), (2 * r * sr,) * 3, "silhouette",
                              shape="sphere"))
    return out


def fence_posts():
    """Posts standing above the boards every few metres, so the fence shows its line against the sky."""
    out = []
    top = L.FENCE_H
    for axis, c, a0, a1 in L.FENCES:
        n = max(1, round((a1 - a0) / 3.0))
        for i in range(n + 1):
            a = a0 + (a1 - a0) * i / n
            centre = (a, top / 2 + 0.2, c) if axis == "x" else (c, top / 2 + 0.2, a)
            out.append(visual("FencePost", centre, (0.22, top + 0.4, 0.22), "silhouette"))
    return out


def night_ground():
    """Dark ground out to the trees, under the yard's own surfaces and round the house."""
    return [visual("NightGround", ((a + c) / 2, -0.06, (b + d) / 2), (c - a, 0.04, d - b), "night_ground")
            for a, b, c, d in L.subtract((-40, -40, 80, 80), [(0, 0, 40, 20)])]


def outside():
    moon_at, moon_r = MOON
    moon = visual("Moon", moon_at, (2 * moon_r,) * 3, "moon", shape="sphere", emission=[0.85, 0.85, 0.78])
    return group("Outside", [group("Facade", [b for lv in FACADE_LEVELS for b in facade(lv)]),
                             group("PitchedRoof", roof()),
                             group("Sky", [moon]),
                             group("Trees", trees()),
                             group("FencePosts", fence_posts()),
                             group("NightGround", night_ground())])
