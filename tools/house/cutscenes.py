"""The game-over cutscenes' stages and their wiring to playerDead on the game controller.

    stages() -> [objects]    the stages, switched off until a lost run plays one
    wire(scenes) -> scenes   puts the car's cutscene rig into the car and wires playerDead

Three ways to lose a run:
- the cellar (standard), through his eyes: he lies in bed and she stands over him and strikes
  (cam1); he comes to on the floor of the cellar cell and she swoops down over him (cam2,
  morgaOverPlayer);
- the guillotine, seen from in front of it: he lies face down with his neck in the lunette, she
  looks him over and pulls the lever, and the blade drops (endScene2); from his own eyes the
  blade would be edge-on and out of sight;
- the car, through his eyes: he sits beside her in the car in the garage; she glances at him,
  reverses and rams the wall (PlayerendScene3, morgaInCar, the car's own "CarReverse" and
  "CarForward").
Her figures are built by the pursuer's body builder and move with her own clips. Every part of a
stage is drawn only (no colliders), so the stages never stand in her way or the player's.
"""
import math

import actors
import sounds
from kit import LAYER_PURSUER, animation, camera, clip, group, keys, light, marker, obj, track, ui_image, visual
from paths import CONTROLLER, MORGA, OVERLAYS, PLAYER
from wiring_player import add, find

CAR = "GarageParts/Car"
CAR_REST = (35.0, 0.0, 7.0)  # where the car stands in the garage; its drive clips start there
CELL_DOOR = "Doors/PrisonDoor/prisonDoor"
BED_HEAD = (3.0, 4.75, 2.45)  # his head on the pillow of the bed he wakes in
CUTSCENE_DEPTH = 4  # over every view of the game


def look_at(eye, target):
    """The Euler angles (pitch down positive, yaw from +z towards +x) that look from eye at target."""
    dx, dy, dz = (target[i] - eye[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return (round(pitch, 2), round(yaw, 2), 0)


def view(name, eye, target, fov=60, active=False):
    """A cutscene camera, which also hears for him while his own head is switched off."""
    return obj(name, active=active, pos=eye, rot=look_at(eye, target),
               comps=[camera(fov, 40, depth=CUTSCENE_DEPTH, near=0.05), {"type": "AudioListener"}])


def figure(name, anim_name, clip_names, pos, yaw, default=None, active=None, legs=None, glance=None):
    """Her body on an animation object carrying the named clips of her own. Held poses for a
    figure without clips: `legs` bends both legs at the hip by that many degrees (sitting),
    `glance` turns her head that far to her right."""
    clips = [c for c in actors.pursuer_clips() if c["name"] in clip_names]
    body = actors.pursuer_body()
    for part in body["children"]:
        if legs and part["name"] in ("LegL", "LegR"):
            part["rotation"] = [-legs, 0, 0]
        if glance and part["name"] == "Torso":
            head = next(c for c in part["children"] if c["name"] == "Head")
            head["rotation"] = [actors.REST["MorgaBody/Torso/Head"][0], -glance, 0]
    comps = [animation(clips, default=default, auto=default is not None)] if clips else None
    return obj(name, layer=LAYER_PURSUER, active=active, pos=pos, rot=(0, yaw, 0),
               children=[obj(anim_name, layer=LAYER_PURSUER, comps=comps, children=[body])])


def holder(name, clip_name, loop=False, volume=1.0):
    """A sound that plays as its object is switched on, heard wherever his view is."""
    return obj(name, active=False, comps=[sounds.source(clip_name, loop=loop, auto=True, volume=volume)])


# ---- the cellar (standard) --------------------------------------------------------------------
# He comes to on the cell floor, his head towards the middle of the cell, looking up past the
# doorway; she steps in over him from the doorway side and bends down.
CELL_FLOOR = -3.6
CELL_EYE = (6.5, CELL_FLOOR + 0.35, 5.0)
OVER_HIM = (8.0, CELL_FLOOR, 5.0)


def cellar():
    # Facing the bed (-x), her face is that far towards it; the view aims a little below it.
    x, y, z = actors.MORGA_END
    her_face = (x - actors.FACE[2], y + actors.FACE[1] - 0.45, z)
    return [
        view("EndCam1", BED_HEAD, her_face),
        view("EndCam2", CELL_EYE, (CELL_EYE[0] + 1.0, CELL_EYE[1] + 0.7, CELL_EYE[2])),
        figure("MorgaOverPlayer", "MorgaOverPlayerAnim", {"MorgaEnd"}, OVER_HIM, -90, default="MorgaEnd", active=False),
    ]


# ---- the guillotine ---------------------------------------------------------------------------
# A second guillotine in the storage room, his size: he lies face down on its bench with his neck
# in the lunette; she stands at the lever beside it. Seen from in front, low, so the blade hangs
# face-on over his head and her.
GILJO_STAGE = (7.5, -3.6, 17.5)
LUNETTE_H = 0.55
BLADE_TOP, BLADE_BOTTOM = 2.45, LUNETTE_H + 0.2
HER_AT_LEVER = (-1.0, 0.0, 0.55)
GILJO_EYE = (1.6, 1.2, 2.4)
VICTIM = [0.2, 0.2, 0.25]  # his clothes, as his own body


def guillotine():
    frame = "dark_wood"
    blade_path = keys([0, 0, BLADE_TOP, 0.15], [0.3, 0, BLADE_BOTTOM, 0.15])
    return obj("EndScene2", active=False, pos=GILJO_STAGE, children=[
        visual("Bench", (0, 0.25, -1.05), (0.6, 0.5, 1.9), "wood"),
        visual("PostL", (-0.45, 1.45, 0.15), (0.1, 2.9, 0.12), frame),
        visual("PostR", (0.45, 1.45, 0.15), (0.1, 2.9, 0.12), frame),
        visual("Crossbar", (0, 2.9, 0.15), (1.05, 0.14, 0.16), frame),
        visual("Lunette", (0, LUNETTE_H, 0.15), (0.8, 0.16, 0.12), "wood"),
        # From the left post out to where her right hand closes in the pull.
        visual("Lever", (-0.35, 1.22, 0.55), (0.05, 0.05, 0.82), "red", rot=(10.4, 14.2, 0)),
        visual("Basket", (0, 0.15, 0.75), (0.6, 0.3, 0.5), [0.45, 0.35, 0.2], shape="cylinder"),
        # Him: face down along the bench, his head through the lunette.
        visual("VictimBody", (0, 0.68, -0.85), (0.48, 0.85, 0.36), VICTIM, shape="capsule", rot=(90, 0, 0)),
        visual("VictimHead", (0, LUNETTE_H + 0.05, 0.38), (0.26, 0.3, 0.3), "skin", shape="sphere"),
        obj("GiljoBlade", comps=[animation([clip("giljotinOn", [track(position=blade_path)])])],
            pos=(0, BLADE_TOP, 0.15), children=[
                visual("Blade", (0, 0, 0), (0.8, 0.3, 0.03), "metal", rot=(0, 0, 14)),
                visual("Weight", (0, 0.24, 0), (0.84, 0.18, 0.08), "rust")]),
        figure("MorgaGiljo", "MorgaGiljoAnim", {"idle", "MorgaLooking", "MorgaPullGiljotin"}, HER_AT_LEVER, 90,
               default="idle"),
        view("GiljoCam", GILJO_EYE, (-0.35, 1.45, 0.3), fov=60, active=True),
        # A bare bulb over the guillotine: the storage room's own lamp is across the room.
        obj("GiljoLamp", pos=(0.8, 2.7, 1.8), comps=[light("lamp", 1.4, 6)]),
    ])


# ---- the car ----------------------------------------------------------------------------------
# In the car's own axes (it faces -z): she at the wheel on the -x side, he beside her.
SEAT_DRIVER = (-0.42, -0.35, 0.45)
CAR_EYE = (0.5, 1.5, 0.35)
CAR_SOUNDS = [  # name, sound, loops
    ("EndCarEngineStart", "car_start", False), ("EndCarEngine", "car_idle", True),
    ("EndCarReverse", "car_drive", False), ("EndCarForward", "car_drive", False), ("EndCarCrash", "car_crash", False),
]


def car_rig():
    """His place in the car, switched on with the cutscene: the camera, what the inside of the
    car shows from a seat (the car's boxes are seen from outside only), and the car's sounds."""
    trim = [0.12, 0.1, 0.1]
    door = [0.18, 0.22, 0.32]
    return obj("PlayerendScene3", active=False, children=[
        view("CarEndCam", CAR_EYE, (-0.42, 1.48, -0.45), fov=70, active=True),
        # The dome light: the garage lamp hardly reaches into the car.
        obj("DomeLight", pos=(0.1, 1.66, 0.5), comps=[light("lamp", 0.7, 2.5)]),
        visual("Floor", (0, 1.205, 0.3), (1.76, 0.02, 2.0), trim),
        visual("DriverSeat", (SEAT_DRIVER[0], 1.28, 0.55), (0.55, 0.16, 0.5), "fabric"),
        visual("DriverSeatBack", (SEAT_DRIVER[0], 1.5, 0.85), (0.55, 0.6, 0.12), "fabric"),
        visual("Dashboard", (0, 1.3, -0.72), (1.8, 0.2, 0.3), "black"),
        visual("SteeringWheel", (SEAT_DRIVER[0], 1.45, -0.45), (0.38, 0.03, 0.38), "black", shape="cylinder",
               rot=(-60, 0, 0)),
        visual("Roof", (0, 1.72, 0.3), (1.8, 0.04, 2.0), [0.15, 0.15, 0.17]),
        visual("WindscreenTop", (0, 1.69, -0.68), (1.8, 0.06, 0.07), "car"),
        *[visual(f"DoorInside{i}", (x, 1.33, 0.3), (0.04, 0.26, 2.0), door) for i, x in enumerate((-0.88, 0.88))],
        *[visual(f"APillar{i}", (x, 1.5, -0.68), (0.07, 0.45, 0.07), "car") for i, x in enumerate((-0.88, 0.88))],
        *[visual(f"BPillar{i}", (x, 1.5, 0.95), (0.07, 0.45, 0.09), "car") for i, x in enumerate((-0.88, 0.88))],
        visual("Windscreen", (0, 1.5, -0.7), (1.7, 0.45, 0.02), [0.55, 0.7, 0.8, 0.15]),
        group("EndCarSounds", [holder(n, s, loop=lp) for n, s, lp in CAR_SOUNDS]),
    ])


# The end's blood: a faint red over the view and streaks running down from the top edge, so the
# stage still shows through. x from the middle, length, width.
BLOOD_TINT = (0.45, 0.0, 0.0, 0.22)
BLOOD_STREAKS = [(-600, 170, 9), (-560, 260, 14), (-505, 90, 7), (-430, 120, 10), (-250, 330, 16), (-205, 140, 8),
                 (-60, 90, 9), (140, 210, 12), (180, 80, 6), (330, 150, 10), (470, 300, 15), (520, 120, 8), (600, 110, 11)]
BLOOD = (0.42, 0.01, 0.01, 0.75)


def blood_end(cover):
    """A smear along the top edge, and streaks running from it that end in a drop."""
    cover["components"][1]["color"] = list(BLOOD_TINT)
    top = (0.5, 1)
    streaks = [ui_image("Smear", top, (0, 0), (1280, 26), BLOOD, pivot=top, raycast=False)]
    for i, (x, h, w) in enumerate(BLOOD_STREAKS, start=1):
        streaks.append(ui_image(f"Streak{i}", top, (x, 0), (w, h), BLOOD, pivot=top, raycast=False))
        streaks.append(ui_image(f"Drop{i}", top, (x, -h + 2), (w * 1.6, w * 1.6), BLOOD, pivot=top, raycast=False))
    cover["children"] = streaks


def stages():
    return [group("EndScenes", [*cellar(), guillotine(), marker("CarStartPos", CAR_REST)])]


# ---- wiring -------------------------------------------------------------------------------------

def player_dead():
    sounds_of_car = {f: f"{CAR}/PlayerendScene3/EndCarSounds/{n}" for f, (n, _, _) in
                     zip(("carEngineStart", "carEngineSound", "carReverseSound", "carForwardSound", "carCrashSound"),
                         CAR_SOUNDS)}
    return {
        "blackScreenTexture": OVERLAYS + "/BlackScreen", "gameOverText": "Canvas/Messages/GameOverText",
        "gameOverTexture": "Canvas/Messages/GameOverText/GameOverTexture", "bloodscreenEnd": OVERLAYS + "/BloodScreenEnd",
        "playerInBed": "PlayerInBed", "player": PLAYER, "morga": MORGA, "MorgaEndPos": "Poses/MorgaEndPos",
        "cellarDoor": CELL_DOOR, "cam1": "EndScenes/EndCam1", "cam2": "EndScenes/EndCam2",
        "morgaOverPlayer": "EndScenes/MorgaOverPlayer", "morgaOverPlayerAnim": "EndScenes/MorgaOverPlayer/MorgaOverPlayerAnim",
        "soundHolder": "Sounds/EndSceneSound", "musicHolder": "Sounds/Music", "BGnoiceHolder": "Sounds/SoundHolder2",
        "endScene2": "EndScenes/EndScene2", "morgaAnimHolder": "EndScenes/EndScene2/MorgaGiljo/MorgaGiljoAnim",
        "giljoAnimHolder": "EndScenes/EndScene2/GiljoBlade", "giljoSoundHolder": "Sounds/GiljoEndSound",
        "PlayerendScene3": CAR + "/PlayerendScene3", "Car": CAR, "CarStartPos": "EndScenes/CarStartPos",
        "carSensors": "GarageParts/CarSensors", "carBumper": CAR + "/CarBumper",
        "Motorhuv": CAR + "/MotorhuvHinge/MotorhuvCarLid/MotorhuvCar", "morgaInCar": CAR + "/MorgaInCar",
        **sounds_of_car, "gameController": CONTROLLER,
    }


def wire_house(scene):
    objects = scene["objects"]
    car = find(objects, CAR)
    assert tuple(car["position"]) == CAR_REST, "the cutscene starts the car where it stands"
    # She drives, glancing at him.
    car["children"] += [car_rig(), figure("MorgaInCar", "MorgaInCarAnim", set(), SEAT_DRIVER, 180, active=False,
                                          legs=80, glance=75)]
    blood_end(find(objects, OVERLAYS + "/BloodScreenEnd"))
    add(find(objects, CONTROLLER), "playerDead", **player_dead())


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
