"""The look-at loop and the held items, put on the objects the house and the HUD already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

PickUp sits on the hand holder, a root object that follows the view: it casts the look ray from "SeeRay", shows the hand button and
the aim ring, reads the hand models under the holder, and puts items down as copies of their
templates at the drop points in front of the camera. The hand, drop and place buttons only set
PickUp's latches. The day end and the capture write PickUp's latches on the hand holder.
"""
import hud
import items
from wiring_player import add, component, find

CAMERA = "Player/CameraShakeAnim/Main Camera"
HAND = "HandHolder"  # at the scene root, following the view: the loop must outlive the player's switch-offs
CONTROLS = "Canvas/Controls"
PLANK_FLOOR = "CreakingFloors/KnarrandeGolv"

PICK_UP_SOUNDS = {"plockaUppObject": "pickup", "plockaUppNyckel": "pickup_key",
                  "plockaUppCrossbow": "pickup_crossbow", "pickUpTeddy": "pickup_teddy",
                  "pickUpGascan": "pickup_gascan"}

BUTTONS = [("SeeObjects", "PickUpButton"), ("dropObjects", "DropButton"), ("placePlankaHole", "PlacePlankButton")]


def _capital(held):
    return held[0].upper() + held[1:] if held in ("avbitare", "hammare") else held


def pick_up():
    fields = {
        "SeeRay": CAMERA + "/SeeRay",
        "pickUpButton": CONTROLS + "/PickUpButton", "mittenRing": CONTROLS + "/MittenRing",
        "dropObjectButton": CONTROLS + "/DropButton", "placeObjectButton": CONTROLS + "/PlacePlankButton",
        "dropPoint": CAMERA + "/DropPoint", "dropPointPlanka": CAMERA + "/DropPointPlanka",
        # The ghost plank itself comes with the plank hole's own mechanism.
        "plankaHole": PLANK_FLOOR + "/PlankaHole", "highlightedPlankaTrigger": PLANK_FLOOR + "/PlacePlankTrigger",
        "arrowArmborst": HAND + "/arrowArmborst", "Armborstladdad": HAND + "/Armborstladdad",
        "ArmborstOladdad": HAND + "/ArmborstOladdad", "arrowButton": CONTROLS + "/ShootArrowButton",
        "shootArrowRay": CAMERA + "/ShootArrowRay", "newArrow": items.template_name("arrow", None),
        "oldShotgunAnim": HAND + "/OldShotgunAnim", "ammo": HAND + "/ammo",
        "shootButton": CONTROLS + "/ShootGunButton", "shootRay": CAMERA + "/ShootRay",
        "sprayButton": CONTROLS + "/RemoteAndSprayButtonParent/SprayButton", "sprayParticle": HAND + "/SprayParticle",
        "SpraysoundHolder": "Sounds/SpraySound",
        "useRemoteButton": CONTROLS + "/RemoteAndSprayButtonParent/RemoteButton",
        "soundHolder": "SoundEffects", "Morga": "MorgaParent", "gameController": "GameController",
        **PICK_UP_SOUNDS,
    }
    for tag, held, *_ in items.ITEMS:
        if held and tag not in ("arrow", "ammo"):
            fields[held] = HAND + "/" + held
            fields["new" + _capital(held)] = items.template_name(tag, held)
    for name, _ in hud.NAME_TEXTS:
        fields[name] = "Canvas/NameTexts/" + name
    for name, _ in hud.HINT_TEXTS:
        fields[name] = "Canvas/HintTexts/" + name
    return fields


def wire_house(scene):
    objects = scene["objects"]
    hand = find(objects, HAND)
    add(hand, "handObjectMoves", goFollow=CAMERA)
    add(hand, "AudioSource", playOnAwake=False)
    add(hand, "PickUp", **pick_up())
    # The hand models draw after the house, so a wall close by never cuts through them.
    add(hand, "InvinsibleObj")
    # The counters; what counts books and keys comes with the library and the key mechanisms.
    controller = find(objects, "GameController")
    add(controller, "CountBooks", bookText="Canvas/Messages/BooksText")
    add(controller, "CountKeys", keyCounterParent="Canvas/Messages/KeysText")
    for kind, button in BUTTONS:
        path = CONTROLS + "/" + button
        add(find(objects, path), kind, handHolder=HAND, btn1=path)
    # The day end and the capture reach PickUp's latches where it sits.
    component(find(objects, "GameController"), "endDay")["PickUpHolder"] = HAND
    component(find(objects, "Player"), "playerCaught")["seeHolder"] = HAND


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
