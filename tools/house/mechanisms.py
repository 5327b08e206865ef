"""The house's machinery: the exit door and its locks, the cellar prison and sauna, the attic,
the garage and the car, the yard, the secret door, traps, zones, falls and the lights."""
import car as car_parts
import creatures
from actors import CAPSULE_HALF
import layout as L
from doors import fitted
import lighting
from furniture import coffin, stand
from items import placed
from sounds import source
from kit import (LAYER_IGNORE_RAYCAST, animation, box_collider, camera, clip, group, keys, light, marker, obj,
                 obstacle, rattle, renderer, rigidbody, slide, solid, swing, track, visual, zone)


def animated(name, pos, size, col, clips, tag=None, rot=None, active=None, collider=True, shape="box"):
    """A moving part: its own object carries the clips; the model is a child so clips can turn it."""
    comps = [animation(clips)]
    if collider:
        comps.insert(0, box_collider(size=size))
    return obj(name, tag=tag, pos=pos, rot=rot, active=active, comps=comps,
               children=[visual("Model", (0, 0, 0), size, col, shape=shape)])


def nail():
    """A plank's nail: a hinge at its left end, about the axis through the board."""
    return {"type": "HingeJoint", "anchor": [-0.5, 0, 0], "axis": [0, 0, 1]}


def padlock(name, centre, col, tag):
    """A padlock hanging on its hasp: its body is set free when it is opened."""
    return obj(name, tag=tag, pos=centre, scale=(0.15, 0.2, 0.08),
               comps=[renderer("box", col), box_collider(), rigidbody(1, kinematic=True)])


def target(name, centre, size, col, tag, active=None, shape="box"):
    """Something an item is used on: recognised by its tag when the look ray hits it."""
    return solid(name, centre, size, col, tag=tag, active=active, shape=shape)


def exit_door():
    x, z = 15.0, 0.0
    lamp_off = [0.5, 0.05, 0.05]
    return group("ExitDoorArea", [
        animated("ExitDoor", (x, 1.5, z), (1.4, 3.0, 0.12), "dark_wood",
                 [slide("ExitDoorOpen", (x, 1.5, z), (x - 1.3, 1.5, z), 1.5)], tag="exitdoor"),
        # Two planks nailed across, a padlock, and the extra locks the difficulty puts on.
        # The planks hang on a nail at their left end: the first blow leaves one swinging there.
        obj("Planka1", tag="planka", pos=(x, 1.2, 0.2), rot=(0, 0, 12),
            comps=[renderer("box", "wood"), box_collider(), rigidbody(3, kinematic=True), nail()],
            scale=(1.9, 0.2, 0.06)),
        obj("Planka2", tag="planka", pos=(x, 2.2, 0.2), rot=(0, 0, -10),
            comps=[renderer("box", "wood"), box_collider(), rigidbody(3, kinematic=True), nail()],
            scale=(1.9, 0.2, 0.06)),
        # The bar the padlock holds across the door; both fall when the padlock comes off.
        obj("Bom", pos=(x + 0.2, 1.5, 0.12), scale=(1.3, 0.1, 0.06),
            comps=[renderer("box", "metal"), box_collider(), rigidbody(4, kinematic=True)]),
        obj("Hanglock", tag="hanglock", pos=(x + 0.5, 1.5, 0.26), comps=[renderer("box", "metal"), box_collider(),
                                                                         rigidbody(1, kinematic=True)], scale=0.15),
        # The code padlock and the hasp it holds shut, put on the door by the exit-door set-up.
        group("CodeLock", [
            obj("Dpadlock", tag="dpadlock", pos=(x + 0.5, 1.9, 0.26),
                comps=[renderer("box", "blue"), box_collider(), rigidbody(1, kinematic=True)],
                scale=(0.15, 0.2, 0.08)),
            animated("DdoorLock", (x + 0.5, 2.05, 0.16), (0.08, 0.25, 0.04), "metal",
                     [swing("DlockAnim", "z", 60, 0.6)], collider=False),
        ], active=False),
        group("BatteryLock", [
            animated("BatteryHolder", (x - 0.55, 1.5, 0.26), (0.2, 0.3, 0.1), "green",
                     [slide("BatteryLockOpen", (x - 0.55, 1.5, 0.26), (x - 0.55, 1.5, 0.4), 0.6)],
                     tag="batteryholder"),
            animated("BatterySpak", (x - 0.55, 1.8, 0.3), (0.05, 0.25, 0.05), "metal",
                     [swing("BattSpakOK", "x", -60, 0.5), swing("BattSpakNotOK", "x", -20, 0.5)]),
            visual("BatteryOnPlace", (x - 0.55, 1.5, 0.33), (0.08, 0.16, 0.08), "green", active=False),
        ], active=False),
        group("ExtremeLock", [
            animated("ExtremeLockLever", (x + 0.55, 2.5, 0.3), (0.06, 0.35, 0.06), "red",
                     [swing("Spak", "x", -70, 0.6)], tag="spak"),
            visual("ExtremeLockOn", (x + 0.55, 2.2, 0.28), (0.25, 0.2, 0.1), "red"),
            visual("ExtremeLockOff", (x + 0.55, 2.2, 0.28), (0.25, 0.2, 0.1), "green", active=False),
        ], active=False),
        obj("LampaDoor1", pos=(x - 1.0, 2.8, 0.15), scale=0.2, comps=[renderer("sphere", "red", emission=lamp_off)]),
        obj("LampaDoor2", pos=(x + 1.0, 2.8, 0.15), scale=0.2, comps=[renderer("sphere", "red", emission=lamp_off)]),
        target("BlueKabel", (x - 1.0, 2.0, 0.12), (0.04, 1.4, 0.04), "blue", "bluekabel"),
        visual("AvklipptKabel", (x - 1.0, 1.6, 0.12), (0.04, 0.6, 0.04), "blue", active=False),
        # Five places for the code and five for the battery; the exit-door set-up picks one of each.
        group("PadlockCodePlaces", [placed("dpadlockCode", f"padlockCodePL{i}", p, active=False) for i, p in
                                    enumerate([(28.0, 3.6, 1.0), (6.0, -3.6, 12.0), (36.0, 0.0, 30.0),
                                               (16.0, 7.2, 18.0), (8.0, 0.0, 12.0)], start=1)]),
        group("BatteryPlaces", [placed("battery", f"battery{i}", p, active=False) for i, p in
                                enumerate([(22.0, 0.0, 18.0), (9.0, 3.6, 18.0), (28.0, 7.2, 2.0),
                                           (12.0, -3.6, 3.0), (31.0, 0.0, 1.0)], start=1)]),
    ])


def prison():
    # The cell door is hung from the cellar hall's side of the wall (x = 10).
    return group("Prison", [
        obj("Sprint1", tag="sprint1", pos=(10.2, -2.6, 4.1), scale=(0.08, 0.08, 0.35),
            comps=[renderer("cylinder", "metal"), box_collider(), rigidbody(0.5, kinematic=True),
                   animation([slide("sprintAnim", (10.2, -2.6, 4.1), (10.2, -2.6, 3.7), 0.4)])]),
        obj("Sprint2", tag="sprint2", pos=(10.2, -1.4, 4.1), scale=(0.08, 0.08, 0.35),
            comps=[renderer("cylinder", "metal"), box_collider(), rigidbody(0.5, kinematic=True),
                   animation([slide("sprintAnim", (10.2, -1.4, 4.1), (10.2, -1.4, 3.7), 0.4)])]),
        visual("Sparkle1", (10.3, -2.6, 4.1), (0.15, 0.15, 0.15), "yellow", shape="sphere", active=False,
               emission="yellow"),
        visual("Sparkle2", (10.3, -1.4, 4.1), (0.15, 0.15, 0.15), "yellow", shape="sphere", active=False,
               emission="yellow"),
        group("SecurityCamera", [
            target("Kamera", (11.0, -1.0, 0.5), (0.3, 0.25, 0.45), "black", "camera"),
            visual("KameraBroken", (11.0, -3.5, 0.8), (0.3, 0.1, 0.4), "black", active=False),
            obj("Kameralampa", pos=(11.0, -0.85, 0.75), scale=0.08,
                comps=[renderer("sphere", "metal", emission=[0.6, 0.05, 0.05]),
                       source("camera_beep", spatial=True, range_=15)]),
            zone("CameraSeeTrigger", (15.0, -2.6, 4.0), (8.0, 2.0, 6.0)),
        ]),
        zone("PrisonDoorTrigger", (8.5, -2.6, 5.0), (2.5, 2.0, 3.0)),
        zone("PrisonHideZone", (4.0, -2.6, 5.0), (7.0, 2.0, 8.0)),
        group("PrisonGaller", [solid("Galler", (2.6, -2.62, 9.7), (1.3, 1.95, 0.04), "rust")]),
        visual("NoiceObjectsPrison", (9.0, -3.5, 5.0), (0.1, 0.1, 0.1), "black", active=False),
    ])


def sauna():
    return group("SaunaParts", [
        stand("SaunaBench", (25.0, -3.6, 1.0), (6.0, 0.6, 1.2), "wood"),
        stand("SaunaHeater", (28.8, -3.6, 8.5), (1.0, 1.0, 1.0), "black"),
        animated("BastuSpak", (19.8, -2.2, 3.6), (0.08, 0.3, 0.08), "red", [swing("BastuSpakOn", "x", -60, 0.3),
                                                                             swing("BastuSpakOff", "x", 0, 0.3, start=-60)],
                 tag="bastuspakOff"),
        # The bar starts up, above her head; dropped it shuts the sauna door from outside.
        animated("BastuBom", (19.75, -1.0, 5.0), (0.1, 0.15, 1.8), "wood",
                 [slide("BastuBomNer", (19.75, -1.0, 5.0), (19.75, -1.8, 5.0), 0.4),
                  slide("BastuBomUpp", (19.75, -1.8, 5.0), (19.75, -1.0, 5.0), 0.4)], tag="bastubomUppe",
                 rot=(0, 0, 0)),
        # Steam only while the heater's switch is on.
        obj("BastuSteam", pos=(27.0, -2.5, 5.0), rot=(-90, 0, 0),
            comps=[{"type": "ParticleSystem", "emissionEnabled": False, "rate": 40, "lifetime": 2.0,
                    "color": [0.9, 0.9, 0.9, 0.25], "size": 0.4, "range": 2.0, "coneAngle": 40}]),
        zone("BastuTrigger", (25.0, -2.6, 5.0), (9.6, 2.0, 9.6)),
        obj("BastuDoorCarv", pos=(20.0, -3.6, 5.0), comps=[obstacle((0.3, 3.0, 1.4), center=(0, 1.5, 0))]),
        visual("NoiceObjectBastu", (19.0, -3.5, 5.0), (0.1, 0.1, 0.1), "black", active=False),
    ])


def cellar_rooms():
    return group("CellarParts", [
        group("Giljotin", [
            stand("GiljotinFrame", (5.0, -3.6, 15.0), (1.2, 2.6, 0.3), "dark_wood"),
            animated("GiljotinKlinga", (5.0, -1.4, 15.0), (1.0, 0.3, 0.05), "metal",
                     [slide("giljotinOn", (5.0, -1.4, 15.0), (5.0, -2.6, 15.0), 0.3)], tag="giljotinklinga",
                     collider=False),
            animated("GiljotinSpak", (6.0, -2.6, 15.0), (0.06, 0.5, 0.06), "red",
                     [swing("GiljotinSpakDown", "x", 60, 0.4)], tag="giljotinspak"),
            target("GiljoCutArea", (5.0, -2.7, 15.0), (0.8, 0.3, 0.6), "wood", "giljocutarea"),
            visual("MelonInPlace", (5.0, -2.4, 15.0), (0.3, 0.3, 0.3), "green", shape="sphere", active=False),
            visual("DeladMelon", (5.0, -2.5, 15.0), (0.3, 0.15, 0.3), "red", shape="sphere", active=False),
            placed("safekey", "KeyShow", (5.0, -2.55, 15.3), active=False),
            zone("GiljotinTrigger", (5.0, -2.5, 15.0), (0.9, 0.5, 0.7)),
        ]),
        group("Fan", [
            obj("FanHum", pos=(25.0, -2.2, 19.4), comps=[source("fan_spin", loop=True, auto=True, volume=0.6, spatial=True,
                                                                  range_=12)]),
            animated("FanBlades", (25.0, -2.2, 19.7), (1.2, 1.2, 0.06), "metal",
                     [clip("FanSpinn", [track(euler=keys([0, 0, 0, 0], [0.5, 0, 0, 360]))], wrap="loop")],
                     tag="fanhurt"),
            solid("FanCollider", (25.0, -2.2, 19.5), (1.4, 1.4, 0.3), "metal"),
            animated("TunnelLock", (27.0, -2.2, 19.8), (0.2, 0.2, 0.1), "rust",
                     [slide("TunnelLock", (27.0, -2.2, 19.8), (27.0, -2.2, 19.4), 0.5)]),
        ]),
        target("BlueKabelCellar", (29.85, -1.5, 15.0), (0.04, 1.6, 0.04), "blue", "bluekabelcellar"),
        visual("AvklipptKabelCellar", (29.85, -2.0, 15.0), (0.04, 0.6, 0.04), "blue", active=False),
        zone("VentZone", (2.6, -2.7, 10.0), (1.2, 1.9, 1.4)),
    ])


def attic():
    return group("AtticParts", [
        creatures.spider(),
        target("PlateVind", (6.0, 7.25, 17.0), (0.5, 0.05, 0.5), "white", "platevind"),
        visual("MeatOnPlate", (6.0, 7.32, 17.0), (0.25, 0.1, 0.18), "red", active=False),
        zone("SpiderFoodTrigger", (6.0, 7.8, 17.0), (1.2, 1.2, 1.2)),
        animated("SpiderLucka", (8.0, 7.25, 19.0), (1.2, 0.08, 1.2), "wood",
                 [swing("SpiderLuckaClose", "x", 0, 0.5, start=-80)]),
        group("AtticLock", [
            animated("SpecialkeyLock", (10.15, 8.7, 15.5), (0.12, 0.2, 0.12), "red",
                     [slide("vind2LockOpen", (10.15, 8.7, 15.5), (10.15, 7.3, 15.5), 0.5)], tag="vind2lock"),
            visual("SpecialkeyInPlace", (10.22, 8.7, 15.5), (0.05, 0.02, 0.15), "red", active=False),
            obj("SpecialkeyDoorway", pos=(10.0, 7.2, 14.0), rot=(0, -90, 0), children=[
                obj("SpecialkeyDoor", tag="innerdoorLocked", comps=[
                    box_collider(size=(1.4, 3.0, 0.08), center=(0.7, 1.5, 0)),
                    obstacle((1.4, 3.0, 0.3), center=(0.7, 1.5, 0)),
                    animation([swing("vind2DoorOpen", "y", -95, 1.0), swing("InnerdoorOpen", "y", -95, 1.0),
                               swing("InnerdoorClose", "y", 0, 1.0, start=-95), rattle("InnerdoorLocked", "y", 3)])],
                    children=[visual("Model", (0.7, 1.5, 0), (1.4, 3.0, 0.08), "door")])]),
        ]),
        target("KabelVind", (25.0, 8.6, 0.15), (0.04, 1.6, 0.04), "blue", "bluekabelvind"),
        visual("AvklipptKabelVind", (25.0, 8.2, 0.15), (0.04, 0.6, 0.04), "blue", active=False),
        *[obj(n, tag="plankavind", pos=(25.0, 7.2 + 1.2 + i * 0.5, 19.75), scale=(2.4, 0.18, 0.06),
              comps=[renderer("box", "wood"), box_collider(), rigidbody(2, kinematic=True)])
          for i, n in enumerate(("PlankaVind", "PlankaVind2", "PlankaVind3"))],
        zone("StopMorgaWindow", (25.0, 8.6, 18.5), (3.0, 2.8, 2.0)),
        group("SecretWall", [
            target("BookPlace", (21.0, 8.2, 10.5), (0.3, 0.05, 0.3), "wood", "bookplace"),
            visual("BookInPlace", (21.0, 8.25, 10.5), (0.2, 0.05, 0.28), "blue", active=False),
            animated("FakeWall", (20.3, 8.8, 16.0), (0.2, 3.2, 3.0), "wall_attic",
                     [slide("fakeWallMove", (20.3, 8.8, 16.0), (20.3, 8.8, 19.0), 2.0)]),
        ]),
    ])


def car():
    cx, cz = car_parts.X, car_parts.HOME
    # The car faces the garage port (-z). Its root is animated for the drive clips.
    return obj("Car", pos=(cx, 0, cz), comps=[animation(car_parts.DRIVE_CLIPS)], children=[
        solid("CarBody", (0, 0.7, 0), (2.0, 1.0, 4.4), "car"),
        visual("CarCabin", (0, 1.45, 0.3), (1.8, 0.6, 2.0), [0.25, 0.35, 0.5, 1]),
        # The closed bonnet lies over the engine parts (the fitted battery stands highest), so the
        # look ray finds the bolts and the part places only with it up; the wings close the gap
        # under it at the sides and, having no collider, leave the rays through.
        obj("MotorhuvHinge", pos=(0, 1.52, -0.9), children=[
            {"name": "MotorhuvCarLid", "prefab": "Motorhuv"}]),
        *[visual(f"Wing{side}", (x, 1.36, -1.5), (0.1, 0.32, 1.2), "car") for side, x in (("L", -0.95), ("R", 0.95))],
        obj("BakluckaHinge", pos=(0, 1.22, 1.7), children=[{"name": "BakluckaLid", "prefab": "Baklucka", "rotation": [0, 180, 0]}]),
        obj("CarBumper", pos=(0, 0.45, -2.25), scale=(2.1, 0.3, 0.2),
            comps=[renderer("box", "metal"), box_collider(), rigidbody(5, kinematic=True)]),
        obj("CarDoor", tag="brokencardoor", pos=(-1.02, 1.0, 0.2), scale=(0.06, 0.9, 1.3),
            comps=[renderer("box", "car"), box_collider(), rigidbody(15, kinematic=True), {"type": "destroyCarDoor"}]),
        animated("Handskfack", (0.5, 1.1, -0.8), (0.4, 0.15, 0.2), "black", [swing("handskfackOpen", "x", 60, 0.5)],
                 tag="handskfack"),
        target("TopplockPlace", (0, 1.25, -1.5), (0.6, 0.06, 0.4), "metal", "topplockPlace"),
        # The head's bolts stand well up out of it: small targets, aimed at from in front.
        *[target(f"TopplocksSkruv{i + 1}", (-0.25 + (i % 3) * 0.25, 1.34, -1.68 + (i // 3) * 0.36), (0.09, 0.12, 0.09),
                 "yellow", "topplocksskruv") for i in range(6)],
        animated("Tanklock", (1.04, 0.9, 1.3), (0.03, 0.22, 0.22), "car",
                 [swing("tanklockOpen", "y", -80, 0.4), swing("tanklockClose", "y", 0, 0.4, start=-80)],
                 collider=False),
        target("CarbatteryPlace", (-0.6, 1.25, -1.7), (0.35, 0.06, 0.25), "black", "carbatteryPlace"),
        target("SparkplugPlace", (0.4, 1.25, -1.8), (0.12, 0.06, 0.12), "white", "sparkplugPlace"),
        target("FueltankPlace", (1.02, 0.9, 1.3), (0.06, 0.2, 0.2), "black", "fueltankPlace"),
        visual("TopplockInPlace", (0, 1.3, -1.5), (0.5, 0.15, 0.3), "metal", active=False),
        visual("CarbatteryInPlace", (-0.6, 1.35, -1.7), (0.3, 0.25, 0.2), "black", active=False),
        visual("SparkPlugInPlace", (0.4, 1.3, -1.8), (0.04, 0.06, 0.04), "white", active=False),
        visual("SparkPlugCable", (0.4, 1.35, -1.75), (0.02, 0.02, 0.3), "red", active=False),
        zone("CarHitTriggers", (0, 0.8, -3.0), (2.4, 1.6, 1.0)),
        marker("CarHead", (-0.4, 1.4, 0.4)),
        marker("PlayerCarPos", (-2.0, CAPSULE_HALF, 0.5)),  # where he stands (his centre) on getting out
    ])


def garage():
    return group("GarageParts", [
        car(),
        # The port slides up; its panel is what the door ray reads, removed once the port is open.
        obj("GaragePort", pos=(35.0, 1.5, 0.0), comps=[animation([slide("garageportOpen", (35.0, 1.5, 0.0),
                                                                        (35.0, 3.2, 0.0), 2.0)])],
            children=[visual("Model", (0, 0, 0), (6.0, 3.0, 0.1), "metal"),
                      obj("GaragePortPanel", tag="garageport", comps=[box_collider(size=(6.0, 3.0, 0.1))])]),
        padlock("HanglockGarage", (37.5, 1.2, 0.15), "metal", "hanglockgarage"),
        target("LockMotor", (39.6, 2.9, 0.3), (0.4, 0.3, 0.3), "rust", "lockmotor"),
        group("ScrewPlateOutside", [
            obj("ElPlateOutside", pos=(32.5, 1.2, 0.09), scale=(0.7, 0.7, 0.03),
                comps=[renderer("box", "metal"), box_collider(), rigidbody(2, kinematic=True)]),
            *[animated(f"ScrewOut{i}", (32.3 + (i % 2) * 0.4, 1.0 + (i // 2) * 0.4, 0.13), (0.06, 0.06, 0.04), "yellow",
                       [slide("ELscrew", (32.3 + (i % 2) * 0.4, 1.0 + (i // 2) * 0.4, 0.13),
                              (32.3 + (i % 2) * 0.4, 1.0 + (i // 2) * 0.4, 0.3), 0.6)], tag=f"screwout{i + 1}")
              for i in range(4)]]),
        solid("BrickWallStart", (35.0, 1.7, -0.7), (7.0, 3.4, 0.4), "brick"),
        group("BrickWallBroken", [solid("Brick", (33.0 + i * 0.9, 0.2 + (i % 3) * 0.2, -1.6 - (i % 2) * 0.5),
                                        (0.5, 0.25, 0.3), "brick", collider=False) for i in range(6)], active=False),
        group("ShotgunTable", [stand("ShotgunTableTop", (31.5, 0.0, 12.0), (1.2, 0.9, 2.0), "wood"),
                               zone("DeliverShotgunParts", (31.5, 1.2, 12.0), (1.6, 0.8, 2.4)),
                               placed("shotgun", "OldShotgunOnTable", (31.5, 0.9, 12.0), active=False),
                               placed("ammo", "MoreAmmo", (31.2, 0.9, 12.8), active=False),
                               *[visual(f"ShotgunPart{n}Table", (31.5, 0.95, 11.6 + n * 0.3), size, "metal", active=False)
                                 for n, size in ((1, (0.08, 0.08, 0.4)), (2, (0.08, 0.1, 0.3)), (3, (0.06, 0.06, 0.25)))]]),
        group("RemoteLock", [
            target("RemoteLockBox", (30.2, 1.2, 2.6), (0.1, 0.25, 0.15), "black", "remoteLock"),
            obj("RemoteLockLamp", pos=(30.25, 1.4, 2.6), scale=0.06, comps=[renderer("sphere", "red", emission=[0.6, 0, 0])]),
            zone("RemoteLockTrigger", (27.0, 1.5, 3.7), (5.0, 3.0, 4.0)),
        ]),
        zone("MorgaStandCarTrigger", (37.5, 1.5, 7.0), (2.0, 3.0, 5.0)),
        marker("CarTargetTemp", (37.5, 0, 7.0)),
        # Out on the drive, off to the side, watching the port: the car comes out past it.
        obj("EscapeCam", active=False, pos=(30.5, 2.0, -6.5), rot=(8, 35, 0), comps=[camera(60, 80, depth=3)]),
        obj("EscapeCamNoMorga", active=False, pos=(30.5, 2.0, -6.5), rot=(8, 35, 0), comps=[camera(60, 80, depth=3)]),
        obj("DriveLight", pos=(35.0, 4.0, -3.0), comps=[light([0.55, 0.62, 0.95], 1.0, 14)]),
        visual("Dust1", (35.0, 0.5, -1.5), (2.0, 1.0, 1.0), [0.6, 0.55, 0.5, 0.3], active=False),
        visual("Dust2", (35.0, 0.5, -3.0), (3.0, 1.2, 1.5), [0.6, 0.55, 0.5, 0.3], active=False),
    ])


def yard():
    return group("YardParts", [
        coffin("BackyardCoffin", (2.0, 0.0, 40.0)),
        group("Well", [
            stand("WellStone", (20.0, 0.0, 36.0), (2.0, 0.9, 2.0), "wall_cellar", shape="cylinder"),
            target("Brunn", (20.0, 0.95, 36.0), (1.6, 0.05, 1.6), "black", "brunn", shape="cylinder"),
            target("StortKugg", (21.1, 1.4, 36.0), (0.06, 0.7, 0.7), "metal", "stortkugg"),
            visual("Kugg1InPlace", (21.15, 1.4, 35.8), (0.03, 0.3, 0.3), "metal", shape="cylinder", active=False),
            visual("Kugg2InPlace", (21.15, 1.4, 36.2), (0.03, 0.25, 0.25), "metal", shape="cylinder", active=False),
            animated("BrunnsvevInPlace", (21.2, 1.2, 36.6), (0.06, 0.06, 0.5), "rust",
                     [clip("Veva", [track(euler=keys([0, 0, 0, 0], [1, 0, 0, 360]))], wrap="loop")],
                     active=False, tag="brunnsvev"),
            visual("Vinsch", (20.0, 1.6, 36.0), (0.15, 0.15, 1.4), "dark_wood", rot=(0, 0, 0)),
            # The rope hangs down the shaft (its forward axis points down); cranking winds it up.
            obj("Rope", pos=(20.0, -2.6, 36.0), rot=(90, 0, 0), children=[
                visual("RopeLine", (0, 0, -1.6), (0.03, 0.03, 3.2), [0.7, 0.6, 0.4, 1]),
                obj("RopeEnd", tag="stoprope", scale=(0.3, 0.3, 0.3),
                    comps=[renderer("box", "rust"), box_collider(), rigidbody(1, kinematic=True)])]),
            zone("StopRopeTrigger", (20.0, 0.5, 36.0), (1.2, 0.4, 1.2)),
            obj("BrunnsLjud", pos=(20.0, 1.2, 36.0), comps=[source("well_crank", loop=True, spatial=True)]),
        ]),
        group("Playhouse", [
            stand("PlayhouseBack", (38.0, 0.0, 42.4), (5.0, 3.2, 0.2), "red"),
            stand("PlayhouseLeft", (35.6, 0.0, 40.0), (0.2, 3.2, 5.0), "red"),
            stand("PlayhouseRight", (40.4, 0.0, 40.0), (0.2, 3.2, 5.0), "red"),
            stand("PlayhouseFrontL", (36.4, 0.0, 37.6), (1.8, 3.2, 0.2), "red"),
            stand("PlayhouseFrontR", (39.6, 0.0, 37.6), (1.8, 3.2, 0.2), "red"),
            solid("PlayhouseRoof", (38.0, 3.3, 40.0), (5.4, 0.2, 5.4), "roof", layer=9),
            fitted("InnerDoor", "PlayhouseDoor", (37.3, 0.0, 37.6), tag="innerdoorLocked"),
            padlock("PhPadlock", (38.4, 1.3, 37.5), "metal", "phpadlock"),
            animated("PlayHouseLucka", (38.0, 0.05, 41.0), (1.0, 0.05, 1.0), "wood",
                     [swing("openToyLock", "x", -80, 0.6)]),
        ]),
        group("Outhouse", [
            stand("OuthouseBack", (-5.0, 0.0, 44.5), (2.0, 2.8, 0.15), "wood"),
            stand("OuthouseLeft", (-6.0, 0.0, 43.5), (0.15, 2.8, 2.0), "wood"),
            stand("OuthouseRight", (-4.0, 0.0, 43.5), (0.15, 2.8, 2.0), "wood"),
        ]),
    ])


def library():
    return group("LibraryParts", [
        animated("Bokhylla", (5.0, 1.5, 15.7), (2.2, 3.0, 0.4), "dark_wood",
                 [slide("BookShelfMove", (5.0, 1.5, 15.7), (7.3, 1.5, 15.7), 2.0)]),
        obj("BokhyllaObstacle", pos=(5.0, 0, 15.7), comps=[obstacle((2.2, 3.0, 0.5), center=(0, 1.5, 0))]),
        animated("Tavelspak", (9.85, 1.6, 12.0), (0.06, 0.5, 0.5), "orange", [swing("Tavelspak", "z", 40, 0.6)],
                 tag="tavelspak"),
        # The way into the back of the library: the painting lever moves the bookshelf aside, and
        # the panel in the wall behind it opens a crack at the button and the rest of the way when
        # he walks up to it.
        target("SecretDoorButton", (0.15, 1.4, 14.0), (0.05, 0.15, 0.15), "red", "secretdoorbutton"),
        obj("SecretDoor", pos=(4.0, 0.0, 16.0), children=[
            obj("SecretDoorLeaf", comps=[box_collider(size=(2.0, 3.0, 0.2), center=(1.0, 1.5, 0)),
                                         obstacle((2.0, 3.0, 0.3), center=(1.0, 1.5, 0)),
                                         animation([swing("SecretDoorOpenLittle", "y", -20, 0.6),
                                                    swing("SecretDoorOpen", "y", -95, 1.5, start=-20)])],
                children=[visual("Model", (1.0, 1.5, 0), (2.0, 3.0, 0.2), "wall")])]),
        zone("SecretDoorTrigger", (5.0, 1.5, 15.0), (2.0, 3.0, 1.6), active=False),
        obj("SecretDoorSound", active=False, pos=(5.0, 1.5, 16.0), comps=[source("secret_door", auto=True, spatial=True)]),
        # The picture frame and the three sets of places for its four pieces.
        target("Tavla", (0.15, 2.0, 12.5), (0.05, 1.2, 1.6), "wood", "tavelbitar"),
        *[visual(f"Tb{n}Ram", (0.2, 2.0 + (0.3 if n <= 2 else -0.3), 12.5 + (-0.4 if n % 2 else 0.4)), (0.02, 0.5, 0.7),
                 "orange", active=False) for n in range(1, 5)],
        zone("TavelbitTrigger", (0.8, 2.0, 12.5), (1.2, 1.6, 2.0)),
        *[group(f"TavelBitPlace{n}", [placed(f"tb{k}", f"TavelBit{n}_{k}", p, active=True) for k, p in
                                      enumerate(spots, start=1)], active=False)
          for n, spots in enumerate([
              [(27.0, 0.0, 18.0), (3.0, 3.6, 18.5), (16.0, -3.6, 12.0), (26.0, 7.2, 8.0)],
              [(8.0, 0.0, 1.0), (27.0, 3.6, 7.0), (24.0, -3.6, 16.0), (10.0, 0.0, 30.0)],
              [(33.0, 0.0, 2.0), (13.0, 3.6, 12.0), (3.0, -3.6, 18.0), (40.0, 0.0, 44.0)]], start=1)],
    ])


def upstairs_parts():
    return group("UpstairsParts", [
        # The cradle in the child's room: the teddy put down into it fades away and the ghost comes.
        group("Vagga", [
            stand("VaggaBed", (7.5, 3.6, 11.5), (0.7, 0.5, 1.0), "white"),
            zone("VaggaZone", (7.5, 4.35, 11.5), (0.6, 0.5, 0.9)),
            visual("Vesslin", (7.5, 4.9, 12.3), (0.6, 1.4, 0.1), [0.9, 0.9, 1.0, 0.5], active=False),
        ]),
        group("WeaponCabinet", [
            stand("VapenskopBody", (19.6, 3.6, 3.0), (0.6, 2.2, 1.4), "dark_wood"),
            animated("VapenDoor", (19.28, 4.7, 3.0), (0.04, 2.0, 1.3), "wood", [swing("VapenDoorOpen", "y", 90, 1.0)],
                     tag="vapenskopdoor"),
        ]),
        group("Safe", [
            stand("SafeBody", (29.4, 3.6, 11.5), (0.9, 1.0, 0.9), "metal"),
            animated("SafeDoor", (28.93, 4.1, 11.5), (0.04, 0.8, 0.8), "black", [swing("safeDoorOpen", "y", -100, 1.0)],
                     tag="safedoor"),
        ]),
        group("ScrewPlate", [
            animated("Screw1", (20.15, 4.4, 16.0), (0.04, 0.06, 0.06), "yellow", [slide("Screw1Open", (20.15, 4.4, 16.0), (20.35, 4.4, 16.0), 0.5)], tag="screw1"),
            animated("Screw2", (20.15, 4.4, 17.0), (0.04, 0.06, 0.06), "yellow", [slide("Screw2Open", (20.15, 4.4, 17.0), (20.35, 4.4, 17.0), 0.5)], tag="screw2"),
            animated("ELscrewPlate", (20.12, 4.4, 16.5), (0.03, 0.6, 1.4), "metal", [swing("ELscrew", "z", 80, 0.8)]),
        ]),
        zone("BalconyFallZone", (25.0, 2.0, 24.5), (11.0, 3.0, 2.6)),
        zone("StairFallZone", (14.6, 1.5, 18.8), (6.4, 3.0, 2.0)),
        zone("AtticFallZone", (15.0, 5.5, 5.8), (2.0, 3.0, 6.4)),
        zone("LandZoneYard", (25.0, 0.5, 24.5), (11.0, 1.0, 3.0)),
    ])


def creaking_floors():
    def boards(name, floor, along_x=True):
        x, y, z = floor
        bits = [obj(f"bit{i}", pos=(x + (i - 1.5) * 0.5 if along_x else x, y + 0.03, z if along_x else z + (i - 1.5) * 0.5),
                    scale=(0.45, 0.06, 1.6) if along_x else (1.6, 0.06, 0.45),
                    comps=[renderer("box", "wood"), box_collider(), rigidbody(1, kinematic=True)]) for i in range(4)]
        return group(name, bits + [zone("TriggerFallFloor", (x, y + 1.0, z), (2.2, 1.8, 1.8)),
                                   zone("PlacePlankTrigger", (x, y + 0.5, z), (2.4, 1.0, 2.0)),
                                   target("PlankaHole", (x, y + 0.02, z), (2.0, 0.02, 1.6), "black", "plankawalk",
                                          active=False)])
    return group("CreakingFloors", [boards("KnarrandeGolv", (15.0, 3.6, 12.0)),
                                    boards("KnarrandeGolvExtreme", (15.0, 0.0, 6.5), along_x=False)])


def climb_window():
    z = 6.8
    return group("ClimbWindowParts", [
        animated("Window", (0.0, 1.7, z), (0.06, 1.4, 1.6), "glass", [swing("WindowOpenClose", "y", 0, 1.2, start=0)],
                 tag="window"),
        zone("CanJumpOut", (0.9, 1.5, z), (1.4, 3.0, 1.8)),
        zone("CanJumpIn", (-0.9, 1.5, z), (1.4, 3.0, 1.8)),
        marker("PlayerInPos", (1.3, 0.0, z), rot=(0, 90, 0)),
        marker("PlayerOutPos", (-1.3, 0.0, z), rot=(0, -90, 0)),
        obj("CamIndoor", active=False, pos=(1.0, 2.2, z), rot=(0, -90, 0), comps=[
            camera(60, 40, depth=3), animation([slide("CamInToOut", (1.0, 2.2, z), (-1.2, 2.2, z), 1.6)])]),
        obj("CamOutdoor", active=False, pos=(-1.0, 2.2, z), rot=(0, 90, 0), comps=[
            camera(60, 40, depth=3), animation([slide("CamOutToIn", (-1.0, 2.2, z), (1.2, 2.2, z), 1.6)])]),
        solid("HoleCollider", (0.0, 1.5, z), (0.3, 3.0, 1.8), "glass", active=False),
    ])


def crawl_spaces():
    return group("CrawlSpaces", [
        # Inside the wall only: standing at the opening he must still be able to crouch.
        zone("CrawlHoleTrigger", (2.6, 0.95, 10.0), (1.2, 1.9, 0.04)),
        zone("CrawlHoleHide", (2.6, 0.95, 10.0), (1.0, 1.9, 0.04)),
        zone("HideCrouchButtonHole", (2.6, 0.95, 11.2), (1.4, 1.9, 0.8)),
        zone("CrawlVentilTrumma", (2.6, -2.65, 10.0), (1.2, 1.9, 1.6)),
    ])


def out_of_bounds():
    return group("OutOfBounds", [
        zone("ResetFloor", (20.0, -8.0, 19.0), (140.0, 2.0, 140.0), tag="resetfloor"),
        marker("ObjectResetPoint", (15.0, 1.0, 5.0)),
    ])


# Room lights: (room or point, intensity, range, colour). Warm upstairs, cold below. Each lamp
# lights only its own room, so its range reaches the room's far corners.
LIGHTS = [
    ((5, 3.0, 5), 1.1, 12, "lamp"), ((15, 3.0, 5), 1.2, 12, "lamp"), ((25, 3.0, 5), 1.2, 12, "lamp"),
    ((5, 3.0, 15), 0.9, 11, "lamp"), ((15, 3.0, 14), 1.0, 12, "lamp"), ((25, 3.0, 15), 0.9, 11, "lamp"),
    ((35, 3.0, 7), 1.0, 13, [0.8, 0.85, 1.0]), ((5, 6.6, 5), 1.1, 12, "lamp"), ((15, 6.6, 10), 1.0, 14, "lamp"),
    ((25, 6.6, 5), 0.9, 11, "lamp"), ((25, 6.6, 15), 0.9, 11, "lamp"), ((5, 6.6, 15), 0.8, 11, "lamp"),
    ((5, 9.7, 10), 1.3, 13, [0.6, 0.7, 1.0]), ((15, 9.7, 10), 1.3, 13, [0.6, 0.7, 1.0]),
    ((25, 9.7, 10), 1.3, 13, [0.6, 0.7, 1.0]), ((5, -0.6, 5), 1.0, 11, [0.7, 1.0, 0.7]),
    ((15, -0.6, 10), 1.0, 14, [0.7, 1.0, 0.7]), ((25, -0.6, 5), 1.1, 11, [1.0, 0.6, 0.4]),
    ((25, -0.6, 15), 0.8, 11, [0.7, 1.0, 0.7]), ((5, -0.6, 15), 0.8, 11, [0.7, 1.0, 0.7]),
    # Moonlight over the yard: cold and weak, enough to find the well, the coffin and the playhouse.
    ((10, 7.0, 30), 1.0, 26, [0.55, 0.62, 0.95]), ((30, 7.0, 30), 1.0, 26, [0.55, 0.62, 0.95]),
    ((6, 6.0, 41), 0.8, 16, [0.55, 0.62, 0.95]), ((38, 6.0, 38), 0.8, 18, [0.55, 0.62, 0.95]),
    ((-4, 6.0, 10), 0.6, 16, [0.55, 0.62, 0.95]), ((44, 6.0, 18), 0.6, 14, [0.55, 0.62, 0.95]),
]


MOONLIGHT = [0.55, 0.62, 0.95]


def lamp_fitting(col):
    """What a player sees of a room's lamp: a cord, a shade and a glowing bulb. All of it sits above
    the light's point, so its shadow falls on the ceiling only, never into the room."""
    glow = [min(1.0, v * 0.9) for v in (col if isinstance(col, list) else [1.0, 0.85, 0.6])]
    return [visual("LampCord", (0, 0.26, 0), (0.02, 0.12, 0.02), "black"),
            visual("LampShade", (0, 0.19, 0), (0.55, 0.05, 0.55), [0.35, 0.28, 0.2], shape="cylinder",
                   emission=[v * 0.25 for v in glow]),
            visual("LampBulb", (0, 0.12, 0), (0.1, 0.1, 0.1), [1, 1, 1], shape="sphere", emission=glow)]


def lights():
    return group("Lights", [obj(f"Light{i + 1}", pos=p, comps=[light(c, k, r)] + lighting.flicker_for(p),
                                children=None if c == MOONLIGHT else lamp_fitting(c))
                            for i, (p, k, r, c) in enumerate(LIGHTS)])


def mechanisms():
    return [exit_door(), prison(), sauna(), cellar_rooms(), attic(), garage(), yard(), library(), upstairs_parts(),
            creaking_floors(), climb_window(), crawl_spaces(), out_of_bounds(), lights()]
