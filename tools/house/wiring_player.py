"""The player's movement, look and look-sensitivity components, put on the objects the house,
the HUD and the menu already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

The player's rig: "Player" moves with FPSControllerNEW and shoves loose props; "Main Camera"
turns the view (CameraFollowExample) and plays the footsteps and the head bob; the joystick in
the lower left drives the controller; the look pad's drag turns the view, scaled by the stored
look sensitivity that a holder carries from the menu into the house.
"""
from kit import obj
from paths import CAMERA, CONTROLS, HEAD, PLAYER

JOYSTICK = CONTROLS + "/JoystickParent/Joystick"
RING = CONTROLS + "/JoystickParent/JoystickRing"
LOOK_PAD = CONTROLS + "/LookPad"
# The menu's holder (a root object) survives into the house. The house's own sits below a root
# of its own, so it never survives a load and its path never meets the menu's.
MENU_HOLDER = "SensitivityHolder"
HOUSE_SETTINGS = "PlayerSettings"
HOUSE_HOLDER = HOUSE_SETTINGS + "/SensitivityHolder"

# Standing speeds (forward, backward, sidestep); crouching and captures write their own.
STANDING = (5, 4, 5)
# Every physics step the controller also adds the full pull of gravity to the move, so a launch
# must beat 9.81 to leave the ground at all: 14 gives a hop of about 0.9 m.
JUMP_SPEED = 14
# At the default sensitivity (150) a drag across the look pad (60% of the screen width) turns
# the body about 190 degrees: pad units per pixel x YawSpeed x 5 degrees per frame-second.
LOOK_PAD_SCALE = 0.02
YAW_SPEED = 150

FOOTSTEPS = {
    "footstepConcrete": [f"step_floor_{i}" for i in (1, 2, 3)],
    "footstepConcreteSticky": [f"step_sticky_{i}" for i in (1, 2)],
    "footstepGrus": [f"step_gravel_{i}" for i in (1, 2, 3)],
}

# The immediate-mode sensitivity slider always sits at the same place on screen (x from 34.5%
# to 65% of the width, y from 50% to 55% of the height, from the top); the widgets of both
# options pages are laid out around that band, with the slider's label just above it.
# Anchor heights are from the bottom of the screen.
SLIDER_LABEL_Y = 0.57
SLIDER_ROW = 0.475  # the slider's own object, where the slider is drawn
OPTION_PAGE_ROWS = {
    "Scene": {"Canvas/OptionMenuIG": {
        "OptionsTitle": 0.86, "CloseOptionButton": 0.72, "SensitivityLabel": SLIDER_LABEL_Y,
        "SensitivitySlider": SLIDER_ROW, "BackToMenuButton": 0.3,
    }},
    "Menu": {"Canvas/OptionsMenu": {
        "OptionsTitle": 0.93, "DifficultyLabel": 0.84, "DifficultyDropdown": 0.84,
        "FogToggle": 0.7, "ExtraLockToggle": 0.635, "QualityLabel": 0.7, "QualityDropdown": 0.635,
        "SensitivityLabel": SLIDER_LABEL_Y, "SensitivitySlider": SLIDER_ROW, "NightmareToggle": 0.37, "MusicToggle": 0.3, "CloseOptionsButton": 0.12,
    }},
}
# The difficulty descriptions share one row under the drop-down.
DESCRIPTION_ROW = 0.77


def find(objects, path):
    """The object description at a path from the scene root ("A/B/C")."""
    head, _, rest = path.partition("/")
    for o in objects:
        if o["name"] == head:
            return find(o.get("children", []), rest) if rest else o
    raise KeyError(f"no object at {path}")


def component(o, kind):
    for c in o.get("components", []):
        if c["type"] == kind:
            return c
    raise KeyError(f"{o['name']} has no {kind}")


def add(o, kind, **fields):
    o.setdefault("components", []).append({"type": kind, **fields})


def wire_house(scene):
    objects = scene["objects"]
    forward, backward, sidestep = STANDING

    player = find(objects, PLAYER)
    add(player, "FPSControllerNEW", moveTouchPad=JOYSTICK, cameraPivot=HEAD,
        forwardSpeed=forward, backwardSpeed=backward, sidestepSpeed=sidestep, jumpSpeed=JUMP_SPEED,
        footstepScriptHolder=CAMERA, headBobAnimHolder=CAMERA, soundHolder="SoundEffects",
        FallsoundHolder="./FallSoundHolder", morga="MorgaParent", Player=PLAYER, checkGround="./CheckGround")
    add(player, "pushRigidbody", pushPower=2)

    fall = find(objects, PLAYER + "/FallSoundHolder")
    add(fall, "AudioSource", playOnAwake=False)
    add(fall, "playerFallingSound", fallWindSound="fall_wind")

    camera = find(objects, CAMERA)
    add(camera, "Footsteps", headBob=CAMERA, **FOOTSTEPS)
    add(camera, "CameraFollowExample", RotateJoystick=LOOK_PAD, YawSpeed=YAW_SPEED, player=PLAYER, playerHead=HEAD,
        playerActive=PLAYER, senseHolder=HOUSE_HOLDER)

    # A thumb resting on the knob should not creep: a small dead zone, the rest rescaled.
    add(find(objects, JOYSTICK), "Joystick", joystickRing=RING, deadZone=[0.05, 0.05], normalize=True)
    # Knob and ring share the rest square: the ring is a light outline around the white disc of the
    # knob, so both read over dark floors (the day cycle sets only their alpha).
    component(find(objects, RING), "Image")["color"] = [0.85, 0.85, 0.85, 0.12]
    component(find(objects, LOOK_PAD), "TouchPad")["scale"] = LOOK_PAD_SCALE

    # The house has its own holder, so it also runs when started on its own; arriving from the
    # menu, it takes over from the menu's.
    objects.append(obj(HOUSE_SETTINGS, children=[holder(MENU_HOLDER)]))
    add(find(objects, "Canvas/OptionMenuIG/SensitivitySlider"), "SensitivitySlider", savedValue=HOUSE_HOLDER)


def holder(name):
    return obj(name, persistent=True, comps=[{"type": "saveSensitivityData"}, {"type": "SaveSensitivityData"}])


def wire_menu(scene):
    objects = scene["objects"]
    find(objects, MENU_HOLDER).update(holder(MENU_HOLDER))
    add(find(objects, "Canvas/OptionsMenu/SensitivitySlider"), "SensitivitySlider", savedValue=MENU_HOLDER)


def lay_out_option_pages(scenes):
    for scene_name, pages in OPTION_PAGE_ROWS.items():
        objects = scenes[scene_name]["objects"]
        for page, rows in pages.items():
            panel = find(objects, page)
            for child in panel.get("children", []):
                rect = next((c for c in child.get("components", []) if c["type"] == "RectTransform"), None)
                if rect is None:
                    continue
                y = rows.get(child["name"])
                if y is None and child["name"].endswith("text") and scene_name == "Menu":
                    y = DESCRIPTION_ROW
                if y is None:
                    continue
                x = rect.get("anchorMin", [0.5, 0.5])[0]
                rect["anchorMin"] = rect["anchorMax"] = [x, y]


def wire(scenes):
    wire_house(scenes["Scene"])
    wire_menu(scenes["Menu"])
    lay_out_option_pages(scenes)
    return scenes
