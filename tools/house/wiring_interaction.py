"""The look-at loop and the held items, put on the objects the house and the HUD already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

PickUp sits on the hand holder, a root object that follows the view: it casts the look ray from "SeeRay", shows the hand button and
the aim ring, reads the hand models under the holder, and puts items down as copies of their
templates at the drop points in front of the camera. The hand, drop and place buttons only set
PickUp's latches. The day end and the capture write PickUp's latches on the hand holder.
"""
import hud
import items
import weapons
from kit import obj, renderer, ui_text
from wiring_player import add, component, find
from paths import CAMERA, CONTROLS, HAND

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
        "plankaHole": PLANK_FLOOR + "/PlankaHole", "highlightedPlankaTrigger": PLANK_FLOOR + "/PlacePlankTrigger",
        "highlightedPlanka": PLANK_FLOOR + "/HighlightedPlanka",
        "arrowArmborst": HAND + "/arrowArmborst", "Armborstladdad": HAND + "/Armborstladdad",
        "ArmborstOladdad": HAND + "/ArmborstOladdad", "arrowButton": weapons.ARROW_BUTTON,
        "shootArrowRay": CAMERA + "/ShootArrowRay", "newArrow": items.template_name("arrow", None),
        "oldShotgunAnim": HAND + "/OldShotgunAnim", "ammo": HAND + "/ammo",
        "shootButton": weapons.GUN_BUTTON, "shootRay": CAMERA + "/ShootRay",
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


def plank_hole(objects):
    """The zone over the breaking floor's hole offers the place button while the plank is held, and
    shows a ghost plank where it will lie; its one-time hint joins the HUD's messages."""
    floor = find(objects, PLANK_FLOOR)
    hole = find(objects, PLANK_FLOOR + "/PlankaHole")
    x, y, z = hole["position"]
    floor["children"].append(obj("HighlightedPlanka", active=False, pos=(x, y + 0.04, z), scale=(2.0, 0.04, 0.3),
                                 comps=[renderer("box", [0.85, 0.7, 0.4, 0.4])]))
    find(objects, "Canvas/Messages")["children"].append(
        ui_text("PlankHoleText", (0.5, 0.5), (0, 200), (900, 60), "A plank could bridge the hole", font=30, active=False))
    add(find(objects, PLANK_FLOOR + "/PlacePlankTrigger"), "placePlanka", holdingPlanka=HAND,
        highlightPlanka=PLANK_FLOOR + "/HighlightedPlanka", PlaceButton=CONTROLS + "/PlacePlankButton",
        text="Canvas/Messages/PlankHoleText")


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
    # The sign that all eight books are found slides down once, over the messages.
    find(objects, "Canvas/Messages")["children"].append(
        ui_text("AllaBooksSkylt", (0.5, 0.5), (0, 260), (900, 60), "You have found all the books", font=30,
                active=False))
    add(controller, "CountBooks", bookText="Canvas/Messages/BooksText", allaBooksSkylt="Canvas/Messages/AllaBooksSkylt")
    add(controller, "CountKeys", keyCounterParent="Canvas/Messages/KeysText")
    for kind, button in BUTTONS:
        path = CONTROLS + "/" + button
        add(find(objects, path), kind, handHolder=HAND, btn1=path)
    plank_hole(objects)


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
