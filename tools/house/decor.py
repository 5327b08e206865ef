"""What makes the rooms read as a home and not as halls: rugs, pictures, bookcases, shelves with
their clutter, a fireplace, coats by the door, beams under the attic roof, pipes in the cellar.

Everything stands against a wall no deeper than the player's and her radius (0.4), lies flat on
the floor, or hangs overhead, so it is drawn only: no collider, nothing on her map, no doorway,
waypoint or walking line narrowed. The few pieces that stand out into a room (kitchen chairs, a
nightstands) carry a collider and keep clear of every waypoint and item place.
"""
import layout as L
from kit import group, solid, visual

# The face of a room's wall: which way it faces into the room.
WALL_AXES = {"S": ("z", +1), "N": ("z", -1), "W": ("x", +1), "E": ("x", -1)}


def face(room, wall):
    """The coordinate of a wall's inner face, the axis it is across, and its inward direction."""
    _, level, x0, z0, x1, z1, _ = L.room(room)
    axis, inward = WALL_AXES[wall]
    edge = {"S": z0, "N": z1, "W": x0, "E": x1}[wall]
    return level, axis, edge + inward * L.WALL_T / 2, inward


def against(room, wall, at, width, depth, y0, y1, off=0.0):
    """Centre and size of a box standing against a room's wall, `at` along it, from y0 to y1 above
    the floor; `off` moves it further into the room."""
    level, axis, c, inward = face(room, wall)
    y = L.LEVELS[level]
    d = c + inward * (off + depth / 2)
    if axis == "z":
        return (at, y + (y0 + y1) / 2, d), (width, y1 - y0, depth)
    return (d, y + (y0 + y1) / 2, at), (depth, y1 - y0, width)


def wall_box(name, room, wall, at, width, depth, y0, y1, col, off=0.0, emission=None):
    centre, size = against(room, wall, at, width, depth, y0, y1, off)
    return visual(name, centre, size, col, emission=emission)


def rug(room, x0, z0, x1, z1, col):
    level = L.room(room)[1]
    y = L.LEVELS[level]
    return [visual("Rug", ((x0 + x1) / 2, y + 0.006, (z0 + z1) / 2), (x1 - x0, 0.012, z1 - z0), col),
            visual("RugBorder", ((x0 + x1) / 2, y + 0.004, (z0 + z1) / 2), (x1 - x0 + 0.16, 0.008, z1 - z0 + 0.16),
                   "paper" if col != "paper" else "rug")]


def picture(room, wall, at, y, w, h, col, frame="frame_gold"):
    """A framed picture hung at height y (its middle) above the floor."""
    return [wall_box("PictureFrame", room, wall, at, w + 0.12, 0.04, y - h / 2 - 0.06, y + h / 2 + 0.06, frame),
            wall_box("Picture", room, wall, at, w, 0.05, y - h / 2, y + h / 2, col)]


BOOKS = ("book_red", "book_green", "book_blue", "paper", "dark_wood")


def bookcase(room, wall, at, width, height=2.6, depth=0.38, shelves=5):
    """A bookcase: its carcass, and each shelf's books in a few coloured runs."""
    out = [wall_box("Bookcase", room, wall, at, width, depth, 0.0, height, "dark_wood")]
    step = (height - 0.2) / shelves
    for k in range(shelves):
        y0 = 0.12 + k * step
        runs = 3
        for r in range(runs):
            w = width / runs - 0.08
            a = at - width / 2 + 0.04 + (r + 0.5) * (width / runs)
            h = step * (0.62 + 0.1 * ((k + r) % 3))
            out.append(wall_box("Books", room, wall, a, w, depth - 0.06, y0, y0 + h, BOOKS[(k * 2 + r) % len(BOOKS)],
                                off=0.05))
    return out


def wall_shelf(room, wall, at, width, y, things):
    """A plank on brackets at height y, with `things` (offset along, width, height, colour) on it."""
    out = [wall_box("Shelf", room, wall, at, width, 0.3, y - 0.04, y, "dark_wood")]
    for a, w, h, col in things:
        out.append(wall_box("Clutter", room, wall, at + a, w, 0.2, y, y + h, col, off=0.04))
    return out


def floor_stand(name, room, x, z, size, col, collider=False):
    """A piece standing on the room's floor at (x, z)."""
    y = L.LEVELS[L.room(room)[1]]
    centre = (x, y + size[1] / 2, z)
    return solid(name, centre, size, col) if collider else visual(name, centre, size, col)


def fireplace(room, wall, at):
    return [wall_box("Fireplace", room, wall, at, 1.8, 0.4, 0.0, 1.3, "brick"),
            wall_box("Hearth", room, wall, at, 0.9, 0.02, 0.12, 0.85, "black", off=0.4),
            wall_box("Embers", room, wall, at, 0.7, 0.05, 0.12, 0.3, "orange", off=0.32, emission=[0.6, 0.18, 0.04]),
            wall_box("Mantel", room, wall, at, 2.1, 0.45, 1.3, 1.4, "dark_wood"),
            wall_box("Clock", room, wall, at, 0.4, 0.2, 1.4, 1.8, "frame_gold"),
            *picture(room, wall, at, 2.35, 1.2, 0.8, "rug_green")]


def coats(room, wall, at):
    """A row of pegs by the door with coats hung on them and a bench under them."""
    out = [wall_box("PegRail", room, wall, at, 1.6, 0.04, 2.05, 2.17, "dark_wood"),
           wall_box("ShoeBench", room, wall, at, 1.4, 0.38, 0.0, 0.55, "dark_wood")]
    for k, col in enumerate(("black", "rug", "dark_wood")):
        out.append(wall_box("Coat", room, wall, at - 0.5 + k * 0.5, 0.42, 0.22, 1.05 + 0.1 * (k % 2), 2.05, col, off=0.04))
    return out


def tall_clock(room, wall, at):
    return [wall_box("ClockCase", room, wall, at, 0.55, 0.35, 0.0, 2.4, "dark_wood"),
            wall_box("ClockFace", room, wall, at, 0.4, 0.02, 1.8, 2.2, "paper", off=0.35)]


def chair(name, room, x, z, back):
    """A chair facing along x, its back on the `back` side (+1 or -1). It stands out into the room,
    so its seat carries a collider."""
    y = L.LEVELS[L.room(room)[1]]
    seat = 0.6
    return group(name, [
        solid("Seat", (x, y + seat / 2, z), (0.5, seat, 0.5), "wood"),
        visual("ChairBack", (x + back * 0.215, y + seat + 0.31, z), (0.07, 0.62, 0.5), "wood"),
    ])


def beams(room, n=4):
    """Beams across an attic room under its roof, overhead."""
    _, level, x0, z0, x1, z1, _ = L.room(room)
    y = L.LEVELS[level] + L.WALL_H[level] - L.CEILING_DROP - 0.15
    return [visual("Beam", (x0 + (x1 - x0) * (k + 0.5) / n, y, (z0 + z1) / 2), (0.22, 0.3, z1 - z0), "dark_wood")
            for k in range(n)]


def pipes(room, wall, y, col="rust"):
    """Two pipes along a wall just under the ceiling, above the tops of its doorways."""
    _, _, x0, z0, x1, z1, _ = L.room(room)
    length = (x1 - x0) if wall in ("N", "S") else (z1 - z0)
    mid = (x0 + x1) / 2 if wall in ("N", "S") else (z0 + z1) / 2
    return [wall_box("Pipe", room, wall, mid, length, 0.12, y, y + 0.12, col, off=0.05),
            wall_box("Pipe", room, wall, mid, length, 0.08, y + 0.17, y + 0.25, "metal", off=0.2)]


def ground_floor():
    return [
        # Living room: a fireplace across from the sofa, a rug under the little table, a sideboard.
        *fireplace("LivingRoom", "E", 8.2),
        *rug("LivingRoom", 3.3, 2.6, 7.2, 7.0, "rug"),
        wall_box("Sideboard", "LivingRoom", "S", 7.6, 1.8, 0.4, 0.0, 0.9, "dark_wood"),
        *wall_shelf("LivingRoom", "S", 7.6, 1.8, 0.9, [(-0.6, 0.2, 0.35, "white"), (0.1, 0.3, 0.25, "frame_gold"),
                                                      (0.6, 0.15, 0.45, "blue")]),
        *picture("LivingRoom", "N", 7.6, 2.2, 1.0, 0.7, "rug_blue"),
        *picture("LivingRoom", "W", 1.6, 2.2, 0.5, 0.6, "paper", frame="dark_wood"),
        # Hall: a runner from the exit door to the stair hall, coats, a tall clock.
        *rug("Hall", 14.3, 1.3, 15.7, 9.3, "rug"),
        *coats("Hall", "W", 2.4),
        *tall_clock("Hall", "E", 3.2),
        *picture("Hall", "W", 7.0, 2.2, 0.6, 0.8, "rug_green"),
        # Kitchen: a sink and a stove in the counter, jars on a shelf, chairs at the table's ends.
        visual("Sink", (24.0, 1.105, 0.38), (0.9, 0.02, 0.5), "metal"),
        visual("Tap", (24.0, 1.3, 0.12), (0.06, 0.2, 0.06), "metal", shape="cylinder"),
        visual("Stove", (26.6, 1.105, 0.38), (1.1, 0.02, 0.55), "black"),
        *[visual("Ring", (26.35 + 0.5 * (k % 2), 1.12, 0.25 + 0.26 * (k // 2)), (0.22, 0.0025, 0.22), "metal",
                 shape="cylinder") for k in range(4)],
        *wall_shelf("Kitchen", "W", 8.0, 2.0, 1.9, [(-0.7, 0.15, 0.25, "red"), (-0.35, 0.15, 0.3, "yellow"),
                                                  (0.0, 0.15, 0.2, "green"), (0.5, 0.4, 0.3, "white")]),
        chair("KitchenChair1", "Kitchen", 23.45, 6.0, -1),
        chair("KitchenChair2", "Kitchen", 26.55, 6.0, 1),
        visual("Fruit", (25.0, 1.05, 6.0), (0.35, 0.05, 0.35), "orange", shape="cylinder"),
        # Library: walls of books, a reading rug.
        *bookcase("Library", "S", 6.5, 3.0),
        *bookcase("Library", "E", 12.0, 2.4),
        *rug("Library", 3.0, 11.5, 7.5, 14.5, "rug_green"),
        # Stair hall: a rug, pictures up the stairs' wall, a bench.
        *rug("StairHall", 13.0, 11.0, 17.0, 16.5, "rug_blue"),
        *picture("StairHall", "E", 11.8, 2.2, 0.8, 0.6, "red"),
        *picture("StairHall", "N", 13.0, 2.6, 0.6, 0.5, "paper", frame="dark_wood"),
        wall_box("Bench", "StairHall", "S", 12.0, 1.6, 0.4, 0.0, 0.55, "dark_wood"),
        # Utility: shelves of jars and boxes, a laundry tub, a bucket.
        *wall_shelf("Utility", "W", 12.0, 2.4, 1.2, [(-0.8, 0.3, 0.3, "white"), (-0.2, 0.5, 0.25, "wood"),
                                                   (0.6, 0.4, 0.35, "fabric")]),
        *wall_shelf("Utility", "W", 12.0, 2.4, 2.0, [(-0.6, 0.2, 0.3, "red"), (0.3, 0.6, 0.3, "wood")]),
        wall_box("LaundryTub", "Utility", "E", 11.1, 0.9, 0.38, 0.0, 0.95, "white"),
        wall_box("TubTap", "Utility", "E", 11.1, 0.06, 0.12, 0.95, 1.25, "metal"),
        floor_stand("Bucket", "Utility", 21.0, 19.3, (0.4, 0.45, 0.4), "blue"),
        wall_box("BroomCupboard", "Utility", "E", 17.6, 1.0, 0.38, 0.0, 2.3, "trim_light"),
        wall_box("Mop", "Utility", "S", 21.0, 0.05, 0.05, 0.0, 1.7, "wood", off=0.1),
        wall_box("DryingRack", "Utility", "N", 21.6, 1.6, 0.05, 1.8, 1.85, "metal", off=0.3),
        *[wall_box("Laundry", "Utility", "N", 21.0 + 0.55 * k, 0.45, 0.03, 1.2 + 0.1 * (k % 2), 1.8, c, off=0.3)
          for k, c in enumerate(("white", "curtain_pale", "rug_blue"))],
        # Garage: a tool board over the bench, tyres, a shelf of tins.
        wall_box("ToolBoard", "Garage", "E", 11.0, 2.4, 0.04, 1.5, 2.6, "wood"),
        *[wall_box("Tool", "Garage", "E", 10.1 + 0.45 * k, 0.08, 0.06, 1.7, 2.3 - 0.1 * (k % 3), "metal", off=0.04)
          for k in range(5)],
        *wall_shelf("Garage", "N", 31.5, 2.2, 1.6, [(-0.7, 0.3, 0.35, "red"), (0.0, 0.3, 0.3, "yellow"),
                                                  (0.7, 0.3, 0.4, "rust")]),
        *[visual("Tyre", (39.45, 0.11 + 0.23 * k, 6.5), (0.7, 0.11, 0.7), "black", shape="cylinder") for k in range(2)],
    ]


def upper_floor():
    return [
        # Bedroom: a rug by the bed, a nightstand with a lamp, pictures.
        *rug("Bedroom", 3.9, 1.9, 6.4, 4.6, "rug"),
        floor_stand("Nightstand", "Bedroom", 1.8, 2.25, (0.5, 0.62, 0.45), "wood", collider=True),
        visual("BedsideLamp", (1.8, 3.6 + 0.62 + 0.2, 2.25), (0.2, 0.2, 0.2), "lamp", shape="cylinder",
               emission=[0.35, 0.25, 0.1]),
        *picture("Bedroom", "W", 8.0, 1.75, 0.55, 0.7, "rug_blue", frame="dark_wood"),
        *picture("Bedroom", "E", 8.0, 2.0, 0.6, 0.8, "curtain_pale"),
        # Child's room: toys on a shelf, a rug with blocks on it.
        *rug("ChildRoom", 2.5, 12.5, 6.0, 15.0, "rug_blue"),
        *wall_shelf("ChildRoom", "E", 17.0, 1.8, 1.5, [(-0.6, 0.25, 0.25, "red"), (-0.1, 0.3, 0.3, "yellow"),
                                                     (0.5, 0.35, 0.2, "green")]),
        *[visual("Block", (3.0 + 0.35 * k, 3.6 + 0.1, 13.0 + 0.2 * (k % 2)), (0.2, 0.2, 0.2), c)
          for k, c in enumerate(("red", "yellow", "blue"))],
        *picture("ChildRoom", "S", 7.0, 2.0, 0.6, 0.5, "yellow", frame="white"),
        # Landing: a long runner, pictures between the doors.
        *rug("Landing", 11.3, 1.0, 13.1, 16.8, "rug"),
        *picture("Landing", "W", 9.2, 2.1, 0.6, 0.8, "rug_green"),
        *picture("Landing", "W", 16.8, 2.1, 0.6, 0.8, "red"),
        *picture("Landing", "E", 9.2, 2.1, 0.6, 0.8, "blue"),
        *picture("Landing", "E", 16.8, 2.1, 0.8, 0.6, "paper", frame="dark_wood"),
        # Second bedroom: a rug, a nightstand, a picture over the bed.
        *rug("Bedroom2", 22.6, 2.0, 24.1, 5.0, "rug_green"),
        floor_stand("Nightstand2", "Bedroom2", 23.6, 2.25, (0.5, 0.62, 0.45), "wood", collider=True),
        *picture("Bedroom2", "S", 25.0, 2.4, 1.0, 0.5, "rug_blue"),
        # Third bedroom: a rug and a picture.
        *rug("Bedroom3", 22.4, 15.9, 24.0, 18.6, "rug"),
        *picture("Bedroom3", "W", 17.0, 2.0, 0.7, 0.6, "curtain_pale"),
        *picture("Bedroom3", "S", 25.0, 2.2, 0.9, 0.6, "rug_green", frame="dark_wood"),
    ]


def attic():
    return [*beams("SpiderAttic"), *beams("AtticHall"), *beams("AtticStore"),
            wall_box("OldTrunk", "AtticStore", "E", 3.0, 1.2, 0.38, 0.0, 0.7, "dark_wood"),
            wall_box("DustSheet", "AtticStore", "N", 27.5, 1.6, 0.38, 0.0, 1.4, "curtain_pale"),
            wall_box("OldFrames", "AtticHall", "W", 18.0, 1.2, 0.2, 0.0, 1.2, "frame_gold"),
            wall_box("Boxes", "SpiderAttic", "S", 7.0, 1.4, 0.38, 0.0, 0.9, "wood")]


def cellar():
    return [*pipes("CellarHall", "W", 3.04), *pipes("Storage", "N", 3.04),
            *wall_shelf("Storage", "W", 13.0, 2.4, 1.2, [(-0.8, 0.2, 0.3, "green"), (-0.3, 0.2, 0.3, "green"),
                                                       (0.4, 0.5, 0.3, "wood")]),
            *wall_shelf("Storage", "W", 13.0, 2.4, 2.0, [(-0.5, 0.2, 0.25, "red"), (0.5, 0.2, 0.3, "yellow")]),
            wall_box("Chains", "PrisonCell", "S", 6.0, 0.06, 0.04, 1.2, 2.6, "metal"),
            *rug("PrisonCell", 4.0, 6.0, 5.2, 7.0, "blood"),
            wall_box("Bench", "Sauna", "E", 5.0, 3.0, 0.38, 0.0, 0.6, "wood"),
            wall_box("Bench", "Sauna", "S", 26.0, 3.0, 0.38, 0.0, 1.0, "wood"),
            wall_box("Stove", "Sauna", "S", 22.0, 0.7, 0.38, 0.0, 0.8, "black"),
            wall_box("FanGuard", "FanRoom", "E", 15.0, 1.4, 0.1, 1.0, 2.4, "metal")]


def decor():
    return group("Decor", [group("GroundFloorDecor", ground_floor()), group("UpperFloorDecor", upper_floor()),
                           group("AtticDecor", attic()), group("CellarDecor", cellar())])
