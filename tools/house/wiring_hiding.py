"""The hiding places: the hide buttons of the three beds and the two coffins, the zones beside them
that offer the buttons, the views from under the beds and inside the coffins, and the cellar cell,
where she is told he is hiding. (The house's one "hideTrigger" nook is the middle of the crawl hole,
wired with the crawl spaces in wiring_crawl.py; the wardrobe's zone lies inside its solid body,
where he cannot stand.)

    wire(scenes) -> scenes   adds the components in place (called once from generate.py, after the car)

Each hide button is one component with its place's row number; the views are the cameras the
furniture tables build. Under a bed he can look left and right with the look pad until she looks
under it, when the view turns to her.
"""
from paths import CONTROLS, HAND, MORGA, PLAYER
from wiring_player import HOUSE_HOLDER, LOOK_PAD, YAW_SPEED, add, find

BEDS = "Furniture/BedroomFurniture"
# The coffins: the hide button's row, its button, where the coffin's group is.
COFFINS = [(1, "CoffinButton1", BEDS + "/HouseCoffin"), (2, "CoffinButton2", "YardParts/BackyardCoffin")]
# The lid's pitch over him (a crack at the foot he sees out of) and once he is out (shut, as it stands).
LID_WHILE_HIDDEN = -8
LID_AFTER = 0
# How fast the view from under the bed turns to her, in radians per second: about a second for a
# quarter turn, slow enough to watch her face come round.
TURN_TO_HER = 1.6
# The bed's view at rest: bed 3 is told its yaw of -90 as 270.
REST_YAW = {1: -90, 2: -90, 3: 270}


def bed_path(n):
    return f"{BEDS}/Bed{n}"


def bed_cam(n):
    return f"{bed_path(n)}/UnderBed{n}/BedCam{n}"


def coffin_cam(group_path):
    name = group_path.rsplit("/", 1)[1]
    return f"{group_path}/{name}Rig/{name}Cam"


def controls(name):
    return f"{CONTROLS}/{name}"


def common_fields(button):
    """What every hide button switches: his body, her, the controls, the spray and the sounds."""
    return {"btn1": button, "button": button, "player": PLAYER, "morga": MORGA,
            "joystick": controls("JoystickParent"), "crouchButton": controls("CrouchButtonParent"),
            "dropButtonHolder": controls("DropButtonHolder"), "shootButtonHolder": controls("ShootButtonHolder"),
            "shootGunButtonHolder": controls("ShootGunButtonHolder"),
            "sprayButtonHolder": controls("SprayButtonHolder"), "spraySoundholder": "Sounds/SpraySound",
            "sprayParticle": HAND + "/SprayParticle", "sprayButton": controls("RemoteAndSprayButtonParent/SprayButton"),
            "pickupButton": controls("PickUpButton"), "openDoorButton": controls("OpenDoorButton"),
            "mittenRing": controls("MittenRing"), "soundHolder": "SoundEffects",
            "hideTexture": "hide", "UnhideTexture": "unhide"}


def wire_beds(objects):
    for n in (1, 2, 3):
        button = controls(f"AllBedButtons/BedButton{n}")
        add(find(objects, f"{bed_path(n)}/BedHideZone{n}"), "bedTrigger", button=button)
        add(find(objects, button), "bedButton", bed=n, underBed=bed_cam(n), underBedCam=bed_cam(n),
            playerPosition=f"{bed_path(n)}/BedExit{n}", **common_fields(button))
        cam = find(objects, bed_cam(n))
        # Looking around under the bed turns only the view: his body is switched off (no pitch).
        add(cam, "CameraFollowExample", RotateJoystick=LOOK_PAD, YawSpeed=YAW_SPEED, player=bed_cam(n),
            playerHead=bed_cam(n), playerActive=PLAYER, senseHolder=HOUSE_HOLDER)
        add(cam, "bedEyes", morga=MORGA, speed=TURN_TO_HER, restYaw=REST_YAW[n], playerStop=bed_cam(n))


def wire_coffins(objects):
    for number, name, group_path in COFFINS:
        button = controls(name)
        zone_name = group_path.rsplit("/", 1)[1]
        add(find(objects, f"{group_path}/{zone_name}HideZone"), "bedTrigger", button=button)
        add(find(objects, button), "coffinButton", coffin=number, inCoffin=coffin_cam(group_path),
            underBedCam=coffin_cam(group_path), playerPosition=f"{group_path}/{zone_name}PlayerPos",
            coffinLock=f"{group_path}/{zone_name}Model/CoffinLock", lockRotXNer=LID_WHILE_HIDDEN,
            lockRotXUpp=LID_AFTER, **common_fields(button))


def wire_zones(objects):
    add(find(objects, "Prison/PrisonHideZone"), "closePrisonDoorSimple", morga=MORGA,
        prisonDoor="Doors/PrisonDoor/prisonDoor")


def wire(scenes):
    objects = scenes["Scene"]["objects"]
    wire_beds(objects)
    wire_coffins(objects)
    wire_zones(objects)
    return scenes
