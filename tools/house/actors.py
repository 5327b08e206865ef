"""The player's rig, the in-bed rig, the pursuer, her waypoints and poses, the game controller,
the sound holders, and the templates the actors create (markers, ragdolls, traps, arrows)."""
import items
import sounds
from kit import (LAYER_PLAYER, LAYER_PURSUER, animation, box_collider, camera, capsule_collider, clip, group, keys,
                 marker, obj, renderer, rigidbody, slide, sphere_collider, track, visual, zone)

HEAD_STANDING = (0, 0.786, 0)  # the crouch moves the head between this and (0, 0.016, 0)

SPAWN = (5.0, 3.6, 3.0)        # beside the bed where the player wakes (his feet)
CAPSULE_HALF = 1.38            # the player's origin is the middle of his 2.76 m capsule
SPAWN_CENTRE = (SPAWN[0], SPAWN[1] + CAPSULE_HALF, SPAWN[2])
BED = (3.0, 3.6, 3.0)


def head_bob(name, amplitude, period):
    """A step-shaped bob of the camera; the footfalls call step() at the bottom of each dip."""
    p = period
    return clip(name, [track(position=keys([0, 0, 0, 0], [p / 4, 0, -amplitude, 0], [p / 2, 0, 0, 0],
                                           [3 * p / 4, 0, -amplitude, 0], [p, 0, 0, 0]))],
                wrap="loop", events=[{"time": p / 4, "method": "step"}, {"time": 3 * p / 4, "method": "step"}])


def player():
    hurt = clip("playerHurt", [track(euler=keys([0, 0, 0, 0], [0.15, 8, 0, 4], [0.5, 0, 0, 0]))])
    main_camera = obj("Main Camera", comps=[
        camera(60, 40, depth=0), {"type": "AudioListener"}, sounds.source(),
        animation([head_bob("HeadBobAnimation", 0.05, 0.7), head_bob("HeadBobAnimation2", 0.07, 0.8),
                   head_bob("HeadBobAnimation3", 0.09, 0.9), hurt,
                   clip("PlayerDie", [track(euler=keys([0, 0, 0, 0], [1.5, -30, 0, 70]))]),
                   clip("shootGun", [track(euler=keys([0, 0, 0, 0], [0.1, -8, 0, 0], [0.4, 0, 0, 0]))])]),
    ], children=[
        obj("SeeRay", pos=(0, 0, 0.1)),
        obj("DoorRay", pos=(0, 0, 0.1)),
        obj("ShootRay", pos=(0.2, -0.2, 0.4)),
        obj("ShootArrowRay", pos=(0.2, -0.2, 0.4)),
        obj("BulletSpawn", pos=(0.2, -0.2, 0.9)),
        obj("NoiceDP", pos=(0, -1.2, 1.5)),
        obj("DropPoint", pos=(0, -0.6, 1.2)),
        obj("DropPointPlanka", pos=(0, -1.0, 1.6)),
    ])
    # The head's local position is what crouching and the bear trap write, so it sits straight
    # under the player's origin at the capsule's middle.
    return obj("Player", tag="Player", layer=LAYER_PLAYER, active=False, pos=SPAWN_CENTRE, rot=(0, 90, 0), comps=[
        {"type": "CharacterController", "height": 2.76, "radius": 0.4, "stepOffset": 0.35, "slopeLimit": 45,
         "center": [0, 0, 0]},
    ], children=[
        obj("CameraShakeAnim", pos=HEAD_STANDING, children=[main_camera]),
        obj("CheckGround", pos=(0, 0.3 - CAPSULE_HALF, 0)),
        obj("FallSoundHolder"),
        obj("Body", layer=LAYER_PLAYER, scale=(0.8, CAPSULE_HALF, 0.8),
            comps=[renderer("capsule", [0.2, 0.2, 0.25])]),
    ])


# Where the hand models sit in front of the view, in the view's own axes.
HAND_OFFSET = (0.35, -0.35, 0.6)
VIEW_AT_SPAWN = (SPAWN_CENTRE[0] + HEAD_STANDING[0], SPAWN_CENTRE[1] + HEAD_STANDING[1], SPAWN_CENTRE[2] + HEAD_STANDING[2])


def hand_holder():
    """The hand: a root object that follows the view (handObjectMoves, wired with the look-at loop).

    It is no child of the player on purpose: the day end switches the player off, and the look-at
    loop on the holder would stop with him. It starts where the view starts, so the follow's offset
    is nothing and the models' own offsets put them in front of the view."""
    def at(offset, model):
        model["position"] = [HAND_OFFSET[i] + offset[i] for i in range(3)]
        return model
    return obj("HandHolder", pos=VIEW_AT_SPAWN, rot=(0, 90, 0), layer=LAYER_PLAYER, children=[
        *[at((0, 0, 0), m) for m in items.held_models()],
        at((0, 0, 0), obj("OldShotgunAnim", layer=LAYER_PLAYER, active=False, comps=[animation([
            clip("Load", [track(euler=keys([0, 0, 0, 0], [0.3, 20, 0, 0], [0.6, 0, 0, 0]))]),
            clip("OpenEmpty", [track(euler=keys([0, 0, 0, 0], [0.3, 30, 0, 0], [0.8, 0, 0, 0]))]),
            clip("Shoot", [track(position=keys([0, 0, 0, 0], [0.05, 0, 0, -0.1], [0.3, 0, 0, 0]))])])])),
        at((0, 0, 0.5), obj("SprayParticle", active=False, comps=[renderer("sphere", [1, 0.5, 0.1, 0.4])],
                            scale=(0.3, 0.3, 0.8))),
    ])


def player_in_bed():
    """The rig the wake-up clips move: lying in bed, sitting up, standing beside it."""
    lie = (BED[0], BED[1] + 1.0, BED[2])
    stand = (SPAWN[0], SPAWN[1] + 2.17, SPAWN[2])
    wake = [clip(n, [track(position=keys([0, *lie], [t * 0.5, lie[0], lie[1] + 0.5, lie[2]], [t, *stand]),
                           euler=keys([0, -80, 90, 0], [t * 0.5, 0, 90, 0], [t, 0, 90, 0]))])
            for n, t in (("PlayerInBed", 6.0), ("PlayerInBed2", 5.0), ("PlayerInBed3", 4.0))]
    return obj("PlayerInBed", pos=lie, rot=(-80, 90, 0), comps=[camera(60, 40, depth=1), animation(wake)])


def pursuer():
    walk = clip("Walk", [track("MorgaBody", euler=keys([0, 0, 0, -3], [0.5, 0, 0, 3], [1.0, 0, 0, -3]))],
                wrap="loop", events=[{"time": 0.25, "method": "step"}, {"time": 0.75, "method": "step"}])
    def pose(name, rows, wrap=None):
        return clip(name, [track("MorgaBody", euler=keys(*rows))], wrap=wrap)
    clips = [walk, pose("idle", [[0, 0, 0, 0], [2, 2, 0, 0], [4, 0, 0, 0]], "loop"),
             pose("Look", [[0, 0, 0, 0], [1, 0, -40, 0], [2, 0, 40, 0], [3, 0, 0, 0]]),
             pose("lookBed", [[0, 0, 0, 0], [0.8, 60, 0, 0], [2.5, 60, 0, 0], [3, 0, 0, 0]]),
             pose("Hit", [[0, 0, 0, 0], [0.3, 35, 0, 0], [0.8, 0, 0, 0]]),
             pose("pepperHit", [[0, 0, 0, 0], [0.5, -20, 0, 10], [2, -20, 0, -10], [3, 0, 0, 0]]),
             pose("arrowHit", [[0, 0, 0, 0], [1.0, 80, 0, 0]]),
             pose("MorgaLooking", [[0, 0, 0, 0], [1, 0, 30, 0], [2, 0, 0, 0]]),
             pose("MorgaEnd", [[0, 0, 0, 0], [1, 20, 0, 0]]),
             pose("MorgaPullGiljotin", [[0, 0, 0, 0], [0.6, 30, 0, 0], [1.2, 0, 0, 0]]),
             pose("MorgaMoveCamera", [[0, 0, 0, 0], [1, 0, 45, 0]])]
    body = obj("MorgaBody", layer=LAYER_PURSUER, children=[
        obj("MorgaSkin", layer=LAYER_PURSUER, pos=(0, 1.0, 0), scale=(0.8, 1.0, 0.6), comps=[renderer("capsule", "pursuer")]),
        obj("MorgaHead", layer=LAYER_PURSUER, pos=(0, 2.15, 0), scale=0.45, comps=[renderer("sphere", "skin")]),
        obj("MorgaHair", layer=LAYER_PURSUER, pos=(0, 2.3, -0.08), scale=(0.5, 0.3, 0.5), comps=[renderer("sphere", "white")]),
        obj("MorgaEyeColor", layer=LAYER_PURSUER, pos=(0, 2.2, 0.2), scale=(0.3, 0.06, 0.05),
            comps=[renderer("box", [0.588, 0.588, 0.588], emission=[0.3, 0.3, 0.3])]),
        obj("MorgaBone", layer=LAYER_PURSUER, pos=(0, 1.0, 0)),
    ])
    return obj("MorgaParent", tag="morga", layer=LAYER_PURSUER, pos=(15.0, 0.0, 14.0), comps=[
        {"type": "NavMeshAgent", "speed": 1.2, "acceleration": 0, "angularSpeed": 240, "stoppingDistance": 2,
         "radius": 0.4, "height": 2.2},
        capsule_collider(0.4, 2.2, center=(0, 1.1, 0)),
        sphere_collider(1.2, center=(0, 1.1, 0), trigger=True),
    ], children=[
        obj("MorgaAnim", layer=LAYER_PURSUER, comps=[animation(clips, default="idle", auto=True)], children=[body]),
        obj("MorgaEye", layer=LAYER_PURSUER, pos=(0, 2.2, 0.25), comps=[camera(70, 30, depth=-10)]),
        obj("MorgaEyeLock", layer=LAYER_PURSUER, active=False, pos=(0, 2.2, 0.3), scale=(0.35, 0.1, 0.05),
            comps=[renderer("box", "orange")]),
        obj("MorgaDoorRay", pos=(0, 1.5, 0.3)),
        obj("MorgaCheckGround", pos=(0, 0.3, 0)),
        obj("BearTrapSP", pos=(0, 0.05, 0.8)),
        obj("MorgaCloseTrigger", layer=LAYER_PURSUER, comps=[sphere_collider(2.5, center=(0, 1.1, 0), trigger=True)]),
        obj("MorgaBlindSensor", layer=LAYER_PURSUER, comps=[sphere_collider(0.6, center=(0, 2.1, 0.3), trigger=True)]),
        obj("MorgaSounds", comps=[sounds.source(spatial=True, range_=30)]),
    ])


# Patrol waypoints: every floor she walks, and the yard and the garage.
WAYPOINTS = [
    (15, 0, 5), (5, 0, 4), (25, 0, 5), (6, 0, 13), (15, 0, 14), (25, 0, 15), (32, 0, 6),
    (12, 3.6, 5), (6, 3.6, 6), (25, 3.6, 7), (23, 3.6, 14), (5, 3.6, 13),
    (15, -3.6, 6), (25, -3.6, 15), (15, 0, 28), (34, 0, 32),
]

MORGA_STARTS = [(15.0, 0, 14.0), (25.0, 0, 15.0), (15.0, -3.6, 8.0), (15.0, 0, 30.0)]


def waypoints():
    return group("Waypoints", [marker(f"Nav{i}", p) for i, p in enumerate(WAYPOINTS, start=1)])


def poses():
    return group("Poses", [
        marker("PlayerSpawn", SPAWN_CENTRE, rot=(0, 90, 0)),
        marker("PlayerStartPos", SPAWN_CENTRE, rot=(0, 90, 0)),
        # On the cradle (top 4.2): the bear's 0.15 m body just clear of it, as placed items lie.
        marker("TeddyPos", (8.0, 4.37, 2.0)),
        marker("MorgaStartPos", MORGA_STARTS[0]),
        *[marker(f"MorgaStartPos{i}", p) for i, p in enumerate(MORGA_STARTS, start=1)],
        marker("MorgaEndPos", (4.5, 3.6, 3.0), rot=(0, -90, 0)),
        obj("Teddy", prefab="Teddy", pos=(8.0, 4.37, 2.0)),
    ])


def game_controller():
    # The game's own controllers (day cycle, exit door, car, furniture, captures) attach here.
    return obj("GameController", children=[obj("CutsceneCam1", active=False, pos=(2.0, 6.2, 6.0), rot=(30, 150, 0),
                                                comps=[camera(60, 40, depth=4)]),
                                            obj("CutsceneCam2", active=False, pos=(6.0, 2.4, 2.0), rot=(20, -60, 0),
                                                comps=[camera(60, 40, depth=4)])])


# Objects that carry sounds: ambience, music, the player's sound table, bed sounds.
SOUND_HOLDERS = ["SoundEffects", "SoundHolder2", "Sound1", "Sound2", "Sound3", "SoundIn", "SoundOut",
                 "NightSound", "Music", "MusicNightmare", "TeddyMusic", "MorgaHuntMusic", "SpraySound",
                 "KliverUrBedLjud", "SoundEffectsPlayerInBed", "BedSound1", "BedSound2", "BedSound3",
                 "EngineStartSound", "EngineOnSound", "EngineOffSound", "CarForwardSound", "CarReverseSound",
                 "CarCrashSound", "FillingGasSound", "DoorSound", "LockSound", "GiljoSound"]


def sound_holders():
    def holder(name, clip, loop, auto, volume, spatial):
        return obj(name, active=False if name in sounds.OFF_AT_START else None,
                   comps=[sounds.source(clip, loop=loop, auto=auto, volume=volume, spatial=spatial)])
    rows = {h[0]: h for h in sounds.HOLDERS}
    return [holder(*rows[SOUND_HOLDERS[0]])] + [group("Sounds", [holder(*rows[n]) for n in SOUND_HOLDERS[1:]])]


# ---- templates ---------------------------------------------------------------------------------

def ragdoll(name):
    return obj(name, layer=LAYER_PURSUER, comps=[capsule_collider(0.4, 2.0, center=(0, 0.4, 0)), rigidbody(40)],
               rot=(80, 0, 0), children=[visual("Body", (0, 0.4, 0), (0.8, 1.0, 0.6), "pursuer", shape="capsule"),
                                          visual("Head", (0, 1.5, 0), (0.45, 0.45, 0.45), "skin", shape="sphere")])


def bear_trap(name, col):
    return obj(name, tag="beartrap", comps=[box_collider(size=(0.7, 0.15, 0.7), center=(0, 0.08, 0)),
                                            box_collider(size=(0.7, 0.6, 0.7), center=(0, 0.3, 0), trigger=True),
                                            animation([clip("Beartrap", [track("JawL", euler=keys([0, -70, 0, 0], [0.15, 0, 0, 0]))]),
                                                       clip("BeartrapLive", [track("JawL", euler=keys([0, 0, 0, 0], [0.2, -10, 0, 0], [0.4, 0, 0, 0]))], wrap="loop")])],
               children=[visual("Base", (0, 0.03, 0), (0.7, 0.06, 0.7), col, shape="cylinder"),
                         obj("JawL", rot=(-70, 0, 0), children=[visual("Jaw", (0, 0.1, 0), (0.7, 0.2, 0.05), "metal")])])


PREFABS = {
    # The noise marker: invisible, no collider, found by name and cleared by tag.
    "TempNavObjects": obj("TempNavObjects", tag="noiseobject"),
    "MorgaHearSound": obj("MorgaHearSound", tag="noiseobject"),
    "RatNoise": obj("RatNoise", tag="noiseobject"),
    "MorgaRagdoll": ragdoll("MorgaRagdoll"),
    "MorgaForceRagdoll": ragdoll("MorgaForceRagdoll"),
    "BearTrap": bear_trap("BearTrap", "rust"),
    "BearTrapOrganic": bear_trap("BearTrapOrganic", "red"),
    "Explosion": obj("Explosion", comps=[sphere_collider(3.0, trigger=True)],
                     children=[visual("Fireball", (0, 0, 0), (3, 3, 3), [1.0, 0.5, 0.1, 0.6], shape="sphere")]),
    "ArrowStuck": obj("ArrowStuck", tag="arrow", scale=(0.03, 0.03, 0.6), comps=[renderer("box", "yellow"), box_collider()]),
}
