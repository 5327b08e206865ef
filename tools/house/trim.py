"""What dresses the walls of the rooms: door and window frames, lintels, skirting, painted ceilings
and the drawn windows. All of it is drawn only (no colliders), so the walls, the navigation and
every opening stay as the layout makes them."""
import layout as L
from kit import group, visual

# The painted inside of each level's walls; the facade outside is one material for the whole house.
INNER = {"ground": "wall", "upper": "wall_upper", "attic": "wall_attic", "cellar": "wall_cellar"}
TRIM = {"ground": "trim", "upper": "trim_light", "attic": "trim", "cellar": "dark_wood"}
ABOVE = {"cellar": "ground", "ground": "upper", "upper": "attic", "attic": None}


def along(axis, c, a, y, length, height, depth):
    """Centre and size of a box lying along a wall of `axis` at coordinate c."""
    if axis == "x":
        return (a, y, c), (length, height, depth)
    return (c, y, a), (depth, height, length)


def box_on_wall(name, axis, c, a0, a1, y0, y1, depth, col, offset=0.0, emission=None):
    centre, size = along(axis, c + offset, (a0 + a1) / 2, (y0 + y1) / 2, a1 - a0, y1 - y0, depth)
    return visual(name, centre, size, col, emission=emission)


def openings():
    """Every opening of every wall: (level, axis, c, from, to, bottom, top, name)."""
    for level, axis, c, _, _, gaps in L.WALLS:
        for g0, g1, (bottom, top), name in gaps:
            yield level, axis, c, g0, g1, bottom, top, name


def frame(level, axis, c, g0, g1, bottom, top, name):
    """Casings round an opening, standing proud of both faces, and a lintel down to a person's door."""
    y = L.LEVELS[level]
    col = TRIM[level]
    depth = L.WALL_T + 2 * L.FRAME_PROUD
    is_door = bottom == 0
    head = L.DOOR_LEAF_H if is_door and name not in L.FULL_HEIGHT_LEAVES else top
    w = L.FRAME_W
    out = [box_on_wall("Casing", axis, c, g0 - w, g0, y + bottom, y + head + w, depth, col),
           box_on_wall("Casing", axis, c, g1, g1 + w, y + bottom, y + head + w, depth, col),
           box_on_wall("Casing", axis, c, g0 - w, g1 + w, y + head, y + head + w, depth, col)]
    if head < top:
        out.append(box_on_wall("Lintel", axis, c, g0, g1, y + head + w, y + top, L.WALL_T, INNER[level]))
    if not is_door:
        out.append(box_on_wall("Sill", axis, c, g0 - w, g1 + w, y + bottom - 0.06, y + bottom, depth + 0.1, col))
    return out


def frames(level):
    return [b for o in openings() if o[0] == level and o[7] not in L.UNFRAMED for b in frame(*o)]


def side_of(level, axis, c, a, s):
    """The room on side s (+1 or -1) of a wall at a point along it, or None outside."""
    off = c + s * 0.3
    return L.room_at(level, a, off) if axis == "x" else L.room_at(level, off, a)


def wall_faces(level, axis, c, a0, a1, gaps, indoor, gap_filter):
    """The stretches of each face of one wall with a room (indoor=True) or the outside behind them,
    between the openings gap_filter picks: (side, from, to)."""
    cuts = {a0, a1}
    for r in L.ROOMS:
        if r[1] == level:
            for edge in ((r[2], r[4]) if axis == "x" else (r[3], r[5])):
                if a0 < edge < a1:
                    cuts.add(edge)
    for g0, g1, span, name in gaps:
        if gap_filter(span, name):
            cuts.update((g0, g1))
    cuts = sorted(cuts)
    out = []
    for s in (-1, 1):
        for p0, p1 in zip(cuts, cuts[1:]):
            mid = (p0 + p1) / 2
            if any(g0 <= mid <= g1 and gap_filter(span, name) for g0, g1, span, name in gaps):
                continue
            room = side_of(level, axis, c, mid, s)
            inside = room is not None and room not in L.OUTDOOR_ROOMS
            if inside == indoor:
                if out and out[-1][0] == s and abs(out[-1][2] - p0) < 1e-6:
                    out[-1] = (s, out[-1][1], p1)
                else:
                    out.append((s, p0, p1))
    return out


def skirting(level):
    y = L.LEVELS[level]
    out = []
    for lv, axis, c, a0, a1, gaps in L.WALLS:
        if lv != level:
            continue
        for s, p0, p1 in wall_faces(level, axis, c, a0, a1, gaps, True, lambda span, name: span[0] == 0):
            out.append(box_on_wall("Skirting", axis, c, p0, p1, y, y + L.SKIRTING_H, 0.03, TRIM[level],
                                   offset=s * (L.WALL_T / 2 + 0.015)))
    return out


def ceilings(level):
    """A painted ceiling under the slab above each indoor room, open over the stair holes."""
    above = ABOVE[level]
    top = L.LEVELS[level] + L.WALL_H[level] - L.CEILING_DROP
    holes = [h[1:] for h in L.FLOOR_HOLES if h[0] == above]
    out = []
    for name, lv, x0, z0, x1, z1, _ in L.ROOMS:
        if lv != level or name in L.OUTDOOR_ROOMS:
            continue
        for a, b, cc, d in L.subtract((x0, z0, x1, z1), holes):
            out.append(visual("Ceiling", ((a + cc) / 2, top, (b + d) / 2), (cc - a, 0.02, d - b), "ceiling"))
    return out


def window_boxes(level, axis, c, at, width, s, glass, curtains):
    """A drawn window on one face (s) of a wall: pane, casing, sill; curtains on an inside face."""
    y = L.LEVELS[level]
    y0, y1 = y + L.WINDOW_SILL, y + L.WINDOW_HEAD
    face = s * (L.WALL_T / 2)
    a0, a1 = at - width / 2, at + width / 2
    w = L.FRAME_W
    col = "trim_light" if level == "upper" else "trim"
    # Lit panes glow; night panes keep a faint blue, the sky they would show.
    glow = [0.75, 0.50, 0.22] if glass == "lit_glass" else [0.02, 0.03, 0.06]
    # A surround in the trim colour, the pane set in it, a cross of glazing bars and a sill.
    out = [box_on_wall("WindowSurround", axis, c, a0 - w, a1 + w, y0, y1 + w, 0.04, col, offset=face + s * 0.02),
           box_on_wall("Pane", axis, c, a0, a1, y0 + 0.04, y1 - 0.04, 0.02, glass, offset=face + s * 0.045, emission=glow),
           box_on_wall("Mullion", axis, c, at - 0.03, at + 0.03, y0, y1, 0.03, col, offset=face + s * 0.06),
           box_on_wall("Mullion", axis, c, a0, a1, (y0 + y1) / 2 - 0.03, (y0 + y1) / 2 + 0.03, 0.03, col,
                       offset=face + s * 0.06),
           box_on_wall("WindowSill", axis, c, a0 - w - 0.05, a1 + w + 0.05, y0 - 0.07, y0, 0.14, col,
                       offset=face + s * 0.07)]
    if curtains:
        # Hung from a rail above the window, gathered either side of it; they stop short of the floor.
        out.append(box_on_wall("CurtainRail", axis, c, a0 - 0.5, a1 + 0.5, y1 + 0.2, y1 + 0.25, 0.05, "dark_wood",
                               offset=face + s * 0.1))
        for lo, hi in ((a0 - 0.5, a0 + 0.05), (a1 - 0.05, a1 + 0.5)):
            out.append(box_on_wall("Curtain", axis, c, lo, hi, y + 0.5, y1 + 0.2, 0.06, "curtain", offset=face + s * 0.1))
    return out


def windows(level):
    """Each drawn window seen from its room (night glass, curtains in the living rooms) and from the
    outside (some of them lit, as if someone were home)."""
    out = []
    for lv, axis, c, at, width, lit in L.WINDOWS:
        if lv != level:
            continue
        for s in (-1, 1):
            room = side_of(level, axis, c, at, s)
            if room is None or room in L.OUTDOOR_ROOMS:
                # On the facade, beyond its cladding.
                kids = window_boxes(level, axis, c + s * 0.04, at, width, s, "lit_glass" if lit else "night_glass", False)
            else:
                kids = window_boxes(level, axis, c, at, width, s, "night_glass", room in L.CURTAINED)
            out += kids
    return out


def level_trim(level):
    return group("Trim", frames(level) + skirting(level) + ceilings(level) + windows(level))
