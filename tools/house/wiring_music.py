"""Music and ambience in the house: the night sound with the zones at the ways out that raise it
out in the yard and lower it again inside, and the apparition at the cradle that fades in and out
and is gone after 21 s.

    wire(scenes) -> scenes   adds the components (and the zones) in place (called once from generate.py)

The music faders of the hunt and the teddy are wired with the day cycle, which already reaches
their holders.
"""
from kit import group, obj, visual, zone
from wiring_player import add, component, find

NIGHT = "Sounds/NightSound"
NIGHT_ZONES = "NightSoundZones"
# The ways out: (name, where the door or window is, the axis its wall runs along, the side that is
# outdoors). A zone 1.4 m out raises the night sound, one 1.4 m in lowers it.
WAYS_OUT = [
    ("BackDoor", (25.0, 20.0), "x", +1),
    ("ExitDoor", (15.0, 0.0), "x", -1),
    ("GarageYardDoor", (34.7, 14.0), "x", +1),
    ("ClimbWindow", (0.0, 6.8), "z", -1),
]
ZONE_OFFSET = 1.4
ZONE_HEIGHT = 1.2
# Wide along the wall, shallow across it.
ZONE_ALONG, ZONE_ACROSS = 2.4, 1.0

VESSLIN = "UpstairsParts/Vagga/Vesslin"
# Alpha per second is 0.01 of this: 0.1, so each fade-in of 5 s brings it to half-seen.
VESSLIN_FADE_SPEED = 10


def night_zone(name, at, axis, outward):
    x, z = at
    size = (ZONE_ALONG, 2.4, ZONE_ACROSS) if axis == "x" else (ZONE_ACROSS, 2.4, ZONE_ALONG)
    def placed(sign):
        return (x, ZONE_HEIGHT, z + sign * ZONE_OFFSET) if axis == "x" else (x + sign * ZONE_OFFSET, ZONE_HEIGHT, z)
    high = zone(f"NightHigh{name}", placed(outward), size)
    low = zone(f"NightLow{name}", placed(-outward), size)
    add(high, "TriggerNightSoundHigh", nightSoundHolder=NIGHT)
    add(low, "TriggerNightSoundLow", nightSoundHolder=NIGHT)
    return [high, low]


def wire_night_sound(objects):
    night = find(objects, NIGHT)
    component(night, "AudioSource")["playOnAwake"] = True
    add(night, "FadeNightSound")
    objects.append(group(NIGHT_ZONES, [z for way in WAYS_OUT for z in night_zone(*way)]))


def wire_apparition(objects):
    figure = find(objects, VESSLIN)
    # It starts unseen and fades in once the cradle shows it.
    component(figure, "MeshRenderer")["materials"][0]["color"][3] = 0.0
    figure["children"] = figure.get("children", []) + [
        visual("VesslinHair", (0.0, 0.56, 0.0), (0.75, 0.2, 1.2), [0.75, 0.75, 0.8, 0.0], shape="sphere"),
        obj("VesslinMist", pos=(0.0, -0.4, 0.0), rot=(-90, 0, 0),
            comps=[{"type": "ParticleSystem", "rate": 12, "lifetime": 2.5, "color": [0.85, 0.85, 1.0, 0.2],
                    "size": 0.3, "range": 0.6, "coneAngle": 25}]),
    ]
    add(figure, "vesslinAppear", fadeSpeed=VESSLIN_FADE_SPEED, vesslinTexture=VESSLIN,
        vesslinHairTexture=VESSLIN + "/VesslinHair", particleSys=VESSLIN + "/VesslinMist")


def wire(scenes):
    objects = scenes["Scene"]["objects"]
    wire_night_sound(objects)
    wire_apparition(objects)
    return scenes
