"""The exit door's controller, put on the game controller: the locks each difficulty puts on
the door, the five places of the code and of the battery, the hint when a lock is still on, and
what the escape stops and hides.

    wire(scenes) -> scenes   adds CheckExitDoor in place (called once from generate.py)
"""
from paths import CAMERA, CONTROLLER, CONTROLS, HAND, MORGA, OVERLAYS, PLAYER
from wiring_player import add, find

DOOR = "ExitDoorArea"


def check_exit_door():
    fields = {
        "extraLock": DOOR + "/CodeLock", "extraLockHard": DOOR + "/BatteryLock", "extraLockExtreme": DOOR + "/ExtremeLock",
        "CantopenDoorYetText": "Canvas/HintTexts/CantopenDoorYetText",
        # In Practice she is sent away: her body stops blocking, the dress and the rest of her vanish.
        "Morga": MORGA, "MorgaSkin": MORGA + "/MorgaAnim/MorgaBody/MorgaSkin", "MorgaBone": MORGA + "/MorgaAnim/MorgaBody",
        "blackScreenTexture": OVERLAYS + "/BlackScreen", "player": PLAYER, "swipe": CONTROLS + "/Swipe",
        "footstepScriptHolder": CAMERA, "joystick": CONTROLS + "/JoystickParent",
        "crouchButton": CONTROLS + "/CrouchButtonParent", "removeBar": CONTROLS + "/RemoveBar",
        "trapButton": CONTROLS + "/TrapButton", "trapBar": CONTROLS + "/TrapBar", "dooropener": CAMERA + "/DoorRay",
        "seeHolder": HAND, "soundHolder": "SoundEffects", "gameController": CONTROLLER,
    }
    for i in range(1, 6):
        fields[f"padlockCodePL{i}"] = f"{DOOR}/PadlockCodePlaces/padlockCodePL{i}"
        fields[f"battery{i}"] = f"{DOOR}/BatteryPlaces/battery{i}"
    return fields


def wire(scenes):
    add(find(scenes["Scene"]["objects"], CONTROLLER), "CheckExitDoor", **check_exit_door())
    return scenes
