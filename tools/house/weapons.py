"""The crossbow, the shotgun, the pepper spray and the remote, put on the objects the house, the
hand and the HUD already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py, last)

Each weapon fires from an aiming object under the camera, which the look-at loop shows only
while the weapon is loaded; its round button (the fire key presses it too) sits in the holder
that the hiding places and the car switch off. The spray's cloud is a particle cone in front of
the hand; the remote works the garage door's lock from the zone before it.
"""
import sounds
from kit import box_collider, marker, obj, renderer, visual
from paths import CAMERA, CONTROLLER, CONTROLS, HAND, MESSAGES, MORGA
from wiring_player import add, find

# The fire buttons live in the holders that hiding and driving switch off.
ARROW_BUTTON = CONTROLS + "/ShootButtonHolder/ShootArrowButton"
GUN_BUTTON = CONTROLS + "/ShootGunButtonHolder/ShootGunButton"
ARROW_AIM = CAMERA + "/ShootArrowRay"
GUN_AIM = CAMERA + "/ShootRay"
SPRAY_BUTTON = CONTROLS + "/RemoteAndSprayButtonParent/SprayButton"
REMOTE_BUTTON = CONTROLS + "/RemoteAndSprayButtonParent/RemoteButton"
SPRAY_CLOUD = HAND + "/SprayParticle"
LOCK = "GarageParts/RemoteLock"

# How far the spray reaches (past her 4 m lunge, so a spray as she comes on stops her), and how
# wide its cone opens (half-angle, degrees).
SPRAY_RANGE = 5.0
SPRAY_CONE = 14


def _move_into(objects, name, holder):
    controls = find(objects, CONTROLS)
    button = next(c for c in controls["children"] if c["name"] == name)
    controls["children"].remove(button)
    find(objects, CONTROLS + "/" + holder).setdefault("children", []).append(button)


def crossbow(objects):
    add(find(objects, ARROW_AIM), "ShootArrow", SeeRay=ARROW_AIM, arrow="Arrow", bulletSpawn=CAMERA + "/BulletSpawn",
        shootButton=ARROW_BUTTON, arrowCheckHolder=HAND, laddad=HAND + "/Armborstladdad",
        Oladdad=HAND + "/ArmborstOladdad", Arrow=HAND + "/arrowArmborst", soundHolder="SoundEffects")
    add(find(objects, ARROW_BUTTON), "shootArrowButton", shootHolder=ARROW_AIM, btn1=ARROW_BUTTON)


def shotgun(objects):
    # The shell in the hand sits in the gun's breech at its own size, not enlarged as loose items are.
    shell = find(objects, HAND + "/ammo")
    gun = find(objects, HAND + "/oldShotgun")
    shell["position"] = [gun["position"][0], gun["position"][1] + 0.07, gun["position"][2] - 0.1]
    shell["scale"] = [0.05, 0.05, 0.09]
    add(find(objects, GUN_AIM), "shootGun", SeeRay1=GUN_AIM, Morga=MORGA, playerShootAnim=CAMERA,
        shootButton=GUN_BUTTON, ammoCheckHolder=HAND, shotgunAnim=HAND + "/OldShotgunAnim",
        soundHolder="SoundEffects", morgaHearSound="MorgaHearSound", noiceDP=CAMERA + "/NoiceDP",
        Spider="AtticParts/Spider/SpiderParent", rat1="DayCycleDecor/Rats/Rat1", rat2="DayCycleDecor/Rats/Rat2")
    add(find(objects, GUN_BUTTON), "shootGunButton", shootHolder=GUN_AIM, btn1=GUN_BUTTON)


def pepper_spray(objects):
    cloud = find(objects, SPRAY_CLOUD)
    cloud["components"].append({"type": "ParticleSystem", "rate": 60, "lifetime": 0.6, "color": [1, 0.55, 0.2, 0.5],
                                "size": 0.06, "range": SPRAY_RANGE, "coneAngle": SPRAY_CONE, "collision": True,
                                "collisionMask": -5})
    add(cloud, "PepperSprayHit", morga=MORGA, MorgaClosetrigger=MORGA + "/MorgaCloseTrigger")
    add(find(objects, CONTROLLER), "checkSprayCounter", sprayEmptyText=MESSAGES + "/sprayEmptyText")
    add(find(objects, SPRAY_BUTTON), "sprayPepper", spray=SPRAY_CLOUD, soundHolder="Sounds/SpraySound",
        btn1=SPRAY_BUTTON, checkSpray=CONTROLLER)


def remote(objects):
    lock = find(objects, LOCK)
    # The bolt across the door and the lock's two faces: shut (the box he looks at) and open.
    lock["children"] += [
        visual("RemoteLockBolt", (30.12, 1.05, 2.9), (0.05, 0.05, 0.5), "metal"),
        visual("RemoteLockOpen", (30.2, 1.2, 2.6), (0.1, 0.25, 0.15), "dark_wood", active=False),
    ]
    add(find(objects, LOCK + "/RemoteLockTrigger"), "remoteLocktrigger")
    add(find(objects, CONTROLLER), "remoteTextScript", needToGetCloserText=MESSAGES + "/needToGetCloserText")
    add(find(objects, REMOTE_BUTTON), "UseRemote", doorLock=LOCK + "/RemoteLockTrigger", lamp=LOCK + "/RemoteLockLamp",
        doorLockCollider=LOCK + "/RemoteLockBolt", lockSound="Sounds/LockSound", door="Doors/GarageDoor/Door",
        doorLockOpen=LOCK + "/RemoteLockOpen", doorLockClosed=LOCK + "/RemoteLockBox", soundHolder="SoundEffects",
        needToGetCloserText=MESSAGES + "/needToGetCloserText", remoteTextHolder=CONTROLLER, btn1=REMOTE_BUTTON)


SPIDER = "AtticParts/Spider"


def spider_hatch(objects):
    """A red plate on the wall over the attic hatch: a shot or an arrow there drops the hatch.
    Its trigger, a little larger than the plate, is where an arrow counts."""
    attic = find(objects, "AtticParts")
    attic["children"] += [
        obj("SpiderHatchButton", tag="shootbutton", pos=(9.85, 8.4, 19.0), scale=(0.06, 0.35, 0.35),
            comps=[renderer("box", "red", emission=[0.4, 0, 0]), box_collider(),
                   box_collider(size=(6, 1.6, 1.6), trigger=True)]),
        # Where the nest and the start pose move when the hatch drops behind a spider that is out.
        marker("SpiderNestShutOut", (7.0, 7.5, 17.5)),
        marker("SpiderStartShutOut", (7.0, 7.5, 15.5)),
    ]
    hatch = find(objects, "AtticParts/SpiderLucka")
    hatch["components"].append(sounds.source())
    add(find(objects, "AtticParts/SpiderHatchButton"), "shootSpiderButton", luckaAnim="AtticParts/SpiderLucka",
        spider=SPIDER + "/SpiderParent", spiderTrigger1=SPIDER + "/SpiderZones/SpiderTriggerZone",
        spiderTrigger2=SPIDER + "/SpiderZones/SpiderTriggerLarge", leaveTrigger=SPIDER + "/PlayerLeaveSpider",
        shootbutton="AtticParts/SpiderHatchButton", foodPos="AtticParts/SpiderFoodTrigger",
        spiderNestpos=SPIDER + "/SpiderNestPosition", spiderStartpos=SPIDER + "/SpiderStartPosition",
        spiderNestposShut="AtticParts/SpiderNestShutOut", spiderStartposShut="AtticParts/SpiderStartShutOut",
        luckaFaller="door_thud")


def arrow_prefab(prefabs):
    """The fired arrow reports its hit on her; a spent or stuck one comes back as an arrow to pick up."""
    prefabs["Arrow"]["components"].append({"type": "arrowHit", "arrow": "ArrowPickup"})


def wire_house(scene):
    objects = scene["objects"]
    _move_into(objects, "ShootArrowButton", "ShootButtonHolder")
    _move_into(objects, "ShootGunButton", "ShootGunButtonHolder")
    crossbow(objects)
    shotgun(objects)
    pepper_spray(objects)
    remote(objects)
    spider_hatch(objects)


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
