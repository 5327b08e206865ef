"""The pursuer's components and her senses, put on the objects the house already builds.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

She carries her decision step (EnemyAIMorga), switched off until the first morning hands over;
her eye carries her sight; zones on her keep a close player seen and wake her from pepper; her
animation object plays her footsteps on the Walk clip's footfalls; her sounds object laughs in 3D.
The creaking spots (MorgaHear) call her when the player steps on them.

What the house has no object for stays unset, and the decision step treats it as optional:
the beds' sound tables are not built yet, so the bed sound holders are wired only as plain
objects. The bed cams carry their "bedEyes" (wiring_hiding.py).
"""
from kit import LAYER_IGNORE_RAYCAST, LAYER_PURSUER, box_collider, group, obj, sphere_collider
from wiring_player import add, component, find
from wiring_hiding import bed_cam, coffin_cam
from paths import CONTROLLER, CONTROLS, HAND, MESSAGES, MORGA, MORGA_EYE_COLOUR, PLAYER
import sounds

BEDS = "Furniture/BedroomFurniture"
HOUSE_COFFIN = BEDS + "/HouseCoffin"
YARD_COFFIN = "YardParts/BackyardCoffin"
CAR = "GarageParts/Car"
CAR_CONTROLS = CONTROLS + "/CarControls"
MARKER = "TempNavObjects"

GONE_TEXTS = [f"morgaGone{level}{kind}" for level in ("Normal", "Easy", "Hard", "Extreme")
              for kind in ("Text1", "ShotText")]


def pursuer_fields():
    fields = {
        "navComponent": MORGA, "animationHolder": MORGA + "/MorgaAnim", "morgaLock": MORGA + "/MorgaEyeLock",
        "morgaEye": MORGA + "/MorgaEye", "doorRay": MORGA + "/MorgaDoorRay", "checkGround": MORGA + "/MorgaCheckGround",
        "bearTrapSP": MORGA + "/BearTrapSP", "morgaSounds": MORGA + "/MorgaSounds",
        "morgaCloseTrigger": MORGA + "/MorgaCloseTrigger", "morgaDisaper": MORGA + "/MorgaAnim/MorgaBody",
        "morgaEyeColor": MORGA_EYE_COLOUR,
        "bearTrap": "BearTrap", "bearTrapOrganic": "BearTrapOrganic",
        "morgaRagdoll": "MorgaRagdoll", "morgaForceRagdoll": "MorgaForceRagdoll",
        "Player": PLAYER, "gameController": CONTROLLER, "ObjectHolder": HAND, "playerSounds": "SoundEffects",
        "teddyMusicHolder": "Sounds/TeddyMusic", "MorgaHuntMusicHolder": "Sounds/MorgaHuntMusic",
        "engineOnSound": "Sounds/EngineOnSound", "engineOffSound": "Sounds/EngineOffSound",
        "engineStartSound": "Sounds/EngineStartSound",
        "allBedButtons": CONTROLS + "/AllBedButtons", "optionButton": CONTROLS + "/OptionButton",
        "playerHukaKnapp": CONTROLS + "/CrouchButtonParent/PlayerHukarSigButton",
        "playerHukaKnappParent": CONTROLS + "/CrouchButtonParent",
        "startCarButton": CAR_CONTROLS + "/StartCarButton", "forwardButton": CAR_CONTROLS + "/ForwardButton",
        "reverseButton": CAR_CONTROLS + "/ReverseButton",
        "coffintargetTemp4": HOUSE_COFFIN + "/HouseCoffinTarget", "coffintargetTempBY": YARD_COFFIN + "/BackyardCoffinTarget",
        "cartargetTemp": "GarageParts/CarTargetTemp",
        "coffinHead1": coffin_cam(HOUSE_COFFIN), "coffinHead2": coffin_cam(YARD_COFFIN),
        "carHead": CAR + "/CarHead",
        "PlayerCoffinPos": HOUSE_COFFIN + "/HouseCoffinPlayerPos", "PlayerCoffinBYPos": YARD_COFFIN + "/BackyardCoffinPlayerPos",
        "PlayerCarPos": CAR + "/PlayerCarPos",
        "coffinLock": HOUSE_COFFIN + "/HouseCoffinModel/CoffinLock",
        "coffinLockBY": YARD_COFFIN + "/BackyardCoffinModel/CoffinLock",
        "Spider": "AtticParts/Spider/SpiderParent",
        "bastuDoor": "Doors/SaunaDoor/Door", "bastuDoorCarv": "SaunaParts/BastuDoorCarv",
    }
    for i in (1, 2, 3):
        fields[f"bedtargetTemp{i}"] = f"{BEDS}/Bed{i}/BedTarget{i}"
        fields[f"bedCam{i}"] = bed_cam(i)
        fields[f"soundHolder{i}"] = f"Sounds/BedSound{i}"
    for text in GONE_TEXTS:
        fields[text] = f"{MESSAGES}/{text}"
    return fields


# Creaking boards that call her: where, size of the spot. One in the upstairs hall, one at the
# foot of the stairs, one in the cellar passage.
CREAKING_SPOTS = [
    ("CreakSpotUpstairsHall", (15.0, 3.6 + 0.3, 9.0), (1.6, 0.6, 1.2)),
    ("CreakSpotStairFoot", (12.0, 0.3, 9.5), (1.4, 0.6, 1.4)),
    ("CreakSpotCellar", (15.0, -3.6 + 0.3, 10.0), (1.6, 0.6, 1.2)),
]


def creaking_spots():
    spots = []
    for name, centre, size in CREAKING_SPOTS:
        spots.append(obj(name, layer=LAYER_IGNORE_RAYCAST, pos=centre, comps=[
            box_collider(size=size, trigger=True), sounds.source(spatial=True, range_=15),
            {"type": "MorgaHear", "Morga": MORGA, "spawnObject": MARKER, "PlayerLjud": "creak_1"}]))
    return group("CreakingSpots", spots)


def wire_house(scene):
    objects = scene["objects"]
    # Her logic waits for the first morning to hand over.
    add(find(objects, MORGA), "EnemyAIMorga", enabled=False, **pursuer_fields())
    add(find(objects, MORGA + "/MorgaEye"), "EnemyEye", myTransform=MORGA + "/MorgaEye", target=PLAYER, morga=MORGA,
        playerCrouch=CONTROLS + "/CrouchButtonParent/PlayerHukarSigButton")

    morga = find(objects, MORGA)
    # A player this close stays seen even when her eye loses him behind her.
    morga["children"].append(obj("MorgaSeePlayerZone", layer=LAYER_PURSUER, comps=[
        sphere_collider(3.0, center=(0, 1.1, 0), trigger=True), {"type": "morgaSeePlayerTrigger", "morga": MORGA}]))
    add(find(objects, MORGA + "/MorgaCloseTrigger"), "MorgaCloseSensor", morga=MORGA, morgaEye=MORGA + "/MorgaEye")

    anim = find(objects, MORGA + "/MorgaAnim")
    anim["components"].append(sounds.source(spatial=True, range_=25))
    add(anim, "MorgaFootstep", footstepMorga=[f"morga_step_{i}" for i in (1, 2)],
        footstepGrusMorga=[f"morga_step_gravel_{i}" for i in (1, 2)])
    add(find(objects, MORGA + "/MorgaSounds"), "MorgaSounds", Mlaugh=["morga_hum", "morga_growl", "morga_laugh"],
        skratt="morga_laugh")
    objects.append(creaking_spots())

    # "She is gone for now": each text's holder runs, its words show for a while when her knock-out raises it.
    for text in GONE_TEXTS:
        holder = find(objects, f"{MESSAGES}/{text}")
        holder["active"] = True
        component(holder, "Text")["enabled"] = False
        add(holder, "MorgaGoneText", text=f"{MESSAGES}/{text}")


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
