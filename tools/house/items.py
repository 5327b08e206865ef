"""Items: one template per kind carrying its tag, the held models in the hand, the five random
layouts (OP1..OP5) and the items that always lie in the same place."""
from kit import LAYER_IGNORE_RAYCAST, LAYER_PLAYER, box_collider, capsule_collider, group, obj, renderer, rigidbody, sphere_collider, visual

# tag, held model, shape, size, colour. Keys glow a little so they read as keys in the dark.
ITEMS = [
    ("avbitare", "avbitare", "box", (0.08, 0.04, 0.3), "red"),
    ("hammer", "hammare", "box", (0.1, 0.35, 0.06), "metal"),
    ("vas", "vas", "cylinder", (0.25, 0.2, 0.25), "blue"),
    ("vas2", "vas2", "cylinder", (0.2, 0.25, 0.2), "green"),
    ("safekey", "safeKey", "box", (0.05, 0.02, 0.15), "yellow"),
    ("exitkey", "exitKey", "box", (0.06, 0.02, 0.2), "orange"),
    ("hanglockkey", "hanglockKey", "box", (0.05, 0.02, 0.15), "white"),
    ("dpadlockCode", "padlockCode", "box", (0.2, 0.01, 0.14), "white"),
    ("armborst", "armborst", "box", (0.6, 0.12, 0.7), "dark_wood"),
    ("weaponkey", "weaponKey", "box", (0.05, 0.02, 0.15), "blue"),
    ("screwdriver", "screwdriver", "box", (0.04, 0.04, 0.28), "yellow"),
    ("plankawalk", "planka", "box", (0.3, 0.0, 2.0), "wood"),
    ("battery", "battery", "cylinder", (0.08, 0.08, 0.08), "green"),
    ("tb1", "tb1", "box", (0.25, 0.25, 0.02), "orange"),
    ("tb2", "tb2", "box", (0.25, 0.25, 0.02), "orange"),
    ("tb3", "tb3", "box", (0.25, 0.25, 0.02), "orange"),
    ("tb4", "tb4", "box", (0.25, 0.25, 0.02), "orange"),
    ("playhousekey", "playhouseKey", "box", (0.05, 0.02, 0.15), "green"),
    ("melon", "melon", "sphere", (0.3, 0.3, 0.3), "green"),
    ("teddy", "teddy", "capsule", (0.3, 0.2, 0.25), "orange"),
    ("kugg1", "kugg1", "cylinder", (0.3, 0.03, 0.3), "metal"),
    ("kugg2", "kugg2", "cylinder", (0.25, 0.03, 0.25), "metal"),
    ("message", "message", "box", (0.2, 0.01, 0.28), "white"),
    ("brunnsvevpickup", "brunnsvev", "box", (0.06, 0.06, 0.5), "rust"),
    ("shotgun", "oldShotgun", "box", (0.1, 0.12, 1.0), "dark_wood"),
    ("shotgunp1", "gunDel1", "box", (0.08, 0.08, 0.4), "metal"),
    ("shotgunp2", "gunDel2", "box", (0.08, 0.1, 0.3), "dark_wood"),
    ("shotgunp3", "gunDel3", "box", (0.06, 0.06, 0.25), "metal"),
    ("carkey", "carKey", "box", (0.05, 0.02, 0.12), "car"),
    ("topplock", "topplock", "box", (0.5, 0.15, 0.3), "metal"),
    ("carbattery", "carbattery", "box", (0.3, 0.25, 0.2), "black"),
    ("gascan", "gascan", "box", (0.3, 0.4, 0.15), "red"),
    ("wrench", "wrench", "box", (0.05, 0.03, 0.3), "metal"),
    ("sparkplug", "sparkplug", "cylinder", (0.04, 0.06, 0.04), "white"),
    ("meat", "meat", "box", (0.25, 0.1, 0.18), "red"),
    ("specialkey", "specialkey", "box", (0.06, 0.02, 0.2), "red"),
    ("book", "book", "box", (0.2, 0.0, 0.28), "blue"),
    ("pepperspray", "pepperspray", "cylinder", (0.06, 0.1, 0.06), "orange"),
    ("remotecontrol", "remote", "box", (0.08, 0.03, 0.16), "black"),
    # Loaded straight into a weapon instead of being held.
    ("arrow", None, "box", (0.03, 0.03, 0.5), "yellow"),
    ("ammo", "ammo", "box", (0.06, 0.06, 0.1), "red"),
]

GLOWING = {"safekey", "exitkey", "hanglockkey", "weaponkey", "playhousekey", "carkey", "specialkey"}


def template_name(tag, held):
    """The put-down template: "new" + held model, as the hand's fields name it."""
    if tag == "teddy":
        return "Teddy"
    if tag == "arrow":
        return "ArrowPickup"
    if held in ("avbitare", "hammare"):
        return "new" + held.capitalize()
    return "new" + held


def _collider(shape, size):
    if shape == "sphere":
        return sphere_collider(0.5)
    if shape == "capsule":
        return capsule_collider(0.5, 2.0)
    if shape == "cylinder":
        return box_collider(size=(1, 2, 1))  # the cylinder mesh is two units tall, as the capsule
    return box_collider()


def drop_sound(tag, col):
    """Vases break, metal and keys clank, the rest land with a knock."""
    if tag.startswith("vas"):
        return "vase_break"
    if col == "metal" or tag.endswith("key"):
        return "drop_metal"
    return "drop_item"


def drop_sensor(sound):
    """The noise an item makes each time it lands on the floor (a dropped copy, or a layout item
    knocked off a table): a volume a little larger than the item, in its own scaled axes."""
    return obj("FloorSensor", layer=LAYER_IGNORE_RAYCAST, comps=[
        box_collider(size=(1.3, 1.3, 1.3), trigger=True),
        {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 25},
        {"type": "HandObjectFalls", "spawnObject": "TempNavObjects", "ParentObject": "~",
         "ObjectLjud": sound},
    ])


def item_prefab(tag, held, shape, size, col, noisy=True):
    glow = col if tag in GLOWING else None
    scale = size if shape not in ("cylinder", "capsule") else (size[0], size[1] / 2, size[2])
    return obj(template_name(tag, held), tag=tag, scale=scale,
               comps=[renderer(shape, col, emission=[c * 0.4 for c in _rgb(col)] if glow else None),
                      _collider(shape, size), rigidbody(0.5)],
               children=[drop_sensor(drop_sound(tag, col))] if noisy else None)


def lying_name(tag, held):
    """The template of an item that lies where a layout puts it: the same item without the drop
    noise, since a layout switched on around items already on the floor is no noise."""
    return template_name(tag, held) + "Lying"


def _rgb(col):
    from kit import color
    return color(col)[:3]


PREFABS = {template_name(t, h): item_prefab(t, h, s, z, c) for t, h, s, z, c in ITEMS}
PREFABS.update({lying_name(t, h): item_prefab(t, h, s, z, c, noisy=False) for t, h, s, z, c in ITEMS})
# The teddy that falls out of the house comes back to the reset point, and the player walks
# through it rather than kicking it about.
PREFABS["Teddy"]["components"].append({"type": "teddyFalls", "ParentObject": "~"})
# The day cycle and the cradle both want a teddy called "Teddy"; the hand's template is the same one.
PREFABS["newteddy"] = obj("Teddy", prefab="Teddy")
# An arrow fired from the crossbow: it flies on its own body and is read by tag when it hits.
PREFABS["Arrow"] = obj("Arrow", tag="arrow", scale=(0.03, 0.03, 0.6),
                       comps=[renderer("box", "yellow"), box_collider(), rigidbody(0.1)])


# In the hand an item is near the eye, so small things are drawn larger than they lie, until
# their longest side reads at a glance (a key as large as a screwdriver), at most this much.
HELD_LONGEST = 0.3
HELD_MAX_ENLARGE = 3.0


def held_size(size):
    factor = min(HELD_MAX_ENLARGE, max(1.0, HELD_LONGEST / max(size)))
    return tuple(round(v * factor, 4) for v in size)


def held_models():
    """The hand: one model per item, all hidden until that item is held."""
    models = []
    for tag, held, shape, size, col in ITEMS:
        if held:
            size = held_size(size)
            scale = size if shape not in ("cylinder", "capsule") else (size[0], size[1] / 2, size[2])
            models.append(obj(held, layer=LAYER_PLAYER, active=False, scale=scale, comps=[renderer(shape, col)]))
    # Crossbow states and the arrow on it.
    for name, col in (("arrowArmborst", "yellow"), ("Armborstladdad", "dark_wood"), ("ArmborstOladdad", "wood")):
        models.append(obj(name, layer=LAYER_PLAYER, active=False, scale=(0.5, 0.1, 0.6), comps=[renderer("box", col)]))
    return models


def placed(tag, name, pos, active=None, rot=None):
    """An item lying at `pos` (the floor point under it)."""
    for t, h, shape, size, _ in ITEMS:
        if t == tag:
            lifted = (pos[0], pos[1] + size[1] / 2 + 0.02, pos[2])
            return obj(name, prefab=lying_name(t, h), pos=lifted, rot=rot, active=active)
    raise KeyError(tag)


# The five random layouts: OP1 holds 7 items, OP2 5, OP3 6, OP4 7, OP5 7. Each day cycle run
# switches one on, so the key items move about between runs.
LAYOUTS = [
    [("exitkey", (4.0, 0.0, 17.5)), ("hanglockkey", (27.0, 3.6, 3.0)), ("hammer", (15.0, -3.6, 2.0)),
     ("avbitare", (37.0, 0.0, 12.8)), ("screwdriver", (25.0, 7.2, 15.0)), ("weaponkey", (4.0, 0.0, 1.5)),
     ("safekey", (38.0, 0.0, 40.0))],
    [("exitkey", (26.0, 0.0, 1.0)), ("hanglockkey", (3.0, 3.6, 15.0)), ("hammer", (36.0, 0.0, 12.0)),
     ("avbitare", (8.0, -3.6, 12.0)), ("weaponkey", (17.0, 0.0, 1.0))],
    [("exitkey", (38.0, 0.0, 40.0)), ("hanglockkey", (12.0, 0.0, 1.0)), ("hammer", (4.0, 3.6, 2.0)),
     ("avbitare", (25.0, 0.0, 12.0)), ("screwdriver", (11.0, -3.6, 16.0)), ("safekey", (27.0, 3.6, 3.0))],
    [("exitkey", (8.0, -3.6, 12.0)), ("hanglockkey", (36.0, 0.0, 12.0)), ("hammer", (26.0, 7.2, 5.0)),
     ("avbitare", (4.0, 0.0, 1.5)), ("screwdriver", (28.0, 3.6, 12.0)), ("weaponkey", (25.0, 0.0, 12.0)),
     ("safekey", (17.0, 0.0, 1.0))],
    [("exitkey", (28.0, 3.6, 12.0)), ("hanglockkey", (4.0, 0.0, 17.5)), ("hammer", (12.0, 0.0, 1.0)),
     ("avbitare", (11.0, -3.6, 16.0)), ("screwdriver", (36.0, 0.0, 12.0)), ("weaponkey", (3.0, 3.6, 15.0)),
     ("safekey", (26.0, 0.0, 1.0))],
]


def layout_name(layout, k):
    return f"OP{layout}" if k == 1 else f"OP{layout}_{k}"


def item_layouts():
    groups = []
    for i, items in enumerate(LAYOUTS, start=1):
        members = [placed(tag, layout_name(i, k), pos, active=False) for k, (tag, pos) in enumerate(items, start=1)]
        groups.append(group(f"Layout{i}", members))
    return group("ItemLayouts", groups)


# Items that do not move between runs.
FIXED = [
    ("vas", "Vas", (1.0, 0.0, 9.0)), ("vas2", "Vas2", (29.0, 0.0, 19.0)),
    ("dpadlockCode", None, None),  # placed by the exit-door set-up (five alternatives)
    ("armborst", "Crossbow", (4.0, -3.6, 18.5)), ("arrow", "ArrowOnFloor", (6.0, -3.6, 18.5)),
    ("plankawalk", "LoosePlank", (28.0, 0.0, 16.0)), ("playhousekey", "PlayhouseKey", (2.5, 0.0, 41.0)),
    ("melon", "Melon", (26.0, 0.0, 1.5)), ("kugg1", "Kugg1", (28.0, -3.6, 18.0)), ("kugg2", "Kugg2", (7.0, 7.2, 18.0)),
    ("message", "Message", (2.0, 3.6, 1.5)), ("brunnsvevpickup", "Brunnsvev", (36.0, 0.0, 43.0)),
    ("shotgunp1", "ShotgunPart1", (8.0, 7.2, 2.0)), ("shotgunp2", "ShotgunPart2", (28.0, -3.6, 12.0)),
    ("shotgunp3", "ShotgunPart3", (-5.6, 0.0, 43.8)),
    ("topplock", "EnginePart", (22.0, 7.2, 18.0)), ("carbattery", "CarBattery", (21.0, -3.6, 18.5)),
    ("sparkplug", "SparkPlug", (1.5, 3.6, 18.0)), ("meat", "Meat", (29.0, 0.0, 9.0)),
    ("specialkey", "SpecialKey", (8.0, 3.6, 18.5)), ("book", "Book", (16.0, 3.6, 1.0)),
    ("pepperspray", "PepperSpray", (22.5, 3.6, 1.0)), ("remotecontrol", "RemoteControl", (12.0, 3.6, 19.0)),
    ("ammo", "Ammo", (22.5, 3.6, 19.0)),
]


def fixed_items():
    return group("Items", [placed(tag, name, pos) for tag, name, pos in FIXED if name])


# Items whose place is drawn at the start of a run: component, its field prefix, the item, and the
# placements, all inactive until the component switches one on.
RANDOM_PLACES = [
    ("RandomKeyPlace", "keyPlace", "carkey", "CarKey", [(5.0, 0.0, 18.5), (13.0, 0.0, 12.0), (27.0, 0.0, 17.0)]),
    ("RandomKofotPlace", "kofotPlace", "wrench", "Wrench", [(37.0, 0.0, 10.0), (16.0, -3.6, 16.0), (24.0, 0.0, 3.0)]),
    ("RandomDunkPlace", "dunkPlace", "gascan", "GasCan",
     [(39.0, 0.0, 1.0), (33.0, 0.0, 12.0), (22.0, 0.0, 17.0), (17.0, -3.6, 12.0)]),
]


def random_places():
    groups = []
    for component, field, tag, name, spots in RANDOM_PLACES:
        members = [placed(tag, f"{name}{i}", pos, active=False) for i, pos in enumerate(spots, start=1)]
        refs = {f"{field}{i}": f"./{name}{i}" for i in range(1, len(spots) + 1)}
        groups.append(group(name + "Places", members, comps=[{"type": component, **refs}]))
    return group("RandomPlaces", groups)
