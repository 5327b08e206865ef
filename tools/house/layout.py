"""The house as tables: levels, rooms, walls with their openings, stairs, railings, the yard.

Coordinates are world metres: x right (west to east), z forward (front of the house at z = 0,
the backyard beyond z = 20), y up. Each level's floor top is at LEVELS[level].
"""
import math

LEVELS = {"cellar": -3.6, "ground": 0.0, "upper": 3.6, "attic": 7.2}
SLAB = 0.2          # floor slab thickness; the slab's top is the level
WALL_T = 0.2
WALL_H = {"cellar": 3.4, "ground": 3.4, "upper": 3.4, "attic": 3.2}
DOOR = (0.0, 3.0)   # an opening from the floor to 3 m: the standing capsule is 2.76 m
WINDOW = (1.0, 2.4)
CRAWL = (0.0, 1.9)  # a crouching player (1.8 m) fits, the pursuer does not

# name, level, x0, z0, x1, z1, floor colour, floor tag ("golv" indoors)
ROOMS = [
    ("LivingRoom", "ground", 0, 0, 10, 10, "floor"),
    ("Hall", "ground", 10, 0, 20, 10, "floor"),
    ("Kitchen", "ground", 20, 0, 30, 10, "tiles"),
    ("Library", "ground", 0, 10, 10, 20, "floor"),
    ("StairHall", "ground", 10, 10, 20, 20, "floor"),
    ("Utility", "ground", 20, 10, 30, 20, "tiles"),
    ("Garage", "ground", 30, 0, 40, 14, "floor_cellar"),
    ("Bedroom", "upper", 0, 0, 10, 10, "floor_upper"),
    ("ChildRoom", "upper", 0, 10, 10, 20, "floor_upper"),
    ("Landing", "upper", 10, 0, 20, 20, "floor_upper"),
    ("Bedroom2", "upper", 20, 0, 30, 10, "floor_upper"),
    ("Bedroom3", "upper", 20, 10, 30, 20, "floor_upper"),
    ("Balcony", "upper", 20, 20, 30, 23, "wood"),
    ("SpiderAttic", "attic", 0, 0, 10, 20, "floor_attic"),
    ("AtticHall", "attic", 10, 0, 20, 20, "floor_attic"),
    ("AtticStore", "attic", 20, 0, 30, 20, "floor_attic"),
    ("PrisonCell", "cellar", 0, 0, 10, 10, "floor_cellar"),
    ("Storage", "cellar", 0, 10, 10, 20, "floor_cellar"),
    ("CellarHall", "cellar", 10, 0, 20, 20, "floor_cellar"),
    ("Sauna", "cellar", 20, 0, 30, 10, "wood"),
    ("FanRoom", "cellar", 20, 10, 30, 20, "floor_cellar"),
]

# Openings cut through floors for the stairs: level, x0, z0, x1, z1.
FLOOR_HOLES = [
    ("ground", 11.4, 17.8, 17.8, 19.8),   # down to the cellar, under the stairs up
    ("upper", 11.4, 17.8, 17.8, 19.8),    # the stairs up arrive here
    ("attic", 14.0, 2.6, 16.0, 9.0),      # the attic stairs, mid-landing
]

# Walls: level, "x" or "z" (the axis the wall runs along), the other coordinate, from, to,
# openings as (from, to, (bottom, top), name). A named opening is where a door or window sits.
WALLS = [
    # ground floor
    ("ground", "x", 0, 0, 30, [(14.3, 15.7, DOOR, "ExitDoor")]),
    ("ground", "x", 20, 0, 30, [(24.3, 25.7, DOOR, "BackDoor")]),
    ("ground", "z", 0, 0, 20, [(6.0, 7.6, WINDOW, "ClimbWindow")]),
    ("ground", "z", 30, 0, 20, [(3.0, 4.4, DOOR, "GarageDoor")]),
    ("ground", "z", 10, 0, 20, [(4.3, 5.7, DOOR, "DoorLivingRoom"), (14.3, 15.7, DOOR, "DoorLibrary")]),
    ("ground", "z", 20, 0, 20, [(4.3, 5.7, DOOR, "DoorKitchen"), (14.3, 15.7, DOOR, "DoorUtility")]),
    ("ground", "x", 10, 0, 10, [(2.0, 3.2, CRAWL, "CrawlHole")]),
    ("ground", "x", 10, 10, 20, [(14.3, 15.7, DOOR, "DoorStairHall")]),
    ("ground", "x", 10, 20, 30, [(24.3, 25.7, DOOR, "DoorPantry")]),
    ("ground", "x", 16, 0, 10, [(4.0, 6.0, DOOR, "SecretDoor")]),
    # garage
    ("ground", "x", 0, 30, 40, [(32.0, 38.0, DOOR, "GaragePort")]),
    ("ground", "x", 14, 30, 40, [(34.0, 35.4, DOOR, "GarageYardDoor")]),
    ("ground", "z", 40, 0, 14, []),
    # upper floor
    ("upper", "x", 0, 0, 30, []),
    ("upper", "x", 20, 0, 30, [(24.3, 25.7, DOOR, "BalconyDoor")]),
    ("upper", "z", 0, 0, 20, []),
    ("upper", "z", 30, 0, 20, []),
    ("upper", "z", 10, 0, 20, [(4.3, 5.7, DOOR, "DoorBedroom"), (13.0, 14.4, DOOR, "DoorChildRoom")]),
    ("upper", "z", 20, 0, 20, [(4.3, 5.7, DOOR, "DoorBedroom2"), (13.0, 14.4, DOOR, "DoorBedroom3")]),
    ("upper", "x", 10, 0, 10, []),
    ("upper", "x", 10, 20, 30, []),
    # attic
    ("attic", "x", 0, 0, 30, []),
    ("attic", "x", 20, 0, 30, [(24.0, 26.0, WINDOW, "AtticWindow")]),
    ("attic", "z", 0, 0, 20, []),
    ("attic", "z", 30, 0, 20, []),
    ("attic", "z", 10, 0, 20, [(14.0, 15.4, DOOR, "AtticDoor")]),
    ("attic", "z", 20, 0, 20, [(9.0, 10.4, DOOR, None)]),
    # cellar
    ("cellar", "x", 0, 0, 30, []),
    ("cellar", "x", 20, 0, 30, []),
    ("cellar", "z", 0, 0, 20, []),
    ("cellar", "z", 30, 0, 20, []),
    ("cellar", "z", 10, 0, 20, [(4.3, 5.7, DOOR, "PrisonDoorway"), (13.0, 14.4, DOOR, "DoorStorage")]),
    ("cellar", "z", 20, 0, 20, [(4.3, 5.7, DOOR, "SaunaDoorway"), (13.0, 14.4, DOOR, "DoorFanRoom")]),
    ("cellar", "x", 10, 0, 10, [(2.0, 3.2, CRAWL, "Vent")]),
    ("cellar", "x", 10, 20, 30, []),
]

# Low walls that keep feet out of stair holes and off the balcony edge:
# level, axis, coordinate, from, to, height.
RAILINGS = [
    # Open at the foot of the stairs, where the flight is still low enough to step onto.
    ("ground", "x", 17.7, 12.2, 17.8, 1.1),
    ("upper", "x", 17.7, 11.4, 17.8, 1.1),
    ("upper", "z", 11.3, 17.8, 19.8, 1.1),
    ("upper", "x", 23.0, 20.0, 30.0, 0.7),
    ("upper", "z", 20.0, 20.0, 23.0, 0.7),
    ("upper", "z", 30.0, 20.0, 23.0, 0.7),
    ("attic", "z", 16.1, 2.6, 9.0, 1.1),
    ("attic", "z", 13.9, 2.6, 9.0, 1.1),
    ("attic", "x", 9.1, 14.0, 16.0, 1.1),
]

RISE = 3.6
RUN = 6.4
# Stair flights: name, bottom level, the low end (x, z), the direction it climbs, width.
STAIRS = [
    ("StairsUp", "ground", (11.4, 18.8), "+x", 2.0),
    ("StairsCellar", "cellar", (11.4, 18.8), "+x", 2.0),
    ("StairsAttic", "upper", (15.0, 9.0), "-z", 2.0),
]

# The grounds around the house: gravel, a patch of grass, fences. x0, z0, x1, z1.
GRAVEL = [(-8, 20, 48, 46), (-8, 0, 0, 20), (30, 14, 48, 20), (30, -8, 40, 0)]
GRASS = [(6, 28, 16, 36), (24, 40, 32, 45)]
FENCE_H = 2.6
FENCES = [("x", 46, -8, 48), ("z", -8, 0, 46), ("z", 48, 14, 46), ("x", 0, -8, 0), ("x", 14, 40, 48),
          ("x", -8, 30, 40), ("z", 30, -8, 0), ("z", 40, -8, 0)]
ROOFS = [(0, 0, 30, 20, LEVELS["attic"] + WALL_H["attic"]), (30, 0, 40, 14, WALL_H["ground"])]

# What the plan shows side by side: name, lowest y, highest y, area (x0, z0, x1, z1).
MAP_PANELS = [
    ("ground", -0.5, 3.2, (-1, -2, 41, 21)),
    ("upper", 3.1, 6.8, (-1, -1, 31, 24)),
    ("attic", 6.7, 10.3, (-1, -1, 31, 21)),
    ("cellar", -4.1, -0.3, (-1, -1, 31, 21)),
    ("yard", -0.5, 3.2, (-9, -9, 49, 47)),
]


def stair_pose(bottom_level, low, direction, width):
    """Centre, Euler rotation and size of a flight's ramp box, its top face joining the levels."""
    slope = math.degrees(math.atan2(RISE, RUN))
    length = math.hypot(RISE, RUN)
    thick = 0.3
    y0 = LEVELS[bottom_level]
    dx, dz = {"+x": (1, 0), "-x": (-1, 0), "+z": (0, 1), "-z": (0, -1)}[direction]
    yaw = {"+x": 90, "-x": -90, "+z": 0, "-z": 180}[direction]
    mid = (low[0] + dx * RUN / 2, y0 + RISE / 2, low[1] + dz * RUN / 2)
    drop = thick / 2 / math.cos(math.radians(slope))
    centre = (mid[0], mid[1] - drop, mid[2])
    return centre, (-slope, yaw, 0), (width, thick, length)


def subtract(rect, holes):
    """The parts of rect (x0, z0, x1, z1) outside every hole, as rectangles."""
    parts = [rect]
    for h in holes:
        out = []
        for (x0, z0, x1, z1) in parts:
            if h[0] >= x1 or h[2] <= x0 or h[1] >= z1 or h[3] <= z0:
                out.append((x0, z0, x1, z1))
                continue
            if h[1] > z0:
                out.append((x0, z0, x1, h[1]))
            if h[3] < z1:
                out.append((x0, h[3], x1, z1))
            zlo, zhi = max(z0, h[1]), min(z1, h[3])
            if h[0] > x0:
                out.append((x0, zlo, h[0], zhi))
            if h[2] < x1:
                out.append((h[2], zlo, x1, zhi))
        parts = out
    return parts


def room(name):
    for r in ROOMS:
        if r[0] == name:
            return r
    raise KeyError(name)


def room_centre(name, height=0.0):
    _, level, x0, z0, x1, z1, _ = room(name)
    return ((x0 + x1) / 2, LEVELS[level] + height, (z0 + z1) / 2)


def opening(name):
    """(level, axis, coordinate, from, to, (bottom, top)) of a named wall opening."""
    for level, axis, c, a0, a1, gaps in WALLS:
        for g in gaps:
            if g[3] == name:
                return level, axis, c, g[0], g[1], g[2]
    raise KeyError(name)


# ---- the house at a person's scale ----------------------------------------------------------
# The player stands 2.76 tall with his eye at about 2.17: the house's unit is about 1.3 of a
# person's metre. Openings stay 3.0 high for his capsule; what is drawn in them is a person's door.
DOOR_LEAF_H = 2.72      # the drawn leaf of a full-height door; a lintel fills the opening above it
FRAME_W = 0.12          # door and window casings
FRAME_PROUD = 0.03      # how far casings and skirting stand off a wall's face
SKIRTING_H = 0.16
CEILING_DROP = 0.1      # the painted ceiling under the slab above: 3.3 over the floor, a person's 2.5 m

# Openings that get no frame: the hidden door behind the bookcase, the garage port the car breaks
# out of, and the holes only a crouching player fits through.
UNFRAMED = {"SecretDoor", "GaragePort", "CrawlHole", "Vent"}
# Doorways whose leaves are drawn full height elsewhere (the exit door's locks, the attic's
# self-locking door): their frames go round the opening, with no lintel inside it.
FULL_HEIGHT_LEAVES = {"ExitDoor", "AtticDoor", "ClimbWindow", "AtticWindow"}

# Rooms that are outside: their side of a wall is facade, not a room's face.
OUTDOOR_ROOMS = {"Balcony"}

# Windows drawn on solid walls, inside and out (the walls stay whole): level, the wall's axis, its
# coordinate, the window's centre along the wall, width. Sill and head heights are WINDOW_SILL
# and WINDOW_HEAD above the level. `lit` windows glow from outside, as if a lamp were on.
WINDOW_SILL, WINDOW_HEAD = 1.3, 2.7
WINDOWS = [
    # front (z = 0)
    ("ground", "x", 0, 5.0, 1.4, False), ("ground", "x", 0, 12.2, 1.0, True), ("ground", "x", 0, 17.8, 1.0, True),
    ("ground", "x", 0, 22.0, 1.2, False), ("ground", "x", 0, 27.6, 1.2, False),
    ("upper", "x", 0, 5.5, 1.4, True), ("upper", "x", 0, 15.0, 1.4, False), ("upper", "x", 0, 27.6, 1.4, False),
    ("attic", "x", 0, 5.0, 1.0, False), ("attic", "x", 0, 15.0, 1.0, True),
    # back (z = 20)
    ("ground", "x", 20, 22.0, 1.2, False), ("ground", "x", 20, 28.0, 1.2, True),
    ("upper", "x", 20, 5.0, 1.4, False), ("upper", "x", 20, 15.0, 1.4, False), ("upper", "x", 20, 22.0, 1.2, False),
    ("upper", "x", 20, 28.0, 1.2, True),
    ("attic", "x", 20, 5.0, 1.0, False), ("attic", "x", 20, 15.0, 1.0, False),
    # west (x = 0)
    ("ground", "z", 0, 13.0, 1.2, False), ("upper", "z", 0, 5.0, 1.4, False), ("upper", "z", 0, 12.0, 1.2, False),
    # east (x = 30) above the garage roof, and the garage's own
    ("upper", "z", 30, 12.0, 1.2, True), ("ground", "z", 40, 4.0, 1.2, False),
]
# Curtains hang either side of the windows of these rooms.
CURTAINED = {"LivingRoom", "Bedroom", "Bedroom2", "Bedroom3", "ChildRoom", "Library"}

# The pitched roof over the main block: ridge along x over z = ROOF_RIDGE_Z, its slope, how far it
# overhangs the walls. Drawn only: the flat roofs in ROOFS keep the house shut and off her map.
ROOF_PITCH = 30.0
ROOF_RIDGE_Z = 10.0
ROOF_OVERHANG = 0.6


def room_at(level, x, z):
    """The room on `level` that holds the point, or None."""
    for r in ROOMS:
        if r[1] == level and r[2] < x < r[4] and r[3] < z < r[5]:
            return r[0]
    return None
