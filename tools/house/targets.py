"""The targets the held items are used on, put on the objects the house, the HUD and the other
wirings already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

PickUp (on the hand holder) reaches every target's objects, sounds and the components it writes:
the exit door's and the car's flags on the game controller, the garage port's lock on the door
ray, the prison door's pins, the screw plates, the guillotine, the spider and the well. The zone
and hold-button targets carry their own components: the picture frame, the shotgun table, the
cradle, the fuel tank and the well's crank, the screw plates and the small props.
"""
from kit import obj, rect, image, rigidbody
from wiring_player import add, find
from paths import CAMERA, CONTROLLER, CONTROLS, HAND, MORGA

DOOR_RAY = CAMERA + "/DoorRay"
EXIT = "ExitDoorArea"
CAR = "GarageParts/Car"
WELL = "YardParts/Well"
SCRIPTS = CONTROLLER + "/BrunnsVevScriptHolder"  # the well's and the fuel tank's hold-button logic

# PickUp's target sounds: field -> recipe.
TARGET_SOUNDS = {
    "klippKabel": "lock_click", "taBortPlanka": "plank_off", "doorLocked": "door_locked",
    "safeDoordoorLocked": "door_locked", "safeDoorOpen": "cabinet_open", "vapenDoorOpen": "cabinet_open",
    "hitCam": "furniture_crash", "placeBattery": "part_fitted", "placebrunnsvev": "part_fitted",
    "placeMelon": "drop_item", "drarIspak": "switch", "meatPlate": "drop_item", "skruva": "screw",
    "vind2Lockopen": "padlock_off", "vind2Dooropen": "door_open",
}

# PickUp's target objects: field -> path.
TARGET_OBJECTS = {
    "doorRayHolder": DOOR_RAY, "prisonDoor": "Doors/PrisonDoor/prisonDoor",
    "skruvPlatta": "UpstairsParts/ScrewPlate/ELscrewPlate",
    "skruvPlattaOutside": "GarageParts/ScrewPlateOutside/ElPlateOutside",
    "giljotin": "CellarParts/Giljotin/GiljotinTrigger", "spider": "AtticParts/Spider/SpiderParent",
    "brunnsvevsHolder": SCRIPTS,
    "LampaDoor1": EXIT + "/LampaDoor1", "LampaDoor2": EXIT + "/LampaDoor2",
    "avklipptKabel": EXIT + "/AvklipptKabel", "avklipptKabelCellar": "CellarParts/AvklipptKabelCellar",
    "avklipptKabelVind": "AtticParts/AvklipptKabelVind", "KabelVind": "AtticParts/KabelVind",
    "fan": "CellarParts/Fan/FanBlades", "fanCollider": "CellarParts/Fan/FanCollider",
    "Bom": EXIT + "/Bom", "DdoorLock": EXIT + "/CodeLock/DdoorLock",
    "playhouseDoor": "YardParts/Playhouse/PlayhouseDoor/Door",
    "batterySpak": EXIT + "/BatteryLock/BatterySpak", "batteryOnPlace": EXIT + "/BatteryLock/BatteryOnPlace",
    "kamera": "Prison/SecurityCamera/Kamera", "kameraBroken": "Prison/SecurityCamera/KameraBroken",
    "kameraSeeTrigger": "Prison/SecurityCamera/CameraSeeTrigger", "galler": "Prison/PrisonGaller/Galler",
    "gallerColliders": "Prison/PrisonGallerColliders",
    "giljoCutArea": "CellarParts/Giljotin/GiljoCutArea", "melonInPlace": "CellarParts/Giljotin/MelonInPlace",
    "kugg1inPlace": WELL + "/Kugg1InPlace", "kugg2inPlace": WELL + "/Kugg2InPlace",
    "playHouseLucka": "YardParts/Playhouse/PlayHouseLucka", "brunnsvevInPlace": WELL + "/BrunnsvevInPlace",
    "topplockInPlace": CAR + "/TopplockInPlace", "carbatteryInPlace": CAR + "/CarbatteryInPlace",
    "sparkPlugInPlace": CAR + "/SparkPlugInPlace", "sparkPlugCable": CAR + "/SparkPlugCable",
    "meatOnPlate": "AtticParts/MeatOnPlate", "spiderTrigger": "AtticParts/Spider/SpiderZones/SpiderTriggerZone",
    "specialkeyLock": "AtticParts/AtticLock/SpecialkeyLock",
    "specialkeyDoor": "AtticParts/AtticLock/SpecialkeyDoorway/SpecialkeyDoor",
    "specialkeyInPlace": "AtticParts/AtticLock/SpecialkeyInPlace", "secretWall": "AtticParts/SecretWall/FakeWall",
    "bookInPlace": "AtticParts/SecretWall/BookInPlace",
    "extremeLockOn": EXIT + "/ExtremeLock/ExtremeLockOn", "extremeLockOff": EXIT + "/ExtremeLock/ExtremeLockOff",
    "MorgaStartPos": "Poses/MorgaStartPos",
}


def spatial_source():
    return {"type": "AudioSource", "playOnAwake": False, "spatialBlend": 1, "maxDistance": 20}


def picture_frame(objects):
    add(find(objects, "LibraryParts/TavelbitTrigger"), "tavelbitTrigger", checkTavelbitar=HAND, checkTavla=CONTROLLER,
        dropObjectButton=CONTROLS + "/DropButton", mittenRing=CONTROLS + "/MittenRing", soundHolder="SoundEffects",
        **{f"tb{n}Ram": f"LibraryParts/Tb{n}Ram" for n in range(1, 5)},
        **{f"tb{n}Hand": f"{HAND}/tb{n}" for n in range(1, 5)})


def shotgun_table(objects):
    zone = find(objects, "GarageParts/ShotgunTable/DeliverShotgunParts")
    zone["components"].append(spatial_source())
    add(zone, "DeliverShotgunParts", Player=HAND, dropObjectButton=CONTROLS + "/DropButton",
        Shotgun="GarageParts/ShotgunTable/OldShotgunOnTable", moreAmmo="GarageParts/ShotgunTable/MoreAmmo",
        placeObjectSound="part_fitted",
        **{f"shotgunPart{n}Table": f"GarageParts/ShotgunTable/ShotgunPart{n}Table" for n in range(1, 4)},
        **{f"shotgunPart{n}Hand": f"{HAND}/gunDel{n}" for n in range(1, 4)})


def cradle(objects):
    add(find(objects, "UpstairsParts/Vagga/VaggaZone"), "teddyInVagga", vesslin="UpstairsParts/Vagga/Vesslin",
        gameController=CONTROLLER, morga=MORGA, MorgaStartPos="Poses/MorgaStartPos")


def screw_plates(objects):
    inside = find(objects, "UpstairsParts/ScrewPlate/ELscrewPlate")
    inside["components"].append(rigidbody(2, kinematic=True))
    add(inside, "skruvplatta", Screw1="UpstairsParts/ScrewPlate/Screw1", Screw2="UpstairsParts/ScrewPlate/Screw2")
    add(find(objects, "GarageParts/ScrewPlateOutside/ElPlateOutside"), "skruvplattaOutside",
        **{f"Screw{n}": f"GarageParts/ScrewPlateOutside/ScrewOut{n - 1}" for n in range(1, 5)})


def hold_buttons(objects):
    """The well's crank and the fuel tank: their logic on one holder, their hold buttons in the HUD,
    and the tank's fill meter beside its button."""
    find(objects, CONTROLLER).setdefault("children", []).append(obj("BrunnsVevScriptHolder"))
    holder = find(objects, SCRIPTS)
    find(objects, CONTROLS)["children"].append(
        obj("FuelMeter", active=False, comps=[rect((1, 0), (-500, 360), (200, 24)), image((0.2, 0.2, 0.2, 0.8))],
            children=[obj("FuelBar", comps=[rect(stretch=((0, 0), (1, 1))),
                                            {**image((0.9, 0.6, 0.1, 1), fill="Horizontal"), "fillAmount": 0}])]))
    add(holder, "playerVevar", brunnsVevButton=CONTROLS + "/BrunnsvevButton", doorRay=DOOR_RAY,
        rope=WELL + "/Rope", winch=WELL + "/Vinsch", brunnsLjud=WELL + "/BrunnsLjud")
    add(holder, "fillingFuel", gameController=CONTROLLER, fillFuelButton=CONTROLS + "/FuelTankButton",
        fillFuelMeter=CONTROLS + "/FuelMeter", fillFuealBar=CONTROLS + "/FuelMeter/FuelBar", doorRay=DOOR_RAY,
        pickUpHolder=HAND, pickUpButton=CONTROLS + "/PickUpButton", tanklockAnim=CAR + "/Tanklock",
        fillingGasSoundHolder="Sounds/FillingGasSound")
    add(find(objects, CONTROLS + "/FuelTankButton"), "pressFueltankButton", brunnsVevScriptHolder=SCRIPTS)
    add(find(objects, CONTROLS + "/BrunnsvevButton"), "vevaBrunnsVev", brunnsVevScriptHolder=SCRIPTS,
        brunnsLjud=WELL + "/BrunnsLjud")
    add(find(objects, WELL + "/BrunnsLjud"), "vevarBrunnLjud", audioSource=WELL + "/BrunnsLjud", vevLjud="well_crank")
    add(find(objects, WELL + "/StopRopeTrigger"), "stopRopeTrigger", vevaHolder=SCRIPTS,
        vev=WELL + "/BrunnsvevInPlace", vevButton=CONTROLS + "/BrunnsvevButton", brunnsLjud=WELL + "/BrunnsLjud")


def props(objects):
    tunnel = find(objects, "CellarParts/Fan/TunnelLock")
    tunnel["components"].append(spatial_source())
    add(tunnel, "moveTunnellock", ObjectLjud="bolt_slide")
    add(find(objects, "AtticParts/SpiderFoodTrigger"), "spiderFoodTrigger", Spider="AtticParts/Spider/SpiderParent")


def wire_house(scene):
    objects = scene["objects"]
    pick = next(c for c in find(objects, HAND)["components"] if c["type"] == "PickUp")
    pick.update(TARGET_OBJECTS)
    pick.update(TARGET_SOUNDS)
    # The attic lock and its door make their own sounds.
    for lock in ("AtticParts/AtticLock/SpecialkeyLock",):
        find(objects, lock)["components"].append(spatial_source())
    picture_frame(objects)
    shotgun_table(objects)
    cradle(objects)
    screw_plates(objects)
    hold_buttons(objects)
    props(objects)


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
