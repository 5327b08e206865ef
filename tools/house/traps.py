"""The bear traps and what they do to the player, put on the objects the house already builds.

    trap_components(organic) -> list   the trap templates' own components (used by actors.py)
    wire(scenes) -> scenes             the freeing ray, the hold hint and the hurt screens

The look object carries the freeing ray (seeBearTrap); the hint button under the controls carries
the press side (removeBeartrap); the game controller carries the hurt screens (playerInBeartrap); the sauna room's zone tells her
when she or he is inside (BastuTrigger); the zone under the guillotine's blade cuts the melon
and calls her (giljotinTrigger).
"""
from paths import CAMERA, CONTROLLER, CONTROLS, MORGA, OVERLAYS, PLAYER
from kit import LAYER_IGNORE_RAYCAST, box_collider
from wiring_player import add, find
import sounds


SAUNA_ZONE = "SaunaParts/BastuTrigger"
GUILLOTINE = "CellarParts/Giljotin"


def trap_components(organic):
    comps = [sounds.source(spatial=True, range_=25),
             {"type": "BearTrap", "spawnObject": "TempNavObjects",
              "ObjectLjud": "beartrap_snap", "BeartrapOnFloor": "beartrap_drop"}]
    if organic:
        comps.append({"type": "organicBeartrap"})
    return comps


def wire(scenes):
    objects = scenes["Scene"]["objects"]
    add(find(objects, CAMERA), "seeBearTrap", SeeRay=CAMERA,
        button=CONTROLS + "/TrapButton", removeBar=CONTROLS + "/RemoveBar", gaugeFrame=CONTROLS + "/TrapBar",
        player=PLAYER, joystick=CONTROLS + "/JoystickParent", crawlButton=CONTROLS + "/CrouchButtonParent",
        allBedButtons=CONTROLS + "/AllBedButtons",
        removeBeartrapSound="beartrap_open", removeBeartrapOrganicSound="beartrap_organic_open")
    add(find(objects, CONTROLS + "/TrapButton"), "removeBeartrap", removeBar=CONTROLS + "/RemoveBar", rayHolder=CAMERA)
    add(find(objects, CONTROLLER), "playerInBeartrap",
        bloodScreen=OVERLAYS + "/BloodScreen", bloodScreenHit=OVERLAYS + "/BloodScreenHit",
        bloodScreenBiten=OVERLAYS + "/BloodScreenBiten", bloodScreenTexture=OVERLAYS + "/BloodScreen",
        bloodScreenHitTexture=OVERLAYS + "/BloodScreenHit", bloodScreenBitenTexture=OVERLAYS + "/BloodScreenBiten")
    add(find(objects, SAUNA_ZONE), "BastuTrigger", morga=MORGA)
    # The blade is felt by the zone under it, not by the look ray: its volume is a trigger.
    blade = find(objects, GUILLOTINE + "/GiljotinKlinga")
    blade["layer"] = LAYER_IGNORE_RAYCAST
    blade["components"].insert(0, box_collider(size=(1.0, 0.3, 0.05), trigger=True))
    cut = find(objects, GUILLOTINE + "/GiljotinTrigger")
    cut["components"].append(sounds.source(spatial=True, range_=25))
    add(cut, "giljotinTrigger", melon=GUILLOTINE + "/MelonInPlace", deladMelon=GUILLOTINE + "/DeladMelon",
        Morga=MORGA, spawnObject="TempNavObjects", ObjectLjud="vase_break", spak=GUILLOTINE + "/GiljotinSpak",
        keyShow=GUILLOTINE + "/KeyShow")
    return scenes
