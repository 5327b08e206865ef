"""The player's door control and the door pieces that need the house's other objects, put on the
objects the house, the HUD and the other wirings already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

openDoors sits on the camera's "DoorRay": it casts its ray from there, shows the open button
(whose pressOpenDoor raises its press), and plays its own sounds on the ray's audio source. The
door family's components come with the door prefabs (doors.py); here are the prison door and its
bolts, the attic door that locks itself, the secret door's trigger and the sauna's door.
"""
from wiring_player import add, find
from paths import CAMERA, CONTROLS, HAND, MESSAGES, MORGA

DOOR_RAY = CAMERA + "/DoorRay"
OPEN_BUTTON = CONTROLS + "/OpenDoorButton"
PRISON = "Prison"
PRISON_DOOR = "Doors/PrisonDoor/prisonDoor"
ATTIC_DOOR = "AtticParts/AtticLock/SpecialkeyDoorway/SpecialkeyDoor"

# The control's sounds: field -> recipe.
CONTROL_SOUNDS = {
    "doorLockedLjud": "door_locked", "microDoor": "microwave", "fingerFan": "fan_finger", "giljotinLjud": "guillotine",
    "secretDoorButton": "click", "garagePortSound": "garage_port", "bakluckaLocked": "car_locked",
    "brokenCarDoor": "car_door_drop", "switchOnOff": "switch", "bastuBomNer": "bar_drop",
    "bokhyllaLjud": "bookshelf_move",
}


def open_doors():
    return {
        "doorRay": DOOR_RAY, "openDoorButton": OPEN_BUTTON, "morga": MORGA, "footstepScriptHolder": CAMERA,
        "microSparks": "Furniture/KitchenFurniture/MicroSparks", "bloodScreenHolder": "GameController",
        "garageportAnimHolder": "GarageParts/GaragePort", "carSensorFront": "GarageParts/CarSensors/CarFrontSensor",
        "objectsHolder": HAND, "needCarkeyText": MESSAGES + "/needCarkeyText",
        "garageportLockedText": MESSAGES + "/garageportLockedText",
        "checkPcrouch": CONTROLS + "/CrouchButtonParent/PlayerHukarSigButton",
        "giljotin": "CellarParts/Giljotin/GiljotinKlinga", "secretDoor": "LibraryParts/SecretDoor/SecretDoorLeaf",
        "secretDoorTrigger": "LibraryParts/SecretDoorTrigger", "bastuSpak": "SaunaParts/BastuSpak",
        "bastuSteam": "SaunaParts/BastuSteam", "bastuBom": "SaunaParts/BastuBom", "bastuDoor": "Doors/SaunaDoor/Door",
        "bastuDoorCarv": "SaunaParts/BastuDoorCarv", "noiceObjectBastu": "SaunaParts/NoiceObjectBastu",
        "tavelspak": "LibraryParts/Tavelspak", "bokhylla": "LibraryParts/Bokhylla",
        **CONTROL_SOUNDS,
    }


def prison_door():
    return {
        "doorOpen": "door_creak", "doorClose": "door_thud",
        "sprint1": PRISON + "/Sprint1", "sprint2": PRISON + "/Sprint2",
        "sparcle1": PRISON + "/Sparkle1", "sparcle2": PRISON + "/Sparkle2",
        "galler": PRISON + "/PrisonGaller/Galler", "gallerColliders": PRISON + "/PrisonGallerColliders",
        "doorTrigger": PRISON + "/PrisonDoorTrigger", "camSeeTrigger": PRISON + "/SecurityCamera/CameraSeeTrigger",
        "camSound": PRISON + "/SecurityCamera/Kameralampa", "morga": MORGA,
    }


def leaf(objects, instance, name):
    """The override of a prefab instance's child `name`, made when the instance has none yet."""
    inst = find(objects, instance)
    for child in inst.setdefault("children", []):
        if child["name"] == name:
            return child
    child = {"name": name}
    inst["children"].append(child)
    return child


def wire_house(scene):
    objects = scene["objects"]
    ray = find(objects, DOOR_RAY)
    add(ray, "AudioSource", playOnAwake=False)
    add(ray, "openDoors", **open_doors())
    add(find(objects, OPEN_BUTTON), "pressOpenDoor", dooropener=DOOR_RAY, btn1=OPEN_BUTTON)

    add(leaf(objects, "Doors/PrisonDoor", "prisonDoor"), "prisonDoorOpenClose", **prison_door())
    for bolt in (1, 2):
        add(find(objects, f"{PRISON}/Sprint{bolt}"), "sprintScript", sparcle1=f"{PRISON}/Sparkle{bolt}")

    # The attic door shuts and locks itself again behind the player.
    attic = find(objects, ATTIC_DOOR)
    attic["components"].append({"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 20})
    attic["components"].append({"type": "BoxCollider", "size": [1.6, 3.0, 1.3], "center": [0.7, 1.5, 0],
                                "isTrigger": True})
    add(attic, "OpenCloseDoorVind", Innerdoor=ATTIC_DOOR, obs=ATTIC_DOOR, doorOpen="door_open", doorClose="door_close",
        doorLockedLjud="door_locked", doorUnLockedLjud="door_unlocked")

    add(find(objects, "LibraryParts/SecretDoorTrigger"), "openSecretDoorTrigger",
        door="LibraryParts/SecretDoor/SecretDoorLeaf", doorljud="LibraryParts/SecretDoorSound",
        doorTrigger="LibraryParts/SecretDoorTrigger")
    # The bookshelf's scrape comes from the shelf itself.
    add(find(objects, "LibraryParts/Bokhylla"), "AudioSource", playOnAwake=False, spatialBlend=1, maxDistance=20)


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
