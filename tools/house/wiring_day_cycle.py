"""The day cycle's components, put on the objects the house and the HUD already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

The game controller carries the day controller (startNewDay), the day end (endDay), the day end
under a bed (playerCaughtUnderBed), the door reset (resetDay), the pursuer's return (morgaRestart),
the return to the menu (FetchAds) and the furniture tidy-up (furnitureControlls); the game-over
cutscenes (playerDead) are wired with their stages in cutscenes.py. The player carries his side of a capture (her own
components are in wiring_pursuer.py); the sound holders carry the ambience faders, the title
sound, the music flags and the player's sound table.

What the day cycle switches on later starts off here: the titles wait, invisible, for their
fade; the music starts when its holder is switched on; the extreme creaking floor and the
picture frame appear only on the levels that have them.
"""
import furniture
from kit import group, obj, renderer
from wiring_hiding import bed_cam
from wiring_player import add, component, find
from paths import CAMERA, CONTROLLER, CONTROLS, HAND, HEAD, MESSAGES, MORGA, MORGA_EYE_COLOUR, OVERLAYS, PLAYER, TITLES

BLACK = OVERLAYS + "/BlackScreen"
SPIDER = "AtticParts/Spider/SpiderParent"  # the spider in its attic room, where it crawls

# The first title fades in at this speed; every later fade is at 1 or 3. With 0.5 the player
# gets control 22 s after the house is entered.
FIRST_TITLE_SPEED = 0.5

TITLES_BY_FIELD = [("day1", "Day1"), ("day2", "Day2"), ("day3", "Day3"), ("day4", "Day4"), ("day5", "Day5"),
                   ("day6", "Day6"), ("day5LastDay", "Day5LastDay")]
LAYOUT_SIZES = [7, 5, 6, 7, 7]

# The two rooms locked again on the mornings of day 2 and day 3.
DOOR_ROOM_1 = "Doors/DoorBedroom2/Door"
DOOR_ROOM_2 = "Doors/DoorBedroom3/Door"

# The door reset's places, in its order, on the leaves of the house's doors and drawers. Each
# openable of a kind the reset closes is in it once; places the house has nothing for stay unset
# (door8, door9: wardrobe doors; door10: a third small door; loda9, loda10: bureau drawers).
INNER = ["Doors/DoorBedroom", "Doors/DoorChildRoom", "Doors/DoorBedroom2", "Doors/DoorBedroom3"]
MORE_INNER = ["Doors/DoorLivingRoom", "Doors/DoorKitchen", "Doors/DoorLibrary", "Doors/DoorUtility",
              "Doors/BalconyDoor", "Doors/SaunaDoor"]
SMALL = ["Doors/GarageDoor", "Doors/GarageYardDoor"]
WARDROBE = "Furniture/BedroomFurniture/Wardrobe/WardrobeGarde1Door1"
COUNTER = "Furniture/KitchenFurniture/Counter"
BUREAUS = [f"Furniture/BedroomFurniture/{b}/{b}Drawer{i}" for b in ("Bureau", "Bureau2") for i in (1, 2, 3)]
COUNTER_DOORS = {kind: [f"{COUNTER}/Counter{kind}{i}/Door" for i, k in enumerate(furniture.KITCHEN_DOORS, start=1)
                        if k == kind] for kind in ("KitchenDoor1", "KitchenDoor2")}
RESET_DOORS = (
    [(f"door{i + 1}", d + "/Door") for i, d in enumerate(INNER)]
    + [("door5", SMALL[0] + "/Door"), ("door6", SMALL[1] + "/Door"), ("door7", WARDROBE + "/Door")]
    + [("loda1", COUNTER + "/CounterDrawer1/Loda"), ("loda2", COUNTER + "/CounterDrawer2/Loda")]
    + [(f"loda{i + 3}", b + "/ByroLoda") for i, b in enumerate(BUREAUS)]
    + [("loda11", COUNTER + "/CounterDrawer3/Loda"), ("loda12", COUNTER + "/CounterDrawer4/Loda")]
    + [("kylDoor", "Furniture/KitchenFurniture/Fridge/FridgeKylDoor1/Door")]
    + [(f"kitchenDoor{i + 1}", d) for i, d in enumerate(COUNTER_DOORS["KitchenDoor1"])]
    + [(f"kitchenDoor{i + 5}", d) for i, d in enumerate(COUNTER_DOORS["KitchenDoor2"])]
    + [("vitrinDoor1", "Furniture/LivingRoomFurniture/CabinetVR/CabinetVRVitrinVRL1/Door"),
       ("vitrinDoor2", "Furniture/LivingRoomFurniture/CabinetVR/CabinetVRVitrinVRR2/Door"),
       ("vitrinDoor3", "Furniture/HallFurniture/CabinetHall/CabinetHallVitrinL2/Door"),
       ("vitrinDoor4", "Furniture/HallFurniture/CabinetHall/CabinetHallVitrinR1/Door")]
    + [(f"door{i + 11}", d + "/Door") for i, d in enumerate(MORE_INNER)]
    + [("door17", "YardParts/Playhouse/PlayhouseDoor/Door")]
)
assert len({path for _, path in RESET_DOORS}) == len(RESET_DOORS), "each openable is reset once"

# The tidy-up's 26 pieces: template field, home field, the piece (its template and home object).
FURNITURE = [
    ("bordVR", "bordVRPos", "LitetBordVR"), ("lampaVR", "lampaVRPos", "LampaVR"), ("TavlaVR", "TavlaVRPos", "TavlaVR"),
    ("TavlaRumBV", "TavlaRumBVPos", "RumBVTavla"), ("LampaRumBV", "LampaRumBVPos", "RumBVLampa"),
    ("LjusstakeHall", "LjusstakeHallPos", "LjusstakeHall"), ("LjusstakeHall2", "LjusstakeHallPos2", "LjusstakeHall2"),
    ("LjusstakeCellar", "LjusstakeCellarPos", "LjusstakeCellar"), ("LitenTavla1", "LitenTavla1Pos", "LitenTavla1"),
    ("LitenTavla2", "LitenTavla2Pos", "LitenTavla2"), ("LitenTavla3", "LitenTavla3Pos", "LitenTavla3"),
    ("TavlaSR1", "TavlaSR1Pos", "TavlaSR1"), ("ChairSR1", "ChairSR1Pos", "ChairSR1"), ("Galge", "GalgePos", "Galge"),
    ("LampaSR2", "LampaSR2Pos", "LampaSR2"), ("LitetBordSR3", "LitetBordSR3Pos", "LitetBordSR3"),
    ("TavlaSR3", "TavlaSR3Pos", "TavlaSR3"), ("TavlaKitchen", "TavlaKitchenPos", "TavlaKitchen"),
    ("Tallrik1", "Tallrik1Pos", "Tallrik1"), ("Tallrik2", "Tallrik2Pos", "Tallrik2"), ("Tallrik3", "Tallrik3Pos", "Tallrik3"),
    ("GallerDoor", "GallerDoorPos", "GallerDoor"), ("WoodenBox", "WoodenBoxPos", "WoodenBox"),
    ("Pedistal", "PedistalPos", "Pedistal"), ("Manikin", "ManikinPos", "ManikinDoll"),
    ("BurkOH", "BurkOHPos", "MetalCanOuthouse"),
]
PIECES = "Furniture/FurniturePieces"

# The player's sound table: clip field -> sound.
PLAYER_SOUNDS = {
    "PCaught": "hurt", "PCaughtNightmare": "morga_laugh", "exitDoorOpen": "door_unlocked", "playerHit": "morga_hit",
    "hukaSig": "crouch", "stand": "stand_up", "bedNer": "hide", "bedUpp": "climb_out_of_bed", "manakin": "creak_2",
    "crossbowShoot": "crossbow_shot", "crossbowLoad": "crossbow_load", "inCoffin": "hide", "OutCoffin": "door_creak",
    "landSound": "land_hard", "landBRSound": "land_hard", "fallFloor": "boards_break", "placeTavelbit": "part_fitted",
    "gunShot": "gunshot", "inCar": "door_close", "outCar": "door_open", "shotgunLoad": "shotgun_load",
    "shotgunEmpty": "shotgun_empty", "pickUpLoaded": "pickup", "remoteSound": "remote_click",
}

BED_TOP = (3.0, 4.15, 3.0)  # the bed the player wakes in

# The three beds he can hide under. Until the hiding places land, each bed's under-bed camera is
# also the object that shows its view (its "holder"); the hide buttons carry no component yet.
BEDS = "Furniture/BedroomFurniture"


def controls(name):
    return f"{CONTROLS}/{name}"


def start_new_day():
    fields = {
        "daysCounter": 0, "fadeTextSpeed": FIRST_TITLE_SPEED, "blackScreenTexture": BLACK,
        "animationHolder": "PlayerInBed", "playerInBed": "PlayerInBed", "Player": PLAYER,
        "clipPlaneHolder": CAMERA, "playerCam": CAMERA, "joystick": controls("JoystickParent"),
        "joystickTexture": controls("JoystickParent/Joystick"), "joystickRingTexture": controls("JoystickParent/JoystickRing"),
        "crouchButton": controls("CrouchButtonParent"), "optionButton": controls("OptionButton"),
        "allBedButtons": controls("AllBedButtons"), "mittPrick": controls("MittPrick"),
        "Morga": MORGA, "MorgaEye": MORGA + "/MorgaEye", "MorgaEyeColor": MORGA_EYE_COLOUR,
        "doorRoom1": DOOR_ROOM_1, "doorRoom2": DOOR_ROOM_2, "gameController": CONTROLLER,
        "soundHolder": "Sounds/SoundEffectsPlayerInBed", "soundHolder2": "Sounds/SoundHolder2",
        "musicHolder": "Sounds/Music", "musicHolderNightmare": "Sounds/MusicNightmare",
        "kliverUrBedLjud": "Sounds/KliverUrBedLjud", "haveToLeaveText": MESSAGES + "/HaveToLeaveText",
        "bloodscreen": OVERLAYS + "/BloodScreen", "bloodOnBed": "DayCycleDecor/BloodOnBed",
        "bloodHanging": "DayCycleDecor/BloodHanging", "rats": "DayCycleDecor/Rats",
        "KnarrandeGolv": "CreakingFloors/KnarrandeGolv", "KnarrandeGolvExtreme": "CreakingFloors/KnarrandeGolvExtreme",
        "tavla": "LibraryParts/Tavla", "playerGetExtraDay": MESSAGES + "/PlayerGetExtraDay",
        "Teddy": "Teddy", "TeddyPos": "Poses/TeddyPos", "MorgaMessage": MESSAGES + "/MorgaMessage",
    }
    for field, title in TITLES_BY_FIELD:
        fields[field] = f"{TITLES}/{title}Text/{title}"
        fields[field + "Text"] = f"{TITLES}/{title}Text"
    for layout, size in enumerate(LAYOUT_SIZES, start=1):
        for item in range(1, size + 1):
            name = f"OP{layout}" if item == 1 else f"OP{layout}_{item}"
            fields[name] = f"ItemLayouts/Layout{layout}/{name}"
    for i in (1, 2, 3):
        fields[f"tavelBitPlace{i}"] = f"LibraryParts/TavelBitPlace{i}"
    return fields


def end_day():
    return {
        "blackScreenTexture": BLACK, "playerBedAnim": "PlayerInBed", "playerInBedCam": "PlayerInBed",
        "Morga": MORGA, "MorgaStartPos": "Poses/MorgaStartPos", "Player": PLAYER, "PlayerStartPos": "Poses/PlayerStartPos",
        "playerCam": CAMERA, "playerHead": HEAD, "joystick": controls("JoystickParent"),
        "joystickTexture": controls("JoystickParent/Joystick"), "joystickRingTexture": controls("JoystickParent/JoystickRing"),
        "crouchButton": controls("CrouchButtonParent"), "optionButton": controls("OptionButton"),
        "mittPrick": controls("MittPrick"), "swipe": controls("Swipe"), "brunnsvevButton": controls("BrunnsvevButton"),
        "bedButton1": controls("AllBedButtons/BedButton1"), "bedButton2": controls("AllBedButtons/BedButton2"),
        "bedButton3": controls("AllBedButtons/BedButton3"), "dropButtonHolder": controls("DropButtonHolder"),
        "shootButtonHolder": controls("ShootButtonHolder"), "coffinButton1": controls("CoffinButton1"),
        "coffinButton2": controls("CoffinButton2"), "carButton": controls("InsideCarButton"),
        "trapButton": controls("TrapButton"), "trapBar": controls("TrapBar"),
        "sprayButton": controls("RemoteAndSprayButtonParent/SprayButton"),
        "remoteButton": controls("RemoteAndSprayButtonParent/RemoteButton"),
        "remoteAndSprayButtonParent": controls("RemoteAndSprayButtonParent"),
        "daysCountHolder": CONTROLLER, "furnitureHolder": CONTROLLER,
        "DoorHolder": CAMERA + "/DoorRay", "PickUpHolder": HAND,
        "soundHolder2": "Sounds/SoundHolder2", "Sound1": "Sounds/Sound1", "Sound2": "Sounds/Sound2",
        "Sound3": "Sounds/Sound3", "teddyMusicHolder": "Sounds/TeddyMusic", "morgaHuntMusicHolder": "Sounds/MorgaHuntMusic",
        "spraySoundHolder": "Sounds/SpraySound", "bastuSteamHolder": "SaunaParts/BastuSteam",
        "cameraSee": "Prison/SecurityCamera/CameraSeeTrigger", "prisonDoorTrigger": "Prison/PrisonDoorTrigger",
        "prisonDoor": "Doors/PrisonDoor/prisonDoor", "prisonGaller": "Prison/PrisonGaller/Galler",
        "prisonGallerColliders": "Prison/PrisonGallerColliders", "Spider": SPIDER,
        "MorgaEyeLock": MORGA + "/MorgaEyeLock", "MorgaBlindSensor": MORGA + "/MorgaBlindSensor",
    }


def player_caught_under_bed():
    fields = {
        "blackScreenTexture": BLACK, "daysCountHolder": CONTROLLER, "playerBedAnim": "PlayerInBed",
        "playerInBedCam": "PlayerInBed", "Morga": MORGA, "Player": PLAYER, "PlayerStartPos": "Poses/PlayerStartPos",
        "MorgaStartPos": "Poses/MorgaStartPos", "playerCam": CAMERA, "joystick": controls("JoystickParent"),
        "joystickTexture": controls("JoystickParent/Joystick"), "joystickRingTexture": controls("JoystickParent/JoystickRing"),
        "crouchButton": controls("CrouchButtonParent"), "optionButton": controls("OptionButton"),
        "mittPrick": controls("MittPrick"), "furnitureHolder": CONTROLLER, "allBedButtons": controls("AllBedButtons"),
        "DoorHolder": CAMERA + "/DoorRay", "PickUpHolder": HAND, "dropButtonHolder": controls("DropButtonHolder"),
        "shootButtonHolder": controls("ShootButtonHolder"), "dropButton": controls("DropButton"),
        "soundHolder2": "Sounds/SoundHolder2", "teddyMusicHolder": "Sounds/TeddyMusic",
        "morgaHuntMusicHolder": "Sounds/MorgaHuntMusic", "bastuSteamHolder": "SaunaParts/BastuSteam",
        "spraySoundholder": "Sounds/SpraySound", "remoteAndSprayButtonParent": controls("RemoteAndSprayButtonParent"),
    }
    for i in (1, 2, 3):
        fields[f"bedCam{i}"] = fields[f"bedCam{i}Holder"] = bed_cam(i)
        fields[f"bedButton{i}"] = controls(f"AllBedButtons/BedButton{i}")
    return fields


def morga_restart():
    fields = {"Morga": MORGA, "MorgaBody": MORGA + "/MorgaAnim/MorgaBody", "MorgaEyeLock": MORGA + "/MorgaEyeLock"}
    for i in (1, 2, 3, 4):
        fields[f"MorgaStartPos{i}"] = f"Poses/MorgaStartPos{i}"
    return fields


def furniture():
    fields = {}
    for template, home, piece in FURNITURE:
        fields[template] = piece
        fields[home] = f"{PIECES}/{piece}Pos"
    return fields


def player_caught():
    return {
        "speed": 3, "morga": MORGA, "player": PLAYER, "footstepScriptHolder": CAMERA, "gameController": CONTROLLER,
        "soundHolder": "SoundEffects", "dooropener": CAMERA + "/DoorRay", "seeHolder": HAND,
        "MainCam": CAMERA, "joystick": controls("JoystickParent"), "swipe": controls("Swipe"),
        "duckaKnapp": controls("CrouchButtonParent"), "playerHukaKnapp": controls("CrouchButtonParent/PlayerHukarSigButton"),
        "optionButton": controls("OptionButton"), "trapButton": controls("TrapButton"), "trapBar": controls("TrapBar"),
        "removeBar": controls("RemoveBar"), "bedButton1": controls("AllBedButtons/BedButton1"),
        "bedButton2": controls("AllBedButtons/BedButton2"), "bedButton3": controls("AllBedButtons/BedButton3"),
        "CoffinButton1": controls("CoffinButton1"), "CoffinButton2": controls("CoffinButton2"),
        "CarButton": controls("InsideCarButton"),
        # Caught, he turns to look her (or the spider) in the eye; the day end puts his view back.
        "morgaEye": MORGA + "/MorgaEye", "playerEye": CAMERA, "spiderPos": SPIDER + "/Spider",
    }


def decorations():
    """What the day cycle shows and no other part builds: blood on the bed for the later days,
    nightmare-mode blood in the hall, and the place the rats will live."""
    red = renderer("box", "red")
    hanging = [obj(f"Drip{i}", pos=(12.0 + 2 * i, 2.6, 12.0), scale=(0.08, 0.9, 0.08), comps=[red]) for i in range(3)]
    return group("DayCycleDecor", [
        obj("BloodOnBed", active=False, pos=BED_TOP, scale=(1.3, 0.02, 1.8), comps=[red]),
        obj("BloodHanging", active=False, children=hanging),
        obj("Rats", active=False),
    ])


def wire_house(scene):
    objects = scene["objects"]

    controller = find(objects, CONTROLLER)
    add(controller, "startNewDay", **start_new_day())
    add(controller, "resetDay", **dict(RESET_DOORS))
    add(controller, "endDay", **end_day())
    add(controller, "playerCaughtUnderBed", **player_caught_under_bed())
    add(controller, "morgaRestart", **morga_restart())
    add(controller, "FetchAds", blackScreen=BLACK, optionMenu="Canvas/OptionMenuIG", morga=MORGA)
    add(controller, "OpeningSkip", days=CONTROLLER, hint="Canvas/Messages/SkipHint")
    add(controller, "furnitureControlls", **furniture())

    add(find(objects, PLAYER), "playerCaught", **player_caught())
    add(find(objects, "SoundEffects"), "soundEffects", **PLAYER_SOUNDS)

    for holder in ("Sounds/SoundHolder2", "Sounds/Sound1", "Sounds/Sound2", "Sounds/Sound3"):
        add(find(objects, holder), "backgroundSound", knappLjud="button_click")
    add(find(objects, "Sounds/SoundEffectsPlayerInBed"), "SoundEffectsPlayerInBed", startText="title_sting")
    add(find(objects, "Sounds/TeddyMusic"), "fadeUpDownTeddyMusic")
    add(find(objects, "Sounds/MorgaHuntMusic"), "fadeUpDownMorgaHunt")
    # The music starts when the first morning switches its holder on.
    for music in ("Sounds/Music", "Sounds/MusicNightmare"):
        o = find(objects, music)
        o["active"] = False
        component(o, "AudioSource")["playOnAwake"] = True

    # The titles wait on screen, invisible, for their fades (image and words together).
    for _, title in TITLES_BY_FIELD:
        find(objects, f"{TITLES}/{title}Text")["active"] = True
        words = component(find(objects, f"{TITLES}/{title}Text/{title}/Label"), "Text")
        words["color"] = list(words.get("color", [1, 1, 1, 1]))[:3] + [0]

    # The extra-day message: its holder runs, the words show only while raised.
    extra = find(objects, MESSAGES + "/PlayerGetExtraDay")
    extra["active"] = True
    component(extra, "Text")["enabled"] = False
    add(extra, "MorgaGoneText", text=MESSAGES + "/PlayerGetExtraDay")

    # Shown only on the levels that have them.
    find(objects, "CreakingFloors/KnarrandeGolvExtreme")["active"] = False
    find(objects, "LibraryParts/Tavla")["active"] = False

    # Groups the day end switches that the house has no other use for yet.
    controls_group = find(objects, CONTROLS)
    controls_group["children"] += [obj("DropButtonHolder"), obj("ShootButtonHolder")]
    find(objects, "Prison")["children"].append(obj("PrisonGallerColliders", active=False))
    objects.append(decorations())


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
