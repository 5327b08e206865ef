"""The scene flow, the menu's buttons and the options, put on the objects the notice, the logo,
the menu and the house's HUD already build.

    wire(scenes) -> scenes   adds the components in place (called once from generate.py)

Start-up runs "health" -> "Logo" -> "Menu". In the menu, Play opens the difficulty page, whose
start buttons load the house; its Options button opens the options page. Page switches are
OpenorClose components that their buttons call. In the house the option button (Esc) pauses and
shows the options; their Continue gives the run back, their menu button leaves it.
"""
from kit import ui_dropdown, ui_text, ui_toggle
from paths import CONTROLLER, CONTROLS
from wiring_player import HOUSE_HOLDER, MENU_HOLDER, add, find

LJUD = "LjudHolder"
MENU_PAGE = "Canvas/MenuButtons"
DIFFICULTY_PAGE = "Canvas/DifficultyMenu"
OPTIONS_PAGE = "Canvas/OptionsMenu"
HELP_PAGE = "Canvas/HelpMenu"
GDPR_PAGE = "Canvas/GDPRmenu"
MENU_BACKGROUND = "Canvas/MenuBackground"
LOADING = "LoadingShow/LoadingCanvas/LoadingScreen"
HOUSE_OPTIONS = "Canvas/OptionMenuIG"
# The house's background-sound fader that plays the click of the options' buttons.
GAME_CLICK = "Sounds/SoundHolder2"
HOUSE_MUSIC = ("Sounds/Music", "Sounds/MusicNightmare")

# Buttons that only switch pages: button, pages opened, pages closed.
MENU_PAGE_SWITCHES = [
    (MENU_PAGE + "/HelpButton", [HELP_PAGE], [MENU_PAGE]),
    (HELP_PAGE + "/HelpBackButton", [MENU_PAGE], [HELP_PAGE]),
    (MENU_PAGE + "/PrivacyButton", [GDPR_PAGE], [MENU_PAGE]),
    (DIFFICULTY_PAGE + "/OptionsButton", [OPTIONS_PAGE], [DIFFICULTY_PAGE]),
    (DIFFICULTY_PAGE + "/BackButton", [MENU_PAGE, MENU_BACKGROUND], [DIFFICULTY_PAGE]),
    (OPTIONS_PAGE + "/CloseOptionsButton", [DIFFICULTY_PAGE], [OPTIONS_PAGE]),
]

DESCRIPTION_FIELDS = ("extremetext", "hardtext", "normaltext", "easytext", "practisetext")


def target(path, method):
    return {"object": path, "method": method}


def button(o):
    return next(c for c in o["components"] if c["type"] == "Button")


def on_change(o, path, method):
    widget = next(c for c in o["components"] if c["type"] in ("Toggle", "Dropdown"))
    widget.setdefault("onValueChanged", []).append(target(path, method))


def wire_option_controls(objects, page, music_holders, difficulty):
    """The controls both options pages carry, each bound to its stored key."""
    def control(name, kind, method, **fields):
        path = f"{page}/{name}"
        add(find(objects, path), kind, **fields)
        on_change(find(objects, path), path, method)
        return path

    if difficulty:
        path = f"{page}/DifficultyDropdown"
        control("DifficultyDropdown", "dropDownOptions", "diffOptions", dropdownOptions=path,
                **{n: f"{page}/{n}" for n in DESCRIPTION_FIELDS})
    fog = control("FogToggle", "FogOnOff", "ToggleValueChanged", m_Toggle=f"{page}/FogToggle")
    lock = control("ExtraLockToggle", "LocksOnOff", "ToggleValueChanged", m_Toggle=f"{page}/ExtraLockToggle")
    control("NightmareToggle", "nightmareOnOff", "ToggleValueChanged", m_Toggle=f"{page}/NightmareToggle")
    music = f"{page}/MusicToggle"
    for holder in music_holders:
        add(find(objects, music), "ClickOnOffMusic", m_Toggle=music, musicHolder=holder)
    on_change(find(objects, music), music, "ToggleValueChanged")
    control("QualityDropdown", "graphicsSettings", "SetQuality", dropdownOptions=f"{page}/QualityDropdown")
    add(find(objects, page), "DiffEasyTextCheck", darkerToggle=fog, extraLockToggle=lock)


def wire_health(scene):
    add(find(scene["objects"], "Health"), "Health", health="Canvas/health", NextScene="Logo")


def wire_logo(scene):
    add(find(scene["objects"], "SplashScreen"), "splashScreenStart", sound2="title_sting",
        logoImage="Canvas/LogoImage")


def wire_menu(scene):
    objects = scene["objects"]
    ljud = find(objects, LJUD)
    add(ljud, "ButtonClicks", buttonclick="click", bearTrap="beartrap_snap")
    add(ljud, "soundEffectsMenu", knappLjud="click")
    controller = find(objects, "MenuController")
    add(controller, "backToMenu")
    add(controller, "setGameQuality")
    add(find(objects, "MenuMusic"), "stopMusik")
    add(find(objects, "LoadingShow"), "LoadingShow", objectToActivate=LOADING, progressBar=LOADING + "/ProgressBar",
        imageToReplace=LOADING + "/LoadingImage")

    # Help and Quit show from the start; there is no store page behind "More games", so it stays away.
    for name in ("HelpButton", "QuitButton"):
        find(objects, f"{MENU_PAGE}/{name}")["active"] = True
    # Play is a button here; a touch elsewhere on the title page does nothing, so no words invite one.
    find(objects, f"{MENU_PAGE}/PlayText")["active"] = False

    play = f"{MENU_PAGE}/PlayButton"
    add(find(objects, play), "ClickPlayButton", allButtons=MENU_PAGE, ljudHolder=LJUD, OptionButtons=DIFFICULTY_PAGE,
        Menubackground=MENU_BACKGROUND, btn1=play)
    quit_ = f"{MENU_PAGE}/QuitButton"
    add(find(objects, quit_), "clickQuitButton", ljudHolder=LJUD, savedValue=MENU_HOLDER, btn1=quit_)
    go = f"{DIFFICULTY_PAGE}/ContinueButton"
    add(find(objects, go), "ClickContinueButton", LoadingScreen=LOADING, ljudHolder=LJUD, button=go, savedValue=MENU_HOLDER,
        btn1=go)
    go2 = f"{DIFFICULTY_PAGE}/ContinueButton2"
    add(find(objects, go2), "ClickContinueButton2", LoadingScreen=LOADING, allButtons=DIFFICULTY_PAGE,
        ljudHolder=LJUD, savedValue=MENU_HOLDER, btn1=go2)

    for path, opened, closed in MENU_PAGE_SWITCHES:
        o = find(objects, path)
        add(o, "OpenorClose", OpenObjs=opened, CloseObjs=closed)
        button(o)["onClick"] = [target(LJUD, "clickButton"), target(path, "OpenOrClose")]

    add(find(objects, GDPR_PAGE), "CheckingGDPR", GDPRmenu=GDPR_PAGE, menuButtons=MENU_PAGE)
    for name, method in (("AcceptButton", "AcceptGdprButton"), ("RejectButton", "RejectGdprButton")):
        button(find(objects, f"{GDPR_PAGE}/{name}"))["onClick"] = [target(LJUD, "clickButton"),
                                                                   target(GDPR_PAGE, method)]
    wire_option_controls(objects, OPTIONS_PAGE, ["MenuMusic"], difficulty=True)


# The house's options page: the menu's switches without the difficulty, which a run is built on,
# in two columns clear of the sensitivity slider's band in the middle.
HOUSE_CONTROLS = [
    ui_toggle("FogToggle", (0.17, 0.74), (0, 0), "Darker view (fog)"),
    ui_toggle("ExtraLockToggle", (0.17, 0.66), (0, 0), "Extra lock"),
    ui_toggle("NightmareToggle", (0.17, 0.3), (0, 0), "Nightmare"),
    ui_toggle("MusicToggle", (0.17, 0.22), (0, 0), "Music", on=True),
    ui_text("QualityLabel", (0.83, 0.74), (0, 0), (300, 44), "Graphics", font=26),
    ui_dropdown("QualityDropdown", (0.83, 0.66), (0, 0), ["Fast", "Good", "Best"], value=1, size=(260, 44)),
]


def wire_house(scene):
    objects = scene["objects"]
    find(objects, HOUSE_OPTIONS).setdefault("children", []).extend(HOUSE_CONTROLS)
    add(find(objects, CONTROLLER), "setGameQuality")
    covered = {"optionMenu": HOUSE_OPTIONS, "optionButton": CONTROLS + "/OptionButton",
               "joystick": CONTROLS + "/JoystickParent", "crouchButton": CONTROLS + "/CrouchButtonParent",
               "bedButtons": CONTROLS + "/AllBedButtons", "soundHolder": GAME_CLICK,
               "carControls": CONTROLS + "/CarControls", "diffButtons": CONTROLS + "/DiffButtons"}
    opener = CONTROLS + "/OptionButton"
    add(find(objects, opener), "clickOptionButtonIG", **covered, btn1=opener)
    close = HOUSE_OPTIONS + "/CloseOptionButton"
    add(find(objects, close), "closeOptionMenuIG", **covered, savedValue=HOUSE_HOLDER, openButton=opener, btn1=close)
    back = HOUSE_OPTIONS + "/BackToMenuButton"
    add(find(objects, back), "BackToMenu", savedValue=HOUSE_HOLDER, soundHolder=GAME_CLICK, gameController=CONTROLLER,
        btn1=back)
    wire_option_controls(objects, HOUSE_OPTIONS, HOUSE_MUSIC, difficulty=False)


def wire(scenes):
    wire_health(scenes["health"])
    wire_logo(scenes["Logo"])
    wire_menu(scenes["Menu"])
    wire_house(scenes["Scene"])
    return scenes
