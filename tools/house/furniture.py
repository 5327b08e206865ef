"""Furniture: the 26 pieces that fall and are tidied back, the fixed furniture of each room with
its cabinet doors and drawers, and the hiding places (beds and coffins)."""
import math

from actors import CAPSULE_HALF
from doors import fitted
from kit import (LAYER_IGNORE_RAYCAST, animation, box_collider, camera, group, marker, obj, renderer, rigidbody,
                 solid, swing, visual, zone)


def stand(name, floor, size, col, tag=None, shape="box", collider=True):
    """A box standing on the floor point `floor`."""
    x, y, z = floor
    return solid(name, (x, y + size[1] / 2, z), size, col, tag=tag, shape=shape, collider=collider)


def table(name, floor, size, col, top_col=None):
    """A table: one box collider for the whole of it (what the player and her map meet), drawn as a
    top on four legs."""
    x, y, z = floor
    w, h, d = size
    top = 0.08
    legs = [visual("Leg", (sx * (w / 2 - 0.08), -top / 2, sz * (d / 2 - 0.08)), (0.09, h - top, 0.09), col)
            for sx in (-1, 1) for sz in (-1, 1)]
    return obj(name, pos=(x, y + h / 2, z), comps=[box_collider(size=size)],
               children=[visual("Top", (0, h / 2 - top / 2, 0), (w, top, d), top_col or col)] + legs)


def sofa(name, floor, size, col, facing):
    """A sofa as one collider: a seat, a back on the side away from `facing` (+1 or -1 along x), arms."""
    x, y, z = floor
    w, h, d = size
    seat = 0.58
    back = -facing * (w / 2 - 0.12)
    return obj(name, pos=(x, y, z), comps=[box_collider(size=size, center=(0, h / 2, 0))], children=[
        visual("Seat", (0, seat / 2, 0), (w, seat, d - 0.3), col),
        visual("Back", (back, h / 2, 0), (0.24, h, d), col),
        *[visual("Arm", (0, 0.38, sz * (d / 2 - 0.12)), (w, 0.76, 0.24), col) for sz in (-1, 1)],
        *[visual("Cushion", (0.05 * facing, seat + 0.05, sz * (d / 4 - 0.05)), (w - 0.3, 0.1, d / 2 - 0.25), "fabric")
          for sz in (-1, 1)],
    ])


# The 26 pieces the pursuer tidies up: name, centre of the piece at home, size, colour, shape.
PIECES = [
    ("LitetBordVR", (5.0, 0.4, 5.0), (0.8, 0.8, 0.8), "wood", "box"),
    ("LampaVR", (8.5, 0.8, 1.5), (0.3, 1.6, 0.3), "lamp", "cylinder"),
    ("TavlaVR", (0.13, 2.0, 3.0), (0.04, 0.8, 1.0), "orange", "box"),
    ("RumBVTavla", (0.13, 5.6, 15.0), (0.04, 0.8, 1.0), "blue", "box"),
    ("RumBVLampa", (8.5, 4.4, 18.5), (0.3, 1.6, 0.3), "lamp", "cylinder"),
    ("LjusstakeHall", (11.0, 0.25, 1.0), (0.15, 0.5, 0.15), "metal", "cylinder"),
    ("LjusstakeHall2", (19.0, 0.25, 1.0), (0.15, 0.5, 0.15), "metal", "cylinder"),
    ("LjusstakeCellar", (18.0, -3.35, 2.0), (0.15, 0.5, 0.15), "metal", "cylinder"),
    ("LitenTavla1", (19.87, 2.0, 2.0), (0.04, 0.5, 0.5), "green", "box"),
    ("LitenTavla2", (19.87, 2.0, 7.2), (0.04, 0.5, 0.5), "red", "box"),
    ("LitenTavla3", (19.87, 2.0, 8.6), (0.04, 0.5, 0.5), "yellow", "box"),
    ("TavlaSR1", (5.0, 5.6, 9.87), (1.0, 0.8, 0.04), "fabric", "box"),
    ("ChairSR1", (7.0, 4.1, 7.0), (0.5, 1.0, 0.5), "wood", "box"),
    ("Galge", (29.2, 4.45, 9.2), (0.4, 1.7, 0.4), "metal", "cylinder"),
    ("LampaSR2", (21.0, 4.4, 1.0), (0.3, 1.6, 0.3), "lamp", "cylinder"),
    ("LitetBordSR3", (27.0, 3.95, 17.0), (0.7, 0.7, 0.7), "wood", "box"),
    ("TavlaSR3", (29.87, 5.6, 15.0), (0.04, 0.8, 1.0), "red", "box"),
    ("TavlaKitchen", (25.0, 2.3, 0.13), (1.0, 0.7, 0.04), "yellow", "box"),
    ("Tallrik1", (22.0, 1.12, 0.4), (0.25, 0.02, 0.25), "white", "cylinder"),
    ("Tallrik2", (22.4, 1.12, 0.4), (0.25, 0.02, 0.25), "white", "cylinder"),
    ("Tallrik3", (22.8, 1.12, 0.4), (0.25, 0.02, 0.25), "white", "cylinder"),
    ("GallerDoor", (2.6, -2.62, 9.85), (1.3, 1.95, 0.06), "rust", "box"),
    ("WoodenBox", (16.0, -3.2, 6.0), (0.8, 0.8, 0.8), "wood", "box"),
    ("Pedistal", (17.0, 0.55, 8.5), (0.5, 1.1, 0.5), "white", "box"),
    ("ManikinDoll", (4.0, 4.5, 12.0), (0.5, 1.8, 0.5), "skin", "capsule"),
    ("MetalCanOuthouse", (-5.0, 0.3, 43.0), (0.4, 0.6, 0.4), "metal", "cylinder"),
]


# How each kind of piece sounds when it lands: noise component, field value of its sound.
# Paintings pick one of their list; plates break; the rest crash once.
def piece_noise(name):
    if "Tavla" in name:
        return "objectsFallFloorTavla", ["painting_fall", "furniture_crash"]
    if name.startswith("Ljusstake"):
        return "ljusstakeFallFloar", "drop_metal"
    if name.startswith("Tallrik"):
        return "objectFallFloor", "vase_break"
    return "objectFallFloor", "furniture_crash"


def floor_sensor(name, shape, hung):
    """The piece's noise volume, in the piece's own (scaled) axes. On a piece that stands on the
    floor it covers only the upper part and reaches a little past the sides, so it meets the floor
    when the piece tips over and never while it stands; a hung piece is covered whole."""
    half = 0.5 if shape == "box" else 1.0  # the cylinder and capsule span -1..1 before scaling
    if hung:
        centre, height = 0.0, 2 * half * 1.1
    else:
        centre, height = 0.2 * half * 2, 0.6 * half * 2
    member, sound = piece_noise(name)
    return obj("FloorSensor", layer=LAYER_IGNORE_RAYCAST, comps=[
        box_collider(size=(1.15 * 2 * half, height, 1.15 * 2 * half), center=(0, centre, 0), trigger=True),
        {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 25},
        {"type": member, "spawnObject": "TempNavObjects", "ParentObject": "~", "ObjectLjud": sound},
    ])


def piece_prefab(name, centre, size, col, shape):
    scale = size if shape == "box" else (size[0], size[1] / 2, size[2])
    # Resting on the floor when its bottom is within a few centimetres of a floor level.
    hung = min(abs(centre[1] - size[1] / 2 - level) for level in (-3.6, 0.0, 3.6, 7.2)) > 0.1
    # Frozen until something knocks it over; its noise volume calls the pursuer when it lands.
    return obj(name, scale=scale, comps=[renderer(shape, col), box_collider(), rigidbody(2.0, kinematic=True)],
               children=[floor_sensor(name, shape, hung)])


PREFABS = {p[0]: piece_prefab(*p) for p in PIECES}


def pieces():
    out = []
    for name, centre, *_ in PIECES:
        out.append(obj(name, prefab=name, pos=centre))
        out.append(marker(name + "Pos", centre))
    return group("FurniturePieces", out)


# ---- hiding places --------------------------------------------------------------------------

def bed_prefab():
    return obj("Bed", children=[
        # The mattress's top at 0.7, a person's bed; the frame on its legs leaves room to slide under.
        solid("Frame", (0, 0.40, 0), (1.42, 0.12, 2.22), "dark_wood"),
        solid("Mattress", (0, 0.58, 0), (1.35, 0.24, 2.1), "bed"),
        solid("HeadBoard", (0, 0.65, -1.06), (1.42, 1.3, 0.1), "dark_wood"),
        solid("FootBoard", (0, 0.45, 1.06), (1.42, 0.5, 0.08), "dark_wood", collider=False),
        solid("Pillow", (0, 0.76, -0.8), (0.9, 0.12, 0.35), "white", collider=False),
        solid("Blanket", (0, 0.71, 0.3), (1.39, 0.04, 1.4), "fabric", collider=False),
        *[solid("Leg", (x, 0.17, z), (0.08, 0.34, 0.08), "dark_wood") for x in (-0.65, 0.65) for z in (-1.05, 1.05)],
    ])


def coffin_prefab():
    # Hollow, so the view from inside meets its walls and the crack under the lid.
    wall = 0.05
    return obj("Coffin", children=[
        stand("Bottom", (0, 0, 0), (0.9, wall, 2.1), "black"),
        stand("SideLeft", (-0.45 + wall / 2, 0, 0), (wall, 0.7, 2.1), "black"),
        stand("SideRight", (0.45 - wall / 2, 0, 0), (wall, 0.7, 2.1), "black"),
        stand("HeadEnd", (0, 0, -1.05 + wall / 2), (0.9 - 2 * wall, 0.7, wall), "black"),
        stand("FootEnd", (0, 0, 1.05 - wall / 2), (0.9 - 2 * wall, 0.7, wall), "black"),
        obj("CoffinLock", pos=(0, 0.7, -1.05), comps=[box_collider(size=(0.95, 0.08, 2.1), center=(0, 0.04, 1.05))],
            children=[visual("Lid", (0, 0.04, 1.05), (0.95, 0.08, 2.1), "dark_wood")]),
        marker("CoffinHead", (0, 0.9, -0.7), active=True),
    ])


def beside(pos, yaw, right, up=0.0, ahead=0.0):
    """A point `right` metres out of a piece's open side (+x at yaw 0), `ahead` along its length."""
    x, y, z = pos
    a = math.radians(yaw)
    return (x + right * math.cos(a) + ahead * math.sin(a), y + up, z - right * math.sin(a) + ahead * math.cos(a))


def bed(n, pos, yaw=0):
    """Bed n: the view from under it ("BedCam<n>", switched on while he hides) on a rig turned so
    the hide button's yaw of -90 looks out of the open side, the zone beside it where the hide
    button is offered, the point she looks from and where he gets out."""
    return group(f"Bed{n}", [
        obj(f"BedModel{n}", prefab="Bed", pos=pos, rot=(0, yaw, 0)),
        obj(f"UnderBed{n}", pos=beside(pos, yaw, 0.2, up=0.22), rot=(0, 180 + yaw, 0), children=[
            obj(f"BedCam{n}", active=False, rot=(0, -90, 0), comps=[camera(70, 40, depth=2, near=0.05)])]),
        zone(f"BedHideZone{n}", beside(pos, yaw, 1.2, up=1.0), (1.0, 2.0, 2.4)),
        marker(f"BedTarget{n}", beside(pos, yaw, 1.6)),
        marker(f"BedExit{n}", beside(pos, yaw, 1.3, up=CAPSULE_HALF + 0.05)),  # his centre as he gets out
    ])


# The view from inside a coffin tilts up a little (the rig's pitch; the hide button sets only its yaw),
# so the crack under the lid fills more of it than the black walls do.
COFFIN_VIEW_TILT = 12


def coffin(name, pos, yaw=0):
    """A coffin with the view from inside it: lying with the head at the hinge, looking along to
    the foot, where the lid stands open a crack while he hides."""
    return group(name, [
        obj(name + "Model", prefab="Coffin", pos=pos, rot=(0, yaw, 0)),
        obj(name + "Rig", pos=beside(pos, yaw, 0, up=0.42, ahead=-0.8), rot=(COFFIN_VIEW_TILT, 180 + yaw, 0), children=[
            obj(name + "Cam", active=False, rot=(0, -180, 0), comps=[camera(60, 40, depth=2, near=0.05)])]),
        zone(name + "HideZone", beside(pos, yaw, 1.0, up=1.0), (1.2, 2.0, 2.4)),
        marker(name + "Target", beside(pos, yaw, 1.5)),
        marker(name + "PlayerPos", beside(pos, yaw, 1.2, up=CAPSULE_HALF + 0.05)),
    ])


# ---- fixed furniture of the rooms -----------------------------------------------------------

# A cabinet's `yaw` says where its front faces: 0 towards +z, 180 towards -z, 90 towards +x,
# -90 towards -x. Its doors and drawers turn with it, so they open and pull out of the front.
def cabinet(name, floor, size, col, doors=(), drawers=(), tag=None, yaw=0):
    """A cabinet body with its doors or drawers fitted on its front, all facing one way (`yaw`)."""
    kids = [stand(name + "Body", floor, size, col, tag=tag)]
    kids += [fitted(kind, f"{name}{kind}{i}", p, yaw) for i, (kind, p) in enumerate(doors, start=1)]
    kids += [fitted(kind, f"{name}Drawer{i}", p, yaw) for i, (kind, p) in enumerate(drawers, start=1)]
    return group(name, kids)


# The counter's cupboard doors, left to right: the day reset has four places for the first kind
# and two for the second.
KITCHEN_DOORS = ["KitchenDoor1", "KitchenDoor2", "KitchenDoor1", "KitchenDoor2", "KitchenDoor1", "KitchenDoor1"]


def kitchen():
    counter_z = 0.35
    front = counter_z + 0.36
    # Drawers over the four left-hand cupboards; the two on the right sit under the stove top.
    # Shut drawers sit flush with the front, a centimetre proud of it so the look ray meets them first.
    drawers = [("KitchenDrawer", (21.6 + i * 1.3, 0.95, front - 0.25)) for i in range(4)]
    doors = [(kind, (21.3 + i * 1.3, 0.05, front)) for i, kind in enumerate(KITCHEN_DOORS)]
    return group("KitchenFurniture", [
        cabinet("Counter", (25.0, 0.0, counter_z), (8.4, 1.1, 0.7), "white", doors=doors, drawers=drawers),
        cabinet("Fridge", (29.4, 0.0, 8.0), (0.9, 2.1, 0.9), "white", doors=[("KylDoor", (29.85, 0.05, 7.5))], yaw=180),
        solid("Microwave", (28.5, 1.3, 0.4), (0.6, 0.4, 0.4), "metal"),
        obj("MicroDoorHinge", pos=(28.2, 1.3, 0.18), children=[
            obj("MicroDoor", tag="microdoor", comps=[box_collider(size=(0.6, 0.4, 0.04), center=(0.3, 0, 0)),
                                                     animation([swing("MicroDoorOpen", "y", 100, 0.6)])],
                children=[visual("Model", (0.3, 0, 0), (0.6, 0.4, 0.04), "black")])]),
        visual("MicroSparks", (28.5, 1.3, 0.05), (0.3, 0.3, 0.05), "yellow", active=False),
        table("KitchenTable", (25.0, 0.0, 6.0), (2.0, 1.0, 1.2), "wood"),
    ])


def living_room():
    return group("LivingRoomFurniture", [
        sofa("Sofa", (2.0, 0.0, 3.5), (1.0, 1.1, 2.6), "rug_blue", facing=1),
        cabinet("CabinetVR", (5.0, 0.0, 9.6), (1.2, 1.6, 0.5), "dark_wood",
                doors=[("VitrinVRL", (4.4, 0.1, 9.33)), ("VitrinVRR", (5.6, 0.1, 9.33))], yaw=180),
    ])


def hall():
    return group("HallFurniture", [
        cabinet("CabinetHall", (10.35, 0.0, 8.5), (0.5, 1.6, 1.2), "dark_wood",
                doors=[("VitrinR", (10.62, 0.1, 8.4)), ("VitrinL", (10.62, 0.1, 8.6))], yaw=90),
        table("HallTable", (12.0, 0.0, 8.8), (1.2, 1.0, 0.6), "wood"),
    ])


def bedrooms():
    # The bureaus face -z from their front at z 7.7; shut drawers sit flush with it.
    bureau = [("BureauDrawer", (1.0, 3.6 + 0.2 + i * 0.3, 7.7 + 0.25 - 0.01)) for i in range(3)]
    bureau2 = [("BureauDrawer", (21.5, 3.6 + 0.2 + i * 0.3, 7.7 + 0.25 - 0.01)) for i in range(3)]
    return group("BedroomFurniture", [
        bed(1, (3.0, 3.6, 3.0)), bed(2, (25.0, 3.6, 3.0)), bed(3, (25.0, 3.6, 17.0)),
        cabinet("Bureau", (1.0, 3.6, 8.0), (0.9, 1.0, 0.6), "wood", drawers=bureau, yaw=180),
        cabinet("Bureau2", (21.5, 3.6, 8.0), (0.9, 1.0, 0.6), "wood", drawers=bureau2, yaw=180),
        cabinet("Wardrobe", (28.9, 3.6, 5.0), (1.2, 2.4, 1.4), "dark_wood", doors=[("Garde1Door", (28.25, 3.65, 4.5))],
                yaw=-90),
        zone("WardrobeHideZone", (28.9, 4.8, 5.0), (1.0, 2.2, 1.2)),
        stand("Cradle", (8.0, 3.6, 2.0), (0.7, 0.6, 1.0), "white"),
        zone("CradleZone", (8.0, 4.4, 2.0), (0.7, 0.6, 1.0)),
        stand("ToyChest", (2.0, 3.6, 19.0), (1.2, 0.6, 0.7), "red"),
        coffin("HouseCoffin", (6.0, 3.6, 16.0)),
    ])


def furniture():
    return group("Furniture", [living_room(), hall(), kitchen(), bedrooms(), pieces(),
                               table("Workbench", (38.5, 0.0, 11.0), (1.6, 1.15, 3.0), "wood"),
                               stand("Bunk", (2.0, -3.6, 2.0), (0.9, 0.5, 2.0), "rust")])


PREFABS_HIDING = {"Bed": bed_prefab(), "Coffin": coffin_prefab()}
