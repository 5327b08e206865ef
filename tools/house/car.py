"""The car in the garage and the way out through the wall: its drive clips, the sensors it runs
into, the driver's seat, its buttons and sounds, the wall's two broken looks and the car's own
ending.

    DRIVE_CLIPS                 the clips of the car's root (the car body in mechanisms.py plays them)
    wire(scenes) -> scenes      adds the car's objects and components to the house

The car stands facing the garage port (-z). The first drive is always backwards, to the back
wall; from there it drives at the port, and back, and at the port again. With the port open the
front stops against the brick wall behind it: two hits break it, the third drive goes through.
"""
from kit import animation, camera, clip, group, keys, obj, slide, track, ui_text, visual, zone
from paths import CAMERA, CONTROLLER, CONTROLS, HAND, MESSAGES, MORGA, PLAYER
from sounds import source
from wiring_player import add, component, find

CAR = "GarageParts/Car"
X = 35.0
HOME, REAR, FRONT, OUTSIDE = 7.0, 11.0, 2.8, -16.0  # the car root's z at each stop

DRIVE_CLIPS = [
    slide("CarReverse", (X, 0, HOME), (X, 0, REAR), 1.5),
    slide("CarForward", (X, 0, REAR), (X, 0, FRONT), 2.0),
    slide("CarReverse2", (X, 0, FRONT), (X, 0, REAR), 2.0),
    slide("CarEscape", (X, 0, REAR), (X, 0, OUTSIDE), 3.0),
]

# The bricked-up opening behind the port, cracked after the first hit and caved in after the second.
BROKEN_TEXTURES = ("brick_cracked", "brick_caved")

BUTTONS = CONTROLS + "/CarControls"
SOUNDS = "GarageParts/CarSounds"


def driver_seat():
    """The driver's view: the rig the get-in button switches on, its head jolted by each knock."""
    jolt = lambda name, dz: clip(name, [track(position=keys([0, 0, 0, 0], [0.12, 0, 0.05, dz], [0.5, 0, 0, 0]))])
    # The rig faces the car's front; getting in squares the camera up with it. A knock throws the
    # head the way the car was going.
    return obj("InCarRig", active=False, pos=(-0.4, 1.6, 0.4), rot=(0, 180, 0), children=[
        obj("HeadAnim", rot=(8, 0, 0), comps=[animation([jolt("HeadForward", 0.25), jolt("HeadBackward", -0.25)])],
            children=[obj("CamInCar", comps=[camera(65, 60, depth=3), {"type": "AudioListener"}])])])


def car_sounds():
    def holder(name, clip_name, loop=False):
        o = obj(name, active=False, comps=[source(clip_name, loop=loop, auto=True, spatial=True)])
        return o
    return group("CarSounds", [holder("CarCrashFrontSound", "car_crash"), holder("CarCrashPortSound", "car_crash"),
                               holder("CarCrashBackSound", "car_crash"),
                               obj("EscapeMusic", active=False, comps=[source("music_end", loop=True, auto=True, volume=0.6)])])


def sensors():
    # Just inside the port, and just before the back wall; the car's body (tagged "car") enters them.
    # Grouped so the car's game-over drive can switch them off together.
    return [group("CarSensors", [zone("CarFrontSensor", (X, 0.8, 0.6), (5.0, 1.2, 0.6)),
                                 zone("CarBackSensor", (X, 0.8, 13.3), (5.0, 1.2, 0.6))])]


def door_zone():
    """Beside the driver's door, offering the get-in button; it goes where the car goes, so he
    gets out into it wherever the car stands."""
    return zone("CarDoorZone", (-2.0, 1.0, 0.2), (1.4, 2.0, 2.4))


def check_the_car():
    return {"morga": MORGA, "startButton": BUTTONS + "/StartCarButton", "forwardButton": BUTTONS + "/ForwardButton",
            "reverseButton": BUTTONS + "/ReverseButton", "outOffCarButton": BUTTONS + "/OutOfCarButton",
            "engineStartSound": "Sounds/EngineStartSound", "engineOnSound": "Sounds/EngineOnSound",
            "canNotStartCarText": MESSAGES + "/canNotStartCarText", "needCarKeyText": MESSAGES + "/needCarkeyText"}


def front_sensor():
    return {"gameController": CONTROLLER, "forwardButton": BUTTONS + "/ForwardButton",
            "ReverseButton": BUTTONS + "/ReverseButton", "outOffCarButton": BUTTONS + "/OutOfCarButton",
            "optionButton": CONTROLS + "/OptionButton", "brickWallStart": "GarageParts/BrickWallStart",
            "brickWallBroken": "GarageParts/BrickWallBroken", "brokenTextureMin": BROKEN_TEXTURES[0],
            "brokenTextureMax": BROKEN_TEXTURES[1], "camInCar": CAR + "/InCarRig", "escapeCam": "GarageParts/EscapeCam",
            "escapeCamNoMorga": "GarageParts/EscapeCamNoMorga", "morga": MORGA, "dust1": "GarageParts/Dust1",
            "dust2": "GarageParts/Dust2", "headAnim": CAR + "/InCarRig/HeadAnim",
            "carForwardSound": "Sounds/CarForwardSound", "engineOnSound": "Sounds/EngineOnSound",
            "crashSound": SOUNDS + "/CarCrashFrontSound", "crashSoundPort": SOUNDS + "/CarCrashPortSound",
            "CarHitTriggers": CAR + "/CarHitTriggers", "shouldOpenDoorFirstText": MESSAGES + "/shouldOpenDoorFirstText"}


def back_sensor():
    return {"gameController": CONTROLLER, "forwardButton": BUTTONS + "/ForwardButton",
            "ReverseButton": BUTTONS + "/ReverseButton", "outOffCarButton": BUTTONS + "/OutOfCarButton",
            "optionButton": CONTROLS + "/OptionButton", "baklucka": CAR + "/BakluckaHinge/BakluckaLid",
            "headAnim": CAR + "/InCarRig/HeadAnim", "carReverseSound1": "Sounds/CarReverseSound",
            "engineOnSound": "Sounds/EngineOnSound", "crashSound": SOUNDS + "/CarCrashBackSound",
            "CarHitTriggers": CAR + "/CarHitTriggers"}


def inside_car_button():
    return {"btn1": CONTROLS + "/InsideCarButton", "player": PLAYER, "inCoffin": CAR + "/InCarRig",
            "underBedCam": CAR + "/InCarRig/HeadAnim/CamInCar", "playerPosition": CAR + "/PlayerCarPos",
            "morga": MORGA, "gameController": CONTROLLER, "joystick": CONTROLS + "/JoystickParent",
            "crouchButton": CONTROLS + "/CrouchButtonParent", "dropButtonHolder": CONTROLS + "/DropButtonHolder",
            "shootButtonHolder": CONTROLS + "/ShootButtonHolder",
            "shootGunButtonHolder": CONTROLS + "/ShootGunButtonHolder", "sprayButtonHolder": CONTROLS + "/SprayButtonHolder",
            "pickupButton": CONTROLS + "/PickUpButton", "openDoorButton": CONTROLS + "/OpenDoorButton",
            "mittenRing": CONTROLS + "/MittenRing", "startButton": BUTTONS + "/StartCarButton",
            "reverseButton": BUTTONS + "/ReverseButton", "forwardButton": BUTTONS + "/ForwardButton",
            "outOffCarButton": BUTTONS + "/OutOfCarButton",
            # The hand holder also runs the look loop, which must not stop: only what he carries goes.
            "objectsHolder": CAR + "/HeldWhileDriving", "handHolder": HAND, "spraySoundholder": "Sounds/SpraySound",
            "sprayParticle": HAND + "/SprayParticle", "soundEffects": "SoundEffects",
            "engineOffSound": "Sounds/EngineOffSound", "engineOnSound": "Sounds/EngineOnSound",
            "engineStartSound": "Sounds/EngineStartSound"}


def drive_buttons():
    common = {"gameController": CONTROLLER, "carAnim": CAR, "outOffCarButton": BUTTONS + "/OutOfCarButton",
              "optionButton": CONTROLS + "/OptionButton", "CarHitTriggers": CAR + "/CarHitTriggers",
              "engineOnSound": "Sounds/EngineOnSound"}
    forward = {**common, "btn1": BUTTONS + "/ForwardButton", "carSensorFront": "GarageParts/CarSensors/CarFrontSensor",
               "forwardButton": BUTTONS + "/ForwardButton", "carForwardSound": "Sounds/CarForwardSound",
               "backCrashSound": SOUNDS + "/CarCrashBackSound", "escapeMusic": SOUNDS + "/EscapeMusic",
               "mainMusic": "Sounds/Music"}
    reverse = {**common, "btn1": BUTTONS + "/ReverseButton", "reverseButton": BUTTONS + "/ReverseButton",
               "carReverseSound1": "Sounds/CarReverseSound", "frontCrashSound": SOUNDS + "/CarCrashFrontSound",
               "frontCrashSound2": SOUNDS + "/CarCrashPortSound"}
    return forward, reverse


def wire_house(scene):
    objects = scene["objects"]
    garage = find(objects, "GarageParts")
    garage["children"] += [*sensors(), car_sounds()]
    car = find(objects, CAR)
    car["children"] += [driver_seat(), obj("HeldWhileDriving"), door_zone()]
    find(objects, CONTROLS)["children"] += [obj("ShootGunButtonHolder"), obj("SprayButtonHolder")]
    find(objects, MESSAGES)["children"].append(
        ui_text("TheEndCarText", (0.5, 0.5), (0, 200), (900, 60), "You broke out. You got away.", font=30, active=False))

    controller = find(objects, CONTROLLER)
    add(controller, "checkTheCar", **check_the_car())
    add(find(objects, "GarageParts/CarSensors/CarFrontSensor"), "carFrontSensor", **front_sensor())
    add(find(objects, "GarageParts/CarSensors/CarBackSensor"), "carBackSensor", **back_sensor())
    add(find(objects, CAR + "/CarHitTriggers"), "carHitMorga")
    # Standing beside the car she is out of its way.
    add(find(objects, "GarageParts/MorgaStandCarTrigger"), "morgaStandCarTrigger", morga=MORGA)
    add(find(objects, CAR + "/CarDoorZone"), "bedTrigger", button=CONTROLS + "/InsideCarButton")
    add(find(objects, CONTROLS + "/InsideCarButton"), "insideCarButton", **inside_car_button())
    forward, reverse = drive_buttons()
    add(find(objects, BUTTONS + "/ForwardButton"), "forwardCar", **forward)
    add(find(objects, BUTTONS + "/ReverseButton"), "reverseCar", **reverse)
    add(find(objects, BUTTONS + "/StartCarButton"), "startTheCar", btn1=BUTTONS + "/StartCarButton",
        gameController=CONTROLLER)
    # The buttons come and go one by one; their group stays on.
    find(objects, BUTTONS)["active"] = True
    for button in ("StartCarButton", "ForwardButton", "ReverseButton", "OutOfCarButton"):
        find(objects, f"{BUTTONS}/{button}")["active"] = False
    # Getting out is the get-in button's other face.
    component(find(objects, BUTTONS + "/OutOfCarButton"), "Button")["onClick"] = [
        {"object": CONTROLS + "/InsideCarButton", "method": "TaskOnClick"}]
    for cam in ("EscapeCam", "EscapeCamNoMorga"):
        add(find(objects, "GarageParts/" + cam), "theEndCarEscape", GameController=CONTROLLER,
            theEndText=MESSAGES + "/TheEndCarText", time=2.5, time2=4.0)
    # The bumper comes loose when he walks into it.
    bumper = find(objects, CAR + "/CarBumper")
    bumper["children"] = bumper.get("children", []) + [
        obj("BumperTouch", comps=[{"type": "BoxCollider", "size": [1.2, 3.0, 4.0], "isTrigger": True},
                                  {"type": "carbumberTrigger", "bumper": CAR + "/CarBumper"}])]
    find(objects, CAR + "/CarHitTriggers")["active"] = False  # on while the car drives
    # The wall tears the bonnet off as the car goes through.
    add(find(objects, CAR + "/MotorhuvHinge"), "motorhuvLoss", motorhuv=CAR + "/MotorhuvHinge/MotorhuvCarLid/MotorhuvCar",
        brickWallBroken="GarageParts/BrickWallBroken")
    # The car's body is what the sensors know it by.
    find(objects, CAR + "/CarBody")["tag"] = "car"


def wire(scenes):
    wire_house(scenes["Scene"])
    return scenes
