"""The house's on-screen controls, titles, name labels and hint texts. Everything the day cycle
shows later starts hidden; game components attach to these objects by name."""
from kit import CONTROLS_TEXT, canvas, group, image, label, obj, rect, text, ui_button, ui_image, ui_panel, ui_slider, ui_text

BL, BR, TL, TR, C = (0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0.5)
DIM = (0.1, 0.1, 0.1, 0.6)

# The 32 item name labels and the 30 hint texts, with their English words.
NAME_TEXTS = [
    ("hangLockKeyText", "Padlock key"), ("hammerText", "Hammer"), ("safeKeyText", "Safe key"),
    ("AvbitarTongText", "Wire cutter"), ("HusnyckelText", "House key"), ("padlockCodeText", "Padlock code"),
    ("CrossbowText", "Crossbow"), ("TranquilizerDartText", "Tranquilizer dart"), ("weaponKeyText", "Weapon cabinet key"),
    ("screwdriverText", "Screwdriver"), ("plankText", "Plank"), ("batteryText", "Battery"),
    ("tavelbitText", "Picture piece"), ("playhouseKeyText", "Playhouse key"), ("melonText", "Melon"),
    ("teddyText", "Teddy bear"), ("cogwheelText", "Cogwheel"), ("winchhandleText", "Winch handle"),
    ("PartOfShotgunText", "Part of a shotgun"), ("ShotgunText", "Shotgun"), ("AmmoText", "Ammo"),
    ("carKeyText", "Car key"), ("EnginePartText", "Engine part"), ("SparkPlugText", "Spark plug"),
    ("GasolineCanText", "Gasoline can"), ("CarBatteryText", "Car battery"), ("WrenchText", "Wrench"),
    ("MeatText", "Meat"), ("specialKeyText", "Special key"), ("bookText", "Book"),
    ("peppersprayText", "Pepper spray"), ("RemoteControlText", "Remote control"),
]
HINT_TEXTS = [
    ("NeedhangLockKeyText", "It needs a padlock key"), ("NeedhammerText", "You need a hammer"),
    ("NeedsafeKeyText", "The safe is locked"), ("NeedAvbitarTongText", "You need something to cut with"),
    ("NeedHusnyckelText", "The door needs its key"), ("NeedpadlockCodeText", "You need the code"),
    ("NeedCrossbowText", "You need the crossbow"), ("CantopenDoorYetText", "The door is still locked"),
    ("NeedweaponKeyText", "The cabinet needs a key"), ("NeedscrewdriverText", "You need a screwdriver"),
    ("NeedbatteryText", "It needs a battery"), ("missinTavelbitarText", "Pieces are missing"),
    ("NeedplayhouseKeyText", "The playhouse is locked"), ("cutThingsHereText", "Something could be cut here"),
    ("SomethingMissingHereText", "Something is missing here"), ("somethingInsideMelonText", "Something is inside"),
    ("NeedWinchhandleText", "The winch has no handle"), ("NeedFindSwitchText", "Find the switch"),
    ("NeedShotgunText", "You need the shotgun"), ("ShotgunLoadedText", "The shotgun is loaded"),
    ("NeedcarKeyText", "You need the car key"), ("NeedCarBatteryText", "The car has no battery"),
    ("NeedGasolineText", "The tank is empty"), ("NeedEnginePartText", "An engine part is missing"),
    ("NeedWrenchText", "You need a wrench"), ("NeedSparkPlugText", "A spark plug is missing"),
    ("emptyPlateText", "An empty plate"), ("NeedSpecialKeyText", "It needs a special key"),
    ("NeedRemoteControlText", "It needs a remote control"), ("MaybePutSomethingHereText", "Maybe put something here"),
]
# Other messages the Parts show and hide.
MESSAGES = [
    ("HaveToLeaveText", "You have to get out"), ("MorgaMessage", "Practice: she is away"),
    ("PlayerGetExtraDay", "You got an extra day"),
    ("needCarkeyText", "You need the car key"), ("garageportLockedText", "The garage port is locked"),
    ("canNotStartCarText", "The car will not start"), ("shouldOpenDoorFirstText", "Open the garage port first"),
    ("sprayEmptyText", "The spray is empty"), ("needToGetCloserText", "Get closer"),
    ("BooksText", "0 / 8"), ("KeysText", "0"),
    *[(f"morgaGone{d}{k}", "She is gone for now") for k in ("Text1", "ShotText") for d in ("Normal", "Easy", "Hard", "Extreme")],
]

# The buttons drawn as a glyph on a translucent disc, and the colour of the disc.
DISC = (0.06, 0.06, 0.07, 0.42)


def icon_button(name, anchor, pos, diameter, icon, key, active=None):
    """A round button with an in-engine glyph; `key` is the key action that presses it."""
    picture = dict(image(DISC), icon=icon)
    return obj(name, active=active, comps=[rect(anchor, pos, (diameter, diameter)), picture,
                                           {"type": "Button", "key": key}])


def keyed(button, key):
    """A worded button that a key presses too (none: left as it is)."""
    if key is None:
        return button
    for comp in button["components"]:
        if comp["type"] == "Button":
            comp["key"] = key
    return button


# Right-hand action buttons: name, anchor position, size, label. The grid has columns at 140,
# 320, 500 and 680 px from the right edge; buttons that share a cell never show together.
# The hide buttons of the beds and coffins share one cell: he stands beside one place at a time.
HIDE_CELL = (-320, 565)
HIDE_DIAMETER = 120
ICONS = [("PickUpButton", (-140, 260), 150, "hand", "hand"), ("DropButton", (-140, 430), 110, "drop", "drop"),
         ("CoffinButton1", HIDE_CELL, HIDE_DIAMETER, "hide", "hide"),
         ("CoffinButton2", HIDE_CELL, HIDE_DIAMETER, "hide", "hide"),
         # The crossbow's and the shotgun's triggers share a cell: one weapon is held at a time.
         ("ShootArrowButton", (-500, 260), 130, "aim", "fire"), ("ShootGunButton", (-500, 260), 130, "aim", "fire")]
KEYS = {"OpenDoorButton": "door"}
ACTIONS = [
    ("OpenDoorButton", (-320, 260), (150, 110), "Open"), ("PlacePlankButton", (-320, 430), (150, 90), "Place"),
    ("BrunnsvevButton", (-500, 430), (150, 90), "Crank"), ("FuelTankButton", (-500, 430), (150, 90), "Fill"),
    ("InsideCarButton", (-500, 100), (150, 90), "Get in"),
]


def touch_only(picture):
    """Drawn only while the player plays by touch."""
    return dict(picture, touchOnly=True)


def joystick():
    return obj("JoystickParent", active=False, comps=[rect(BL, (190, 190), (260, 260))], children=[
        obj("JoystickRing", comps=[rect(C, (0, 0), (260, 260)),
                                   touch_only(image((1, 1, 1, 0.12), "joystick_ring", raycast=False))]),
        obj("Joystick", comps=[rect(C, (0, 0), (110, 110)), touch_only(image((1, 1, 1, 0.5), "joystick_knob"))]),
    ])


def controls():
    kids = [joystick(),
            obj("LookPad", comps=[{"type": "TouchPad", "anchorMin": [0.4, 0], "anchorMax": [1, 1], "scale": 0.1}]),
            obj("Swipe", active=False, comps=[rect(stretch=((0.4, 0), (1, 1))), image((1, 1, 1, 0), raycast=False)]),
            obj("CrouchButtonParent", active=False, comps=[rect(BR, (-140, 565), (10, 10))], children=[
                icon_button("PlayerHukarSigButton", C, (0, 0), 120, "crouch", "crouch")]),
            icon_button("OptionButton", TR, (-60, -55), 80, "pause", "options", active=False),
            # On from the first morning (she hides it when she finds him under a bed, each new day
            # brings it back); its buttons show one at a time, beside their beds.
            obj("AllBedButtons", comps=[rect(BR, HIDE_CELL, (10, 10))], children=[
                icon_button(f"BedButton{n}", C, (0, 0), HIDE_DIAMETER, "hide", "hide", active=False) for n in (1, 2, 3)]),
            # On from the start, its buttons hidden: the spray or remote picked up on the first day shows its own.
            obj("RemoteAndSprayButtonParent", comps=[rect(BR, (-680, 260), (10, 10))], children=[
                # What the held spray or remote does is its own button; the fire key presses it too.
                icon_button("SprayButton", C, (0, 0), 130, "spray", "fire", active=False),
                icon_button("RemoteButton", C, (0, 0), 130, "remote", "fire", active=False)]),
            obj("CarControls", active=False, comps=[rect(BL, (0, 0), (10, 10))], children=[
                ui_button("StartCarButton", BL, (120, 420), (150, 100), "Start"),
                ui_button("ForwardButton", BL, (300, 420), (150, 100), "Forward"),
                ui_button("ReverseButton", BL, (480, 420), (150, 100), "Reverse"),
                ui_button("OutOfCarButton", TL, (120, -120), (150, 90), "Get out")]),
            obj("DiffButtons", active=False, comps=[rect(TL, (0, 0), (10, 10))]),
            trap_bar(),
            remove_bar(),
            ui_image("MittPrick", C, (0, 0), (8, 8), (1, 1, 1, 0.8), active=False, raycast=False),
            obj("MittenRing", active=False, comps=[rect(C, (0, 0), (60, 60)),
                                                   dict(image((1, 1, 1, 0.45), raycast=False), icon="ring")])]
    kids += [icon_button(n, BR, p, d, i, k, active=False) for n, p, d, i, k in ICONS]
    kids += [keyed(ui_button(n, BR, p, s, w, active=False), KEYS.get(n)) for n, p, s, w in ACTIONS]
    kids.append(trap_hint())
    return group("Controls", kids)


def trap_bar():
    """The gauge's frame: on from the start (and switched on again every morning), its picture
    stays disabled until the trap logic shows the gauge for a sprung trap."""
    picture = dict(image((0.2, 0.2, 0.2, 0.8)), enabled=False)
    return obj("TrapBar", comps=[rect(BR, (-320, 175), (200, 24)), picture])


def remove_bar():
    """The gauge itself: always on, drawn only as far as it is filled (empty until he holds)."""
    gauge = ui_image("RemoveBar", BR, (-320, 175), (200, 24), (0.8, 0.1, 0.1, 1), fill="Horizontal")
    gauge["components"][1]["fillAmount"] = 0
    return gauge


def trap_hint():
    """The hold-to-free hint: on from the start (and switched on again every morning), only its
    picture shows it, and the trap logic enables that picture while a sprung trap is in view."""
    picture = dict(image((0.55, 0.1, 0.08, 0.8)), enabled=False, icon="hand")
    return obj("TrapButton", comps=[rect(BR, (-320, 100), (150, 100)), picture, {"type": "Button"}])


def titles():
    days = [(f"Day{n}", f"Day {n}") for n in range(1, 7)] + [("Day5LastDay", "Day 5 - the last day")]
    return group("Titles", [obj(n + "Text", active=False, comps=[rect(stretch=((0, 0), (1, 1)))], children=[
        obj(n, comps=[rect(C, (0, 80), (700, 140)), image((0, 0, 0, 0), raycast=False)],
            children=[label(w, 64, (0.85, 0.1, 0.08, 1))])]) for n, w in days])


def overlays():
    full = ((0, 0), (1, 1))
    def cover(name, col, active=False):
        return obj(name, active=active, comps=[rect(stretch=full), image(col, raycast=False)])
    return group("Overlays", [
        cover("BloodScreen", (0.6, 0, 0, 0.5)), cover("BloodScreenHit", (0.7, 0, 0, 0.6)),
        cover("BloodScreenBiten", (0.5, 0.1, 0, 0.6)), cover("BloodScreenEnd", (0.5, 0, 0, 0.7)),
        cover("BlackScreen", (0, 0, 0, 1), active=True),
    ])


def texts():
    def block(name, entries, y):
        return group(name, [ui_text(n, C, (0, y), (900, 60), w, font=30, active=False) for n, w in entries])
    skip = ui_text("SkipHint", (0.5, 0), (0, 70), (900, 50), "Keep holding to skip", font=24, active=False,
                   col=(0.8, 0.78, 0.72, 0.8))
    messages = block("Messages", MESSAGES, 200)
    messages["children"] += [skip, game_over()]
    return [block("NameTexts", NAME_TEXTS, -170), block("HintTexts", HINT_TEXTS, 120), messages]


def game_over():
    """The run's last picture: a blood-dark band with the words, shown over the black cover; the tail
    fades the band out before the menu."""
    words = obj("Label", comps=[rect(stretch=((0, 0), (1, 1))), text("GAME OVER", 72, (0.85, 0.8, 0.75, 1))])
    band = obj("GameOverTexture", comps=[rect(C, (0, 0), (1400, 220)), image((0.35, 0.02, 0.02, 1), raycast=False)],
               children=[words])
    return obj("GameOverText", active=False, comps=[rect(stretch=((0, 0), (1, 1)))], children=[band])


def options_menu():
    return ui_panel("OptionMenuIG", [
        ui_text("OptionsTitle", (0.5, 0.85), (0, 0), (600, 80), "Paused", font=48),
        keyed(ui_button("CloseOptionButton", (0.5, 0.6), (0, 0), (360, 90), "Continue"), "options"),
        ui_button("BackToMenuButton", (0.5, 0.45), (0, 0), (360, 90), "Main menu"),
        ui_text("SensitivityLabel", (0.5, 0.3), (0, 0), (600, 50), "Look sensitivity", font=26),
        obj("SensitivitySlider", comps=[rect((0.5, 0.22), (0, 0), (600, 40))]),
        ui_text("ControlsText", (0.5, 0.08), (0, 0), (1100, 90), CONTROLS_TEXT, font=20),
    ], active=False, col=(0, 0, 0, 0.75))


def hud():
    # Drawn in this order: the day titles and messages show on top of the black screen.
    return obj("Canvas", comps=[canvas(0)], children=[controls(), overlays(), titles(), *texts(), options_menu()])


def event_system():
    return obj("EventSystem", comps=[{"type": "EventSystem"}, {"type": "StandaloneInputModule"}])
