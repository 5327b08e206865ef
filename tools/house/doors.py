"""The door family: one prefab per kind (inner, small, back, prison, cabinet doors, drawers, car
lids), each with its state tag and the clips the door vocabulary names, and where each door sits."""
import layout as L
from kit import animation, box_collider, clip, color, keys, obj, obstacle, rattle, rigidbody, slide, swing, track, visual

# kind: leaf name, closed tag, (open, close, locked) clips, leaf size (w, h, t), colour, motion
# "swing" turns about the leaf's hinge edge (y), "lid" about its top edge (x), "slide" pulls out.
# At yaw 0 a leaf lies along +x from its hinge (-x for "swing-") and opens towards +z.
KINDS = {
    "InnerDoor": ("Door", "innerdoorClosed", ("InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"),
                  (1.4, 3.0, 0.08), "door", "swing"),
    "SmallDoor": ("Door", "smalldoorClosed", ("SmallDoorOpen", "SmallDoorClose", "SmallDoorLocked"),
                  (1.4, 3.0, 0.08), "small_door", "swing"),
    "BackDoor": ("Door", "innerdoorLocked", ("BackDoorOpen", "BackDoorClose", "BackDoorLocked"),
                 (1.4, 3.0, 0.1), "dark_wood", "swing"),
    "PrisonDoor": ("prisonDoor", "Untagged", ("prisondoorOpen", "prisondoorClose", "prisondoorLocked"),
                   (1.4, 3.0, 0.12), "rust", "swing"),
    "Garde1Door": ("Door", "garde1Closed", ("Garde1Open", "Garde1Close", None), (1.0, 2.3, 0.05), "dark_wood", "swing"),
    "KitchenDoor1": ("Door", "kitchenDoor1Closed", ("KitchenDoor1Open", "KitchenDoor1Close", None),
                     (0.6, 0.8, 0.04), "white", "swing"),
    "KitchenDoor2": ("Door", "kitchenDoor2Closed", ("KitchenDoor2Open", "KitchenDoor2Close", None),
                     (0.6, 0.8, 0.04), "white", "swing"),
    "KylDoor": ("Door", "kylClosed", ("KylOpen", "KylClose", None), (0.9, 2.0, 0.06), "white", "swing"),
    "VitrinR": ("Door", "vitrindoorRclosed", ("VitrindoorHallOpen", "VitrindoorHallClose", None),
                (0.5, 1.4, 0.03), "glass", "swing"),
    "VitrinL": ("Door", "vitrindoorLclosed", ("VitrindoorHallLOpen", "VitrindoorHallLClose", None),
                (0.5, 1.4, 0.03), "glass", "swing-"),
    "VitrinVRL": ("Door", "vitrindoorVRLclosed", ("VitrindoorVRLOpen", "VitrindoorVRLClose", None),
                  (0.5, 1.4, 0.03), "glass", "swing-"),
    "VitrinVRR": ("Door", "vitrindoorVRRclosed", ("VitrindoorVRROpen", "VitrindoorVRRClose", None),
                  (0.5, 1.4, 0.03), "glass", "swing"),
    "KitchenDrawer": ("Loda", "loda1Closed", ("Loda1Open", "Loda1Close", None), (0.6, 0.25, 0.5), "white", "slide"),
    "BureauDrawer": ("ByroLoda", "loda2Closed", ("Loda2Open", "Loda2Close", None), (0.8, 0.25, 0.5), "wood", "slide"),
    "Baklucka": ("Baklucka", "bakluckaLocked", ("bakluckaOpen", "bakluckaClose", None), (1.8, 0.08, 1.0), "car", "lid"),
    "Motorhuv": ("MotorhuvCar", "motorhuvClosed", ("motorhuvOpen", "motorhuvClose", None), (1.8, 0.08, 1.2), "car", "lid"),
}

# The door component of each kind and the sounds its fields name. The prison door's component
# needs the cellar's objects and is put on in wiring_doors.py, as is the attic's self-locking door.
INNER_SOUNDS = {"doorOpen": "door_open", "doorClose": "door_close", "doorLockedLjud": "door_locked",
                "doorUnLockedLjud": "door_unlocked"}
CABINET_SOUND = {"doorLjud": "cabinet_door"}
DRAWER_SOUNDS = {"LodaUt": "drawer_out", "LodaIn": "drawer_in"}
LID_SOUNDS = {"doorOpen": "car_lid_open", "doorClose": "car_lid_close"}
MEMBERS = {
    "InnerDoor": ("OpenCloseDoors", INNER_SOUNDS),
    "SmallDoor": ("OpenCloseSmallDoors", {"doorOpen": "door_open", "doorClose": "door_close",
                                          "doorLockedLjud": "door_locked"}),
    "BackDoor": ("OpenCloseBackdoor", INNER_SOUNDS),
    "Garde1Door": ("OpenCloseGarde1", {"doorLjud": "cabinet_open", "doorLjud2": "cabinet_close"}),
    "KitchenDoor1": ("OpenCloseKitchenDoor1", CABINET_SOUND),
    "KitchenDoor2": ("OpenCloseKitchenDoor2", CABINET_SOUND),
    "KylDoor": ("OpenCloseKyl", CABINET_SOUND),
    "VitrinR": ("openCloseVitrindoorR", CABINET_SOUND),
    "VitrinL": ("openCloseVitrindoorL", CABINET_SOUND),
    "VitrinVRL": ("openCloseVitrindoorVRL", CABINET_SOUND),
    "VitrinVRR": ("openCloseVitrindoorVRR", CABINET_SOUND),
    "KitchenDrawer": ("OpenCloseLoda1", DRAWER_SOUNDS),
    "BureauDrawer": ("OpenCloseLoda2", DRAWER_SOUNDS),
    "Baklucka": ("openCloseBaklucka", LID_SOUNDS),
    "Motorhuv": ("openCloseMotorhuv", LID_SOUNDS),
}
# Kinds the player passes through while they swing (their component's trigger volume), kinds
# whose leaf is an obstacle (carving while open), and the ones among those whose obstacle is
# also the door's own, switched off in Practice.
PASS_THROUGH = {"InnerDoor", "SmallDoor", "BackDoor", "PrisonDoor", "Baklucka", "Motorhuv"}
OBSTACLE = {"InnerDoor", "SmallDoor", "BackDoor", "PrisonDoor", "Garde1Door", "KitchenDoor1",
            "KylDoor", "VitrinR", "VitrinL", "VitrinVRL", "VitrinVRR"}
OWN_OBSTACLE = {"InnerDoor", "SmallDoor"}
CARVES = OBSTACLE - {"PrisonDoor"}
# Reaching into a swinging door from either side starts the pass-through.
TRIGGER_REACH = 0.6

SWING = 95.0
LENGTH = 1.0


def kind_clips(open_, close, locked, motion, size, start_open=False):
    w, h, t = size
    if motion == "slide":
        # Out of the front, which faces +z like a door's swing.
        out = [slide(open_, (0, 0, 0), (0, 0, 0.45), 0.5), slide(close, (0, 0, 0.45), (0, 0, 0), 0.5)]
    elif motion == "lid":
        out = [swing(open_, "x", 70, LENGTH), swing(close, "x", 0, LENGTH, start=70)]
    else:
        a = -SWING if motion == "swing" else SWING
        out = [swing(open_, "y", a, LENGTH), swing(close, "y", 0, LENGTH, start=a)]
        if locked:
            out.append(rattle(locked, "y", 3 if a < 0 else -3))
    return out


def door_component(kind, leaf):
    member, sound_fields = MEMBERS[kind]
    c = {"type": member, **sound_fields}
    if kind in CARVES:
        c["Innerdoor"] = "~/" + leaf
    if kind in OWN_OBSTACLE:
        c["obs"] = "~/" + leaf
    return c


# The depth of a leaf's obstacle. An open leaf carves this, widened by her radius, out of the
# floor she walks; any deeper and the carve beside the hinge closes the doorway to her path.
OBSTACLE_DEPTH = 0.1
# The bonnet's front edge folds down to the car's body, so the closed bonnet hides the engine bay
# from the front as well as from above. Its collider is the leaf's own: a ray on it reads the lid.
LIPS = {"Motorhuv": 0.3}


def door_prefab(kind):
    leaf, tag, (open_, close, locked), size, col, motion = KINDS[kind]
    w, h, t = size
    clips = kind_clips(open_, close, locked, motion, size)
    mirrored = motion == "swing-"
    cx = -w / 2 if mirrored else w / 2
    if motion == "lid":  # hinged along its top edge at the origin, lying flat
        centre = (0, 0, -size[2] / 2)
        collider_size = (w, h, size[2])
    elif motion == "slide":
        centre = (0, 0, 0)
        collider_size = size
    else:
        centre = (cx, h / 2, 0)
        collider_size = size
    comps = [box_collider(size=collider_size, center=centre), animation(clips),
             {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 20}]
    if kind in PASS_THROUGH:
        reach = [collider_size[0] + 0.2, collider_size[1], collider_size[2] + 2 * TRIGGER_REACH]
        if motion == "lid":
            reach = [collider_size[0] + 0.2, collider_size[1] + 2 * TRIGGER_REACH, collider_size[2] + 0.2]
        comps.append(box_collider(size=reach, center=centre, trigger=True))
    if kind in OBSTACLE:
        # A shut leaf stops the pursuer; the door's component makes it carve while it stands open.
        comps.append(obstacle((w, h, OBSTACLE_DEPTH), center=centre))
    lip = LIPS.get(kind)
    if lip:
        lip_centre, lip_size = (0, -lip / 2, -size[2] + 0.03), (w, lip, 0.06)
        comps.insert(1, box_collider(size=lip_size, center=lip_centre))
    if kind in MEMBERS:
        comps.append(door_component(kind, leaf))
    # A room door is drawn a person's height; its collider keeps the whole opening shut, the
    # lintel of the frame covering the rest (see trim.py).
    room_door = motion in ("swing", "swing-") and h >= L.DOOR[1]
    drawn_h = L.DOOR_LEAF_H if room_door else h
    model = visual("Model", (centre[0], drawn_h / 2, centre[2]) if room_door else centre,
                   (w, drawn_h, t) if room_door else collider_size, col)
    knob_x = (-w + 0.15) if mirrored else (w - 0.15)
    children = [model] + ([visual("Lip", lip_centre, lip_size, col)] if lip else [])
    if room_door and kind != "PrisonDoor":
        # Two raised panels on each face, so the leaf reads as a door and not a board.
        for y0, y1 in ((0.25, 1.15), (1.45, drawn_h - 0.25)):
            children.append(visual("Panel", (cx, (y0 + y1) / 2, 0), (w - 0.4, y1 - y0, t + 0.03), "dark_wood"))
    if motion in ("swing", "swing-"):
        children.append(visual("Knob", (knob_x, min(1.3, h * 0.5), 0), (0.1, 0.1, t + 0.08), "yellow", shape="sphere"))
    leaf_obj = obj(leaf, tag=tag, comps=comps, children=children)
    if kind == "PrisonDoor":
        # The cell door starts open: it is shut on the player, not before.
        leaf_obj["rotation"] = [0, -SWING, 0]
        leaf_obj["components"].insert(1, rigidbody(40, kinematic=True))
    return obj(kind, children=[leaf_obj])


PREFABS = {k: door_prefab(k) for k in KINDS}


def doorway(kind, opening_name, name=None, tag=None, flip=False):
    """A door of `kind` hinged at one edge of a named wall opening."""
    level, axis, c, g0, g1, _ = L.opening(opening_name)
    y = L.LEVELS[level]
    a = g1 if flip else g0
    if axis == "x":
        pos, yaw = (a, y, c), 180 if flip else 0
    else:
        pos, yaw = (c, y, a), 90 if flip else -90
    inst = obj(name or opening_name, prefab=kind, pos=pos, rot=(0, yaw, 0))
    if tag:
        leaf = {"name": KINDS[kind][0], "tag": tag}
        if tag in SHUT_TO_HER:
            leaf["components"] = [{"type": "NavMeshObstacle", "carving": True}]
        inst["children"] = [leaf]
    return inst


# Locked doors she has no way to open: they carve from the start, so her paths go round them
# instead of leading her up to a door she would stand at until her patrol gives up. Once the
# player opens one, the door's own carving takes over (on while open, off once shut again).
SHUT_TO_HER = {"smalldoorLocked"}


# Doors in the house walls: kind, opening, object name, tag override.
HOUSE_DOORS = [
    ("InnerDoor", "DoorLivingRoom", None, None),
    ("InnerDoor", "DoorKitchen", None, None),
    ("InnerDoor", "DoorLibrary", None, None),
    ("InnerDoor", "DoorUtility", None, None),
    ("InnerDoor", "DoorBedroom", None, None),
    ("InnerDoor", "DoorChildRoom", None, None),
    ("InnerDoor", "DoorBedroom2", None, None),
    ("InnerDoor", "DoorBedroom3", None, None),
    ("InnerDoor", "BalconyDoor", None, None),
    ("InnerDoor", "SaunaDoorway", "SaunaDoor", None),
    ("SmallDoor", "GarageDoor", None, "smalldoorLocked"),
    ("SmallDoor", "GarageYardDoor", None, None),
    ("BackDoor", "BackDoor", None, None),
    ("PrisonDoor", "PrisonDoorway", "PrisonDoor", None),
]


def house_doors():
    return [doorway(kind, opening, name, tag) for kind, opening, name, tag in HOUSE_DOORS]


def fitted(kind, name, pos, yaw=0, tag=None):
    """A cabinet door, drawer or lid set into a piece of furniture."""
    inst = obj(name, prefab=kind, pos=pos, rot=(0, yaw, 0))
    if tag:
        inst["children"] = [{"name": KINDS[kind][0], "tag": tag}]
    return inst
