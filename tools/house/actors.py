"""The player's rig, the in-bed rig, the pursuer, her waypoints and poses, the game controller,
the sound holders, and the templates the actors create (markers, ragdolls, traps, arrows)."""
import items
import sounds
import traps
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


# Where the hand models sit in front of the view, in the view's own axes: low on the right,
# well inside the picture (at 0.7 ahead the view's lower edge is 0.4 down), clear of the buttons.
HAND_OFFSET = (0.3, -0.22, 0.7)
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


# ---- the pursuer --------------------------------------------------------------------------------
# An old woman built from primitives: a dark dress wide at the hem, a hunched back, thin arms,
# a pale face under grey hair drawn up into a bun. Her origin is at her feet, her face towards +z.
DRESS = [0.2, 0.14, 0.16]
PALE = [0.86, 0.82, 0.76]
GREY_HAIR = [0.66, 0.66, 0.64]
HUNCH = 20             # degrees her upper body leans forward from the waist
WAIST = 1.15           # the hunch's pivot
LEG = 0.62             # hip to sole, under the dress
FACE = (0, 1.98, 0.40)  # her eyes' place after the hunch: where her sight starts
# Her face, hands and hair glow faintly so they read in the dark house, as pallor does.
PALLOR = [0.3, 0.28, 0.26]
HAIR_SHEEN = [0.16, 0.16, 0.15]

# What her clips move, and the pose each rests in: target path under MorgaAnim -> euler.
REST = {"MorgaBody": (0, 0, 0), "MorgaBody/Torso": (HUNCH, 0, 0), "MorgaBody/Torso/Head": (10, 0, 0),
        "MorgaBody/Torso/ArmL": (-10, 0, 6), "MorgaBody/Torso/ArmR": (-10, 0, -6),
        "MorgaBody/LegL": (0, 0, 0), "MorgaBody/LegR": (0, 0, 0)}


def pose_clip(name, moves, wrap=None, events=None):
    """A clip that keys every part she moves: `moves` maps a part to [time, dx, dy, dz] rows added
    to its rest pose; a part not listed holds its rest pose, so a cross-fade never leaves a limb
    where the last clip put it."""
    times = sorted({row[0] for rows in moves.values() for row in rows})
    tracks = []
    for target, rest in REST.items():
        rows = moves.get(target, [[t, 0, 0, 0] for t in (times[0], times[-1])])
        tracks.append(track(target, euler=keys(*[[t, rest[0] + x, rest[1] + y, rest[2] + z] for t, x, y, z in rows])))
    return clip(name, tracks, wrap=wrap, events=events)


def walk_clip():
    """One stride cycle of 1 s at clip speed 1; the soles strike at 0.25 and 0.75. A 30-degree leg
    swing carries her 2 x 2 x 0.62 x sin 30 = 1.24 m a cycle: at her patrol clip speed 0.9 that is
    1.1 m/s against her 1.2 m/s, so her feet hardly slide."""
    swing, arm = 30, 22
    leg = lambda sign: [[0, 0, 0, 0], [0.25, -sign * swing, 0, 0], [0.5, 0, 0, 0], [0.75, sign * swing, 0, 0], [1, 0, 0, 0]]
    arms = lambda sign: [[0, 0, 0, 0], [0.25, sign * arm, 0, 0], [0.5, 0, 0, 0], [0.75, -sign * arm, 0, 0], [1, 0, 0, 0]]
    return pose_clip("Walk", {
        "MorgaBody": [[0, 0, 0, -3], [0.25, 0, 0, 0], [0.5, 0, 0, 3], [0.75, 0, 0, 0], [1, 0, 0, -3]],
        "MorgaBody/Torso": [[0, 0, 0, 0], [0.25, 3, 0, 0], [0.5, 0, 0, 0], [0.75, 3, 0, 0], [1, 0, 0, 0]],
        "MorgaBody/LegL": leg(1), "MorgaBody/LegR": leg(-1),
        "MorgaBody/Torso/ArmL": arms(1), "MorgaBody/Torso/ArmR": arms(-1),
    }, wrap="loop", events=[{"time": 0.25, "method": "step"}, {"time": 0.75, "method": "step"}])


def pursuer_clips():
    head = "MorgaBody/Torso/Head"
    torso = "MorgaBody/Torso"
    reach = {"MorgaBody/Torso/ArmR": [[0, 0, 0, 0], [0.4, -70, 0, 0], [1.2, -70, 0, 0], [1.6, 0, 0, 0]]}
    return [
        walk_clip(),
        pose_clip("idle", {torso: [[0, 0, 0, 0], [2, 3, 0, 0], [4, 0, 0, 0]],
                           head: [[0, 0, 0, 0], [2, 0, 8, 0], [4, 0, 0, 0]]}, "loop"),
        # The search: she turns her head and shoulders one way and the other.
        pose_clip("Look", {head: [[0, 0, 0, 0], [1, 0, -45, 0], [2, 0, 45, 0], [3, 0, 0, 0]],
                           torso: [[0, 0, 0, 0], [1, 0, -15, 0], [2, 0, 15, 0], [3, 0, 0, 0]]}),
        pose_clip("lookBed", {torso: [[0, 0, 0, 0], [0.8, 50, 0, 0], [2.5, 50, 0, 0], [3, 0, 0, 0]],
                              head: [[0, 0, 0, 0], [0.8, 20, 0, 0], [2.5, 20, 0, 0], [3, 0, 0, 0]]}),
        pose_clip("Hit", {torso: [[0, 0, 0, 0], [0.3, 25, 0, 0], [0.8, 0, 0, 0]],
                          "MorgaBody/Torso/ArmR": [[0, 0, 0, 0], [0.15, -120, 0, 0], [0.3, -40, 0, 0], [0.8, 0, 0, 0]]}),
        pose_clip("pepperHit", {torso: [[0, 0, 0, 0], [0.5, -25, 0, 10], [2, -25, 0, -10], [3, 0, 0, 0]],
                                "MorgaBody/Torso/ArmL": [[0, 0, 0, 0], [0.5, -130, 0, 0], [2.5, -130, 0, 0], [3, 0, 0, 0]],
                                "MorgaBody/Torso/ArmR": [[0, 0, 0, 0], [0.5, -130, 0, 0], [2.5, -130, 0, 0], [3, 0, 0, 0]]}),
        pose_clip("arrowHit", {"MorgaBody": [[0, 0, 0, 0], [1.0, 80, 0, 0]]}),
        pose_clip("MorgaLooking", {head: [[0, 0, 0, 0], [1, 0, 30, 0], [2, 0, 0, 0]]}),
        # The last of him she sees: she swoops down over him, both hands out, and stays so.
        pose_clip("MorgaEnd", {torso: [[0, 0, 0, 0], [1, 50, 0, 0]], head: [[0, 0, 0, 0], [1, 15, 0, 0]],
                               "MorgaBody/Torso/ArmL": [[0, 0, 0, 0], [1, -80, 0, 10]],
                               "MorgaBody/Torso/ArmR": [[0, 0, 0, 0], [1, -80, 0, -10]]}),
        pose_clip("MorgaPullGiljotin", {torso: [[0, 0, 0, 0], [0.6, 20, 0, 0], [1.2, 0, 0, 0]], **reach}),
        pose_clip("MorgaMoveCamera", {"MorgaBody": [[0, 0, 0, 0], [1, 0, 45, 0]]}),
    ]


def pursuer_body():
    dress, skin = DRESS, PALE
    def part(name, pos, scale, col, shape="box", rot=None, emission=None):
        return obj(name, layer=LAYER_PURSUER, pos=pos, rot=rot, scale=scale,
                   comps=[renderer(shape, col, emission=emission)])
    def arm(name, side):
        return obj(name, layer=LAYER_PURSUER, pos=(side * 0.33, 0.52, 0.02), rot=REST["MorgaBody/Torso/" + name],
                   children=[part("Sleeve", (0, -0.28, 0), (0.13, 0.3, 0.13), dress, "cylinder"),
                             part("Hand", (0, -0.62, 0), (0.11, 0.13, 0.09), skin, "sphere", emission=PALLOR)])
    def leg(name, side):
        return obj(name, layer=LAYER_PURSUER, pos=(side * 0.13, LEG, 0), children=[
            part("Stocking", (0, -LEG / 2, 0), (0.1, LEG / 2, 0.1), [0.2, 0.18, 0.18], "cylinder"),
            part("Shoe", (0, -LEG + 0.05, 0.06), (0.12, 0.1, 0.26), "black")])
    head = obj("Head", layer=LAYER_PURSUER, pos=(0, 0.78, 0.06), rot=REST["MorgaBody/Torso/Head"], children=[
        part("MorgaHead", (0, 0, 0), (0.3, 0.36, 0.32), skin, "sphere", emission=PALLOR),
        # The hair is drawn back from her face into a bun on the crown.
        part("MorgaHair", (0, 0.09, -0.08), (0.32, 0.27, 0.3), GREY_HAIR, "sphere", emission=HAIR_SHEEN),
        part("MorgaBun", (0, 0.2, -0.17), (0.17, 0.15, 0.17), GREY_HAIR, "sphere", emission=HAIR_SHEEN),
        part("MorgaNose", (0, -0.03, 0.17), (0.05, 0.08, 0.06), skin, emission=PALLOR),
        part("MorgaEyeColor", (0, 0.02, 0.155), (0.17, 0.035, 0.02), [0.588, 0.588, 0.588], emission=[0.3, 0.3, 0.3]),
    ])
    torso = obj("Torso", layer=LAYER_PURSUER, pos=(0, WAIST, 0), rot=REST["MorgaBody/Torso"], children=[
        part("Bodice", (0, 0.25, 0), (0.46, 0.52, 0.3), dress),
        part("Shoulders", (0, 0.5, 0.02), (0.6, 0.14, 0.32), dress, "capsule", rot=(0, 0, 90)),
        part("Collar", (0, 0.58, 0.04), (0.14, 0.06, 0.14), skin, "cylinder"),
        part("Shawl", (0, 0.44, -0.06), (0.62, 0.2, 0.34), [0.3, 0.28, 0.3]),
        head, arm("ArmL", 1), arm("ArmR", -1),
    ])
    return obj("MorgaBody", layer=LAYER_PURSUER, children=[
        # The skirt widens in three bands down to a hem wider than her shoulders.
        part("MorgaSkin", (0, 0.2, 0), (0.95, 0.2, 0.85), dress, "cylinder"),
        part("SkirtMid", (0, 0.6, 0), (0.78, 0.22, 0.66), dress, "cylinder"),
        part("SkirtTop", (0, 0.98, 0), (0.56, 0.18, 0.44), dress, "cylinder"),
        part("Apron", (0, 0.6, 0.3), (0.42, 0.75, 0.05), [0.35, 0.33, 0.3]),
        torso, leg("LegL", 1), leg("LegR", -1),
        obj("MorgaBone", layer=LAYER_PURSUER, pos=(0, 1.0, 0)),
    ])


def pursuer():
    return obj("MorgaParent", tag="morga", layer=LAYER_PURSUER, pos=(15.0, 0.0, 14.0), comps=[
        {"type": "NavMeshAgent", "speed": 1.2, "acceleration": 0, "angularSpeed": 240, "stoppingDistance": 2,
         "radius": 0.4, "height": 2.2},
        capsule_collider(0.4, 2.2, center=(0, 1.1, 0)),
        sphere_collider(1.2, center=(0, 1.1, 0), trigger=True),
    ], children=[
        obj("MorgaAnim", layer=LAYER_PURSUER, comps=[animation(pursuer_clips(), default="idle", auto=True)],
            children=[pursuer_body()]),
        obj("MorgaEye", layer=LAYER_PURSUER, pos=FACE, comps=[camera(70, 30, depth=-10)]),
        obj("MorgaEyeLock", layer=LAYER_PURSUER, active=False, pos=(FACE[0], FACE[1], FACE[2] + 0.12),
            scale=(0.34, 0.08, 0.04), comps=[renderer("box", "orange")]),
        obj("MorgaDoorRay", pos=(0, 1.5, 0.3)),
        obj("MorgaCheckGround", pos=(0, 0.3, 0)),
        obj("BearTrapSP", pos=(0, 0.05, 0.8)),
        obj("MorgaCloseTrigger", layer=LAYER_PURSUER, comps=[sphere_collider(2.5, center=(0, 1.1, 0), trigger=True)]),
        obj("MorgaBlindSensor", layer=LAYER_PURSUER, comps=[sphere_collider(0.6, center=(0, 2.0, 0.35), trigger=True)]),
        obj("MorgaSounds", pos=FACE, comps=[sounds.source(spatial=True, range_=30)]),
    ])


# Patrol waypoints: every floor she walks, and the yard and the garage.
WAYPOINTS = [
    (15, 0, 5), (5, 0, 4), (25, 0, 5), (6, 0, 13), (15, 0, 14), (25, 0, 15), (32, 0, 6),
    (12, 3.6, 5), (6, 3.6, 6), (25, 3.6, 7), (23, 3.6, 14), (5, 3.6, 13),
    (15, -3.6, 6), (25, -3.6, 15), (15, 0, 28), (34, 0, 32),
]

# Where she stands over his bed when the cellar cutscene starts (facing the bed, -x).
MORGA_END = (4.5, 3.6, 3.0)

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
        marker("MorgaEndPos", MORGA_END, rot=(0, -90, 0)),
        obj("Teddy", prefab="Teddy", pos=(8.0, 4.37, 2.0)),
    ])


def game_controller():
    # The game's own controllers (day cycle, exit door, car, furniture, captures) attach here.
    return obj("GameController")


# Objects that carry sounds: ambience, music, the player's sound table, bed sounds.
SOUND_HOLDERS = ["SoundEffects", "SoundHolder2", "Sound1", "Sound2", "Sound3", "SoundIn", "SoundOut",
                 "NightSound", "Music", "MusicNightmare", "TeddyMusic", "MorgaHuntMusic", "SpraySound",
                 "KliverUrBedLjud", "SoundEffectsPlayerInBed", "BedSound1", "BedSound2", "BedSound3",
                 "EngineStartSound", "EngineOnSound", "EngineOffSound", "CarForwardSound", "CarReverseSound",
                 "CarCrashSound", "FillingGasSound", "DoorSound", "LockSound", "GiljoSound", "EndSceneSound",
                 "GiljoEndSound"]


def sound_holders():
    def holder(name, clip, loop, auto, volume, spatial):
        return obj(name, active=False if name in sounds.OFF_AT_START else None,
                   comps=[sounds.source(clip, loop=loop, auto=auto, volume=volume, spatial=spatial)])
    rows = {h[0]: h for h in sounds.HOLDERS}
    return [holder(*rows[SOUND_HOLDERS[0]])] + [group("Sounds", [holder(*rows[n]) for n in SOUND_HOLDERS[1:]])]


# ---- templates ---------------------------------------------------------------------------------

# Her limp body lies this long before it fades (the hardest level keeps it 15 s, whatever this says).
RAGDOLL_LIES = 10.0


def ragdoll(name, fade):
    """Her limp body, fallen backwards: the dress goes see-through as it fades, her face and hair
    fade out, her legs, eyes, teeth and stick vanish when the fade begins. `fade` is the fade
    component, which also starts her return countdown (the shotgun's is the longer one)."""
    return obj(name, layer=LAYER_PURSUER, rot=(80, 0, 0), comps=[
        capsule_collider(0.4, 2.0, center=(0, 0.4, 0)), rigidbody(40),
        {"type": fade, "ragdollFade": False, "fadeStartTime": RAGDOLL_LIES, "shader1": "Standard",
         "rend": "./Body", "ragdollTexture": "./Head", "Hair": "./Hair", "leg1Texture": "./Leg1", "leg2Texture": "./Leg2",
         "Eyes": "./Eyes", "Tand": "./Tand", "Bat": "./Bat"},
    ], children=[
        visual("Body", (0, 0.4, 0), (0.8, 1.0, 0.6), DRESS, shape="capsule"),
        visual("Head", (0, 1.5, 0), (0.36, 0.42, 0.38), PALE, shape="sphere", emission=PALLOR),
        visual("Hair", (0, 1.6, -0.06), (0.38, 0.3, 0.34), GREY_HAIR, shape="sphere", emission=HAIR_SHEEN),
        visual("Eyes", (0, 1.53, 0.17), (0.17, 0.035, 0.02), [0.588, 0.588, 0.588]),
        visual("Tand", (0, 1.42, 0.17), (0.08, 0.03, 0.02), "white"),
        visual("Leg1", (0.13, -0.35, 0), (0.1, 0.6, 0.1), [0.2, 0.18, 0.18], shape="cylinder"),
        visual("Leg2", (-0.13, -0.35, 0), (0.1, 0.6, 0.1), [0.2, 0.18, 0.18], shape="cylinder"),
        visual("Bat", (0.45, 0.5, 0.1), (0.04, 0.9, 0.04), "dark_wood", shape="cylinder"),
    ])


def bear_trap(name, col, organic=False):
    return obj(name, tag="beartrap", comps=[*traps.trap_components(organic),
                                            box_collider(size=(0.7, 0.15, 0.7), center=(0, 0.08, 0)),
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
    "MorgaRagdoll": ragdoll("MorgaRagdoll", "RagdollFade"),
    "MorgaForceRagdoll": ragdoll("MorgaForceRagdoll", "RagdollShotFade"),
    "BearTrap": bear_trap("BearTrap", "rust"),
    "BearTrapOrganic": bear_trap("BearTrapOrganic", "red", organic=True),
    "Explosion": obj("Explosion", comps=[sphere_collider(3.0, trigger=True)],
                     children=[visual("Fireball", (0, 0, 0), (3, 3, 3), [1.0, 0.5, 0.1, 0.6], shape="sphere")]),
    "ArrowStuck": obj("ArrowStuck", tag="arrow", scale=(0.03, 0.03, 0.6), comps=[renderer("box", "yellow"), box_collider()]),
}
