"""How the house is lit beyond its lamps: the rooms light stays in, the ambient, the lamps that
flicker. The lamps themselves are in mechanisms.LIGHTS."""
import layout as L

# The boxes reach this far past a room's wall lines and floor: the room's own wall faces and
# floor are inside, the other side of every wall (half a wall's thickness away) is not.
ROOM_MARGIN = 0.05
# Open to the sky: lit by the outdoor lights, not a room.
OUTDOOR = {"Balcony"}

# A two-colour ambient: a cold grey from above, a warm dark from below. Enough that a room whose
# lamp is out of reach still shows its shapes.
AMBIENT_CEILING = [0.05, 0.05, 0.06]
AMBIENT_FLOOR = [0.04, 0.034, 0.03]

# The rooms whose lamp flickers: depth (share of the light it can lose), rate (wanders a second),
# chance of a short drop per wander.
FLICKERING_ROOMS = {
    "PrisonCell": (0.45, 8.0, 0.08),
    "CellarHall": (0.3, 6.0, 0.04),
    "Garage": (0.2, 3.0, 0.03),
    "AtticHall": (0.25, 5.0, 0.05),
}


def room_box(name):
    for n, lv, x0, z0, x1, z1, _ in L.ROOMS:
        if n == name:
            y0 = L.LEVELS[lv]
            m = ROOM_MARGIN
            return [x0 - m, y0 - m, z0 - m], [x1 + m, y0 + L.WALL_H[lv] + m, z1 + m]
    raise KeyError(name)


def light_rooms():
    out = []
    for name, *_ in L.ROOMS:
        if name in OUTDOOR:
            continue
        lo, hi = room_box(name)
        out.append({"name": name, "min": lo, "max": hi})
    return out


def room_at(pos):
    for name, *_ in L.ROOMS:
        lo, hi = room_box(name)
        if all(lo[i] <= pos[i] <= hi[i] for i in range(3)):
            return name
    return None


def flicker_for(pos):
    """The LightFlicker component of a lamp at pos, as a list of zero or one components."""
    flicker = FLICKERING_ROOMS.get(room_at(pos))
    if not flicker:
        return []
    depth, rate, drop = flicker
    return [{"type": "LightFlicker", "depth": depth, "rate": rate, "dropChance": drop}]


def render_settings():
    return {"ambientColor": AMBIENT_CEILING, "ambientGroundColor": AMBIENT_FLOOR, "lightRooms": light_rooms()}
