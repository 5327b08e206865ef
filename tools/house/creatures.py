"""The spider of the attic and the rats of the nightmare house.

    spider()        -> the spider's group, put into the attic by mechanisms.attic()
    rats()          -> the two rats, put into the nightmare decorations by the day cycle's wiring
    wire(scenes)    -> scenes   adds the spider's and the rats' components in place

The spider's room is SpiderAttic (x 0..10, z 0..20 on the attic floor), entered by the door at
x 10, z 14..15.4. The nest is in the far corner; the plate and the hatch lie near the door.

- SpiderParent carries spiderControll and is what moves; its child Spider is the body (animator,
  the point the player turns to when bitten). Two colliders ride along: SpiderFoodCollider, tagged
  "Spider" and visible to rays, is what the back-off point, the nest and the plate detect;
  SpiderPlayerCollider, live only while it hunts, gives the bite. Both are what a shot hits (the
  points ignore the biting one, so a hunt past the plate is no meal).
- SpiderZones/SpiderTriggerZone: the zone while the spider is home, the deep half of the room (the
  plate and the door stay outside it). Entering starts the hunt and swaps in
  SpiderZones/SpiderTriggerLarge, the whole room but the doorway: leaving it sends the spider back.
- PlayerLeaveSpider: the doorway; stepping in counts as leaving the zone.
- SpiderBackOfPoint: where it pauses when it gives up (shown only then); ResetSpider: the nest.
"""
from kit import LAYER_IGNORE_RAYCAST, LAYER_NO_NAV, box_collider, clip, group, keys, marker, obj, sphere_collider, track, visual, zone
from furniture import stand
from paths import CAMERA, CONTROLLER, CONTROLS, MORGA, PLAYER
from sounds import source
from wiring_player import add, find

FLOOR = 7.2
BODY_Y = 7.5
ROOT = "AtticParts/Spider"
SPIDER = ROOT + "/SpiderParent"
ZONES = ROOT + "/SpiderZones"
START_ZONE = ZONES + "/SpiderTriggerZone"
LARGE_ZONE = ZONES + "/SpiderTriggerLarge"
BACK_OFF = ROOT + "/SpiderBackOfPoint"

# The nest's volume sits in the corner behind its pose at home, just clear of it, around the point
# it walks home to: coming home from the room it stops on its pose, and leaving for the room it
# moves away from the volume. (A collider that started inside the volume would enter it on its
# first move, and the spider would be "home" again the moment it left.)
HOME = (2.2, BODY_Y, 2.2)
NEST = (1.2, BODY_Y, 1.2)
HOME_ROT = (0, 45, 0)

# Running speed (units per second; he walks at 5, so he can get away) and turning rate.
SPIDER_SPEED = 4.5
SPIDER_DAMPING = 4.0

RAT_PARENT = "DayCycleDecor/Rats"
RAT_HOMES = (("Rat1", "rat1", (12.0, 0.0, 6.0)), ("Rat2", "rat2", (24.0, 0.0, 15.0)))
RAT_WANDER_RADIUS = 8.0
RAT_WAITING = 3.0


def _ray_visible(collider):
    return {**collider, "rayVisible": True}


def spider_body():
    return obj("SpiderParent", pos=HOME, rot=HOME_ROT, children=[
        obj("Spider", tag="Spider", comps=[
            {"type": "Animator", "defaultState": "idle", "states": [
                clip("idle", [track(position=keys([0, 0, 0, 0], [1, 0, 0.05, 0], [2, 0, 0, 0]))], wrap="loop"),
                clip("Walk", [track(position=keys([0, 0, 0, 0], [0.15, 0, 0.1, 0], [0.3, 0, 0, 0]))], wrap="loop"),
                clip("attack", [track(euler=keys([0, 0, 0, 0], [0.2, -20, 0, 0], [0.4, 0, 0, 0]))]),
                clip("die", [track(euler=keys([0, 0, 0, 0], [0.6, 0, 0, 180]))])]}],
            children=[visual("Body", (0, 0, 0), (0.9, 0.5, 1.1), "black", shape="sphere"),
                      visual("Head", (0, 0.05, 0.6), (0.45, 0.35, 0.4), "black", shape="sphere"),
                      *[visual(f"Eye{i}", (sx * 0.1, 0.15, 0.78), (0.07, 0.07, 0.07), "red", shape="sphere",
                               emission=[0.9, 0.05, 0.05]) for i, sx in enumerate((-1, 1))],
                      *[visual("SpiderLeg", (sx * 0.6, 0, dz), (0.8, 0.06, 0.06), "black", rot=(0, sx * 20, 0))
                        for sx in (-1, 1) for dz in (-0.3, 0, 0.3)]]),
        obj("SpiderFoodCollider", tag="Spider", comps=[_ray_visible(sphere_collider(0.5, trigger=True))]),
        obj("SpiderPlayerCollider", tag="Spider", active=False, comps=[_ray_visible(sphere_collider(0.8, trigger=True))]),
        obj("SpiderSoundEffects"),
    ])


def spider():
    return group("Spider", [
        spider_body(),
        marker("SpiderStartPosition", HOME, rot=HOME_ROT),
        marker("SpiderPlayerPosition", (5.0, BODY_Y, 9.0), rot=(0, 30, 0)),
        marker("SpiderNestPosition", NEST),
        marker("SpiderNotHuntPosition", (6.0, BODY_Y, 9.0)),
        marker("SpiderFoodPosition", (6.0, BODY_Y, 17.0)),
        # What a shot at the nest hits (it sends the spider out hunting).
        stand("SpiderNest", (2.0, FLOOR, 2.0), (2.5, 0.4, 2.5), [0.8, 0.8, 0.75], tag="spidernest"),
        group("SpiderZones", [
            zone("SpiderTriggerZone", (5.0, FLOOR + 1.4, 5.5), (9.6, 2.8, 11.0)),
            zone("SpiderTriggerLarge", (4.65, FLOOR + 1.4, 10.0), (9.3, 2.8, 19.6), active=False),
        ]),
        zone("SpiderBackOfPoint", (6.0, FLOOR + 0.6, 9.0), (2.0, 2.0, 2.0), active=False),
        zone("PlayerLeaveSpider", (9.0, FLOOR + 1.4, 14.7), (1.4, 2.8, 1.6)),
        zone("ResetSpider", (NEST[0], FLOOR + 0.6, NEST[2]), (0.8, 1.6, 0.8)),
    ])


def rats():
    """Two grey rats on the ground floor; their parent is shown only in nightmare mode."""
    out = []
    for name, tag, pos in RAT_HOMES:
        out.append(obj(name, tag=tag, layer=LAYER_NO_NAV, pos=pos, comps=[
            {"type": "NavMeshAgent", "speed": 4.5, "acceleration": 0, "angularSpeed": 720, "radius": 0.2,
             "height": 0.3},
            box_collider(size=(0.3, 0.25, 0.6), center=(0, 0.125, 0)),
            source(spatial=True, range_=12),
        ], children=[
            obj("RatModel", comps=[{"type": "Animator", "defaultState": "Idle", "states": [
                clip("Idle", [track(euler=keys([0, 0, 0, 0], [0.6, 0, 8, 0], [1.2, 0, 0, 0]))], wrap="loop"),
                clip("Run", [track(position=keys([0, 0, 0, 0], [0.08, 0, 0.04, 0], [0.16, 0, 0, 0]))], wrap="loop")]}],
                children=[visual("Body", (0, 0.12, 0), (0.22, 0.18, 0.45), [0.35, 0.32, 0.3], shape="sphere"),
                          visual("Head", (0, 0.14, 0.27), (0.13, 0.12, 0.16), [0.35, 0.32, 0.3], shape="sphere"),
                          visual("Tail", (0, 0.06, -0.42), (0.03, 0.03, 0.4), [0.7, 0.5, 0.5])]),
            obj("RatBite", layer=LAYER_IGNORE_RAYCAST, pos=(0, 0.2, 0.3),
                comps=[sphere_collider(0.35, trigger=True), source(spatial=True, range_=12)]),
        ]))
    return out


def _wire_spider(objects):
    body = find(objects, SPIDER)
    add(body, "spiderControll", gameController=CONTROLLER, spiderParent=SPIDER,
        spiderStartPosition=ROOT + "/SpiderStartPosition", spiderPlayerPosition=ROOT + "/SpiderPlayerPosition",
        PlayerPos=PLAYER, Morga=MORGA, FoodPlate=ROOT + "/SpiderFoodPosition", spiderSpeed=SPIDER_SPEED,
        spider2AnimHolder=SPIDER + "/Spider", foodCollider=SPIDER + "/SpiderFoodCollider",
        playerCollider=SPIDER + "/SpiderPlayerCollider", damping=SPIDER_DAMPING,
        soundEffectHolder=SPIDER + "/SpiderSoundEffects",
        playerHukaKnapp=CONTROLS + "/CrouchButtonParent/PlayerHukarSigButton",
        playerHukaKnappParent=CONTROLS + "/CrouchButtonParent", inactivateSpider=SPIDER,
        inactivateSpiderTrigger=START_ZONE, spiderTrigger2=LARGE_ZONE, meatOnPlate="AtticParts/MeatOnPlate",
        leavetrigger=ROOT + "/PlayerLeaveSpider", spiderNestPosition=ROOT + "/SpiderNestPosition",
        spiderNotHuntPosition=ROOT + "/SpiderNotHuntPosition")
    add(find(objects, SPIDER + "/SpiderSoundEffects"), "spiderSoundEffects", spiderSee="spider_see",
        SpiderAttack="spider_attack", SpiderDie="spider_die")
    add(find(objects, SPIDER + "/SpiderPlayerCollider"), "spiderHitPlayer", Spider=SPIDER, Player=PLAYER)
    start = find(objects, START_ZONE)
    # The zone's own reaction first: the growing one then switches this volume off.
    add(start, "spiderTrigger", Spider=SPIDER, spiderbackOfPoint=BACK_OFF)
    add(start, "spiderHuntPlayer", Spider=SPIDER, largeTrigger=LARGE_ZONE, startTrigger=START_ZONE)
    add(find(objects, LARGE_ZONE), "spiderTrigger", Spider=SPIDER, spiderbackOfPoint=BACK_OFF)
    points = dict(SpiderTrigger1=START_ZONE, SpiderTrigger2=LARGE_ZONE, spiderbackOfPoint=BACK_OFF)
    add(find(objects, ROOT + "/PlayerLeaveSpider"), "playerLeaveSpider", Spider=SPIDER, **points)
    add(find(objects, BACK_OFF), "SpiderBackoff", Spider=SPIDER)
    add(find(objects, ROOT + "/ResetSpider"), "resetSpider", Spider=SPIDER, **points)


def _wire_rats(objects):
    for name, _, _ in RAT_HOMES:
        path = f"{RAT_PARENT}/{name}"
        add(find(objects, path), "ratController", wanderRadius=RAT_WANDER_RADIUS, waitingTimer=RAT_WAITING,
            ratAnim=path + "/RatModel", ratNoise="rat_squeak", boxCol=path)
        add(find(objects, path + "/RatBite"), "ratBite", playerAnim=CAMERA, noiseobject="RatNoise",
            noiseDropPoint=path + "/RatBite", gameController=CONTROLLER, ratController=path,
            ratNoise="rat_squeak", ratNoise2="rat_squeak_low")


def wire(scenes):
    objects = scenes["Scene"]["objects"]
    find(objects, RAT_PARENT).setdefault("children", []).extend(rats())
    _wire_spider(objects)
    _wire_rats(objects)
    return scenes
