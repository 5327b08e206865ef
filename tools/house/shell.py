"""Floors, walls, stairs, railings, roofs and the grounds, built from the layout tables."""
import layout as L
import trim
from kit import LAYER_NO_NAV, group, obj, renderer, box_collider, solid, visual

WALL_COLOURS = {"ground": "wall", "upper": "wall_upper", "attic": "wall_attic", "cellar": "wall_cellar"}


def slab(name, x0, z0, x1, z1, top, col, tag=None, layer=None, thick=L.SLAB):
    return solid(name, ((x0 + x1) / 2, top - thick / 2, (z0 + z1) / 2), (x1 - x0, thick, z1 - z0), col,
                 tag=tag, layer=layer)


def floors(level):
    holes = [h[1:] for h in L.FLOOR_HOLES if h[0] == level]
    out = []
    for name, lv, x0, z0, x1, z1, col in L.ROOMS:
        if lv != level:
            continue
        for k, (a, b, c, d) in enumerate(L.subtract((x0, z0, x1, z1), holes)):
            # Every indoor floor is named and tagged so: the pursuer's ground probe and the
            # player's footsteps both read it.
            out.append(slab("Golv", a, b, c, d, L.LEVELS[level], col, tag="golv"))
    return out


def wall_pieces(level, axis, c, a0, a1, gaps, height, thick=L.WALL_T):
    """Boxes of one straight wall, leaving its openings free."""
    y0 = L.LEVELS[level]
    pieces = []  # (from, to, bottom, top)
    cursor = a0
    for g0, g1, (bottom, top), _ in sorted(gaps):
        if g0 > cursor:
            pieces.append((cursor, g0, 0.0, height))
        if bottom > 0:
            pieces.append((g0, g1, 0.0, bottom))
        if top < height:
            pieces.append((g0, g1, top, height))
        cursor = g1
    if cursor < a1:
        pieces.append((cursor, a1, 0.0, height))
    boxes = []
    for p0, p1, b, t in pieces:
        mid, length = (p0 + p1) / 2, p1 - p0
        if axis == "x":
            centre, size = (mid, y0 + (b + t) / 2, c), (length, t - b, thick)
        else:
            centre, size = (c, y0 + (b + t) / 2, mid), (thick, t - b, length)
        boxes.append((centre, size))
    return boxes


def walls(level):
    out = []
    for lv, axis, c, a0, a1, gaps in L.WALLS:
        if lv != level:
            continue
        for centre, size in wall_pieces(lv, axis, c, a0, a1, gaps, L.WALL_H[lv]):
            out.append(solid("Wall", centre, size, WALL_COLOURS[lv]))
    for lv, axis, c, a0, a1, h in L.RAILINGS:
        if lv == level:
            for centre, size in wall_pieces(lv, axis, c, a0, a1, [], h, thick=0.12):
                out.append(solid("Railing", centre, size, "dark_wood"))
    return out


def stairs(level):
    out = []
    for name, bottom, low, direction, width in L.STAIRS:
        if bottom != level:
            continue
        centre, rot, size = L.stair_pose(bottom, low, direction, width)
        # One smooth ramp walks well for both the capsule and the agent; the steps are only drawn.
        ramp = obj("StairColliderC", tag="golv", pos=centre, rot=rot, scale=size,
                   comps=[renderer("box", "dark_wood"), box_collider()])
        steps = []
        n = 12
        dx, dz = {"+x": (1, 0), "-x": (-1, 0), "+z": (0, 1), "-z": (0, -1)}[direction]
        for i in range(n):
            run = L.RUN / n
            along = (i + 0.5) * run
            h = L.RISE * (i + 1) / n
            cx, cz = low[0] + dx * along, low[1] + dz * along
            sx, sz = (run, width) if dx else (width, run)
            steps.append(visual("Step", (cx, L.LEVELS[bottom] + h - 0.06, cz), (sx, 0.12, sz), "wood"))
        out.append(group(name, [ramp] + steps))
    return out


def level_group(level):
    name = {"ground": "GroundFloor", "upper": "UpperFloor", "attic": "Attic", "cellar": "Cellar"}[level]
    return group(name, floors(level) + walls(level) + stairs(level) + [trim.level_trim(level)])


def roofs():
    # On the no-nav layer: a flat roof must never become a place to put the pursuer.
    return [slab("Roof", x0, z0, x1, z1, top + L.SLAB, "roof", layer=LAYER_NO_NAV) for x0, z0, x1, z1, top in L.ROOFS]


def grounds():
    out = [slab("Grus", *r, 0.0, "gravel", tag="grus") for r in L.GRAVEL]
    out += [slab("Grass", *r, 0.04, "grass", tag="Terrain", thick=0.24) for r in L.GRASS]
    for axis, c, a0, a1 in L.FENCES:
        for centre, size in wall_pieces("ground", axis, c, a0, a1, [], L.FENCE_H, thick=0.15):
            out.append(solid("Fence", centre, size, "fence"))
    return out


def house_shell():
    return [group("House", [level_group(lv) for lv in ("ground", "upper", "attic", "cellar")] +
                  [group("Roofs", roofs())]),
            group("Grounds", grounds())]
