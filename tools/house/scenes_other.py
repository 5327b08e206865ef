"""The scenes around the house: the start-up notice, the logo, the main menu and the end scene."""
import actors
from hud import event_system
from sounds import source
from kit import (CONTROLS_TEXT, animation, camera, canvas, clip, group, image, keys, label, light, obj, rect, renderer,
                 solid, text, track, ui_button, ui_dropdown, ui_image, ui_panel, ui_slider, ui_text, ui_toggle, visual)

C = (0.5, 0.5)


def ui_scene(objects, settings=None):
    return {"settings": settings or {"render": {"ambientColor": [0.1, 0.1, 0.1]}}, "objects": objects}


def main_camera(pos=(0, 1.6, -6), rot=(0, 0, 0)):
    return obj("Main Camera", pos=pos, rot=rot, comps=[camera(60, 200, depth=0), {"type": "AudioListener"}])


def health():
    notice = ui_panel("health", [
        ui_text("NoticeTitle", (0.5, 0.75), (0, 0), (1000, 80), "Healthy gaming notice", font=44),
        ui_text("NoticeText", C, (0, -20), (1000, 300),
                "Play in moderation. Too much gaming harms your health. Take breaks and rest well.", font=28),
    ], col=(0.05, 0.05, 0.05, 1))
    return ui_scene([main_camera(), obj("Health"), obj("Canvas", comps=[canvas()], children=[notice]),
                     event_system()])


# ---- the title image: the house at night, built in the scene and seen by the main camera --------

TITLE_RED = (0.78, 0.08, 0.06, 1)
PALE = (0.92, 0.88, 0.80, 1)
# Buttons: a dark warm plate under pale text, big enough to read across a room and to hit.
BUTTON = (0.10, 0.06, 0.05, 0.88)
BUTTON_FONT = 30


def night_house(z=16.0):
    """A two-storey house with a pitched roof against the sky, one window lit upstairs."""
    w, h, roof = 12.0, 6.2, 3.4
    body = [solid("HouseBody", (0, h / 2, z), (w, h, 6.0), "facade")]
    steps = 8
    for k in range(steps):  # the gable, stepped as the real house's
        y0, y1 = h + roof * k / steps, h + roof * (k + 1) / steps
        body.append(visual("Gable", (0, (y0 + y1) / 2, z - 3.0), (w * (1 - (k + 0.5) / steps), y1 - y0 + 0.01, 0.2),
                           "facade"))
    body += [visual("RoofEdge", (sx * w / 4, h + roof / 2, z - 2.9), (w / 2 * 1.15, 0.3, 0.3), "roof_tiles",
                    rot=(0, 0, sx * -29.5)) for sx in (-1, 1)]
    body.append(visual("Chimney", (3.2, h + roof * 0.75, z), (0.8, 2.4, 0.8), "brick"))
    windows = []
    for x in (-4.0, -1.5, 1.5, 4.0):
        for y, lit in ((1.8, False), (4.6, x == 1.5)):
            glass = "lit_glass" if lit else "night_glass"
            glow = [0.8, 0.52, 0.2] if lit else [0.02, 0.03, 0.06]
            windows.append(visual("Window", (x, y, z - 3.02), (1.0, 1.4, 0.04), glass, emission=glow))
            windows.append(visual("WindowFrame", (x, y, z - 3.01), (1.2, 1.6, 0.04), "trim"))
    door = visual("Door", (0, 1.3, z - 3.02), (1.2, 2.6, 0.05), "dark_wood")
    return body + windows + [door]


def night_sky():
    """A moon, a few stars and a faint glow along the horizon, far behind the house."""
    bands = [visual("SkyBand", (0, 1.5 + 4 * k, 60), (160, 4.0, 0.2), [0.0, 0.0, 0.0],
                    emission=[0.025 + 0.03 * (3 - k) / 3, 0.035 + 0.035 * (3 - k) / 3, 0.07 + 0.04 * (3 - k) / 3])
             for k in range(4)]
    stars = [visual("Star", (x, y, 58), (0.12, 0.12, 0.05), "white", emission=[0.8, 0.8, 0.75])
             for x, y in ((-22, 20), (-15, 26), (-9, 18), (-3, 28), (4, 23), (12, 30), (18, 19), (25, 27), (-27, 14),
                          (29, 16), (-12, 31), (8, 17))]
    moon = visual("Moon", (10.0, 15.0, 34), (2.6, 2.6, 2.6), "moon", shape="sphere", emission=[0.85, 0.85, 0.78])
    return bands + stars + [moon]


def night_yard():
    """Dark ground, a fence and trees as black shapes, on either side of the path to the door."""
    out = [solid("Floor", (0, -0.1, 20), (120, 0.2, 80), "night_ground"),
           visual("Path", (0, 0.005, 6.5), (1.6, 0.01, 13), "gravel")]
    for x in range(-20, 21, 2):
        if abs(x) > 2:
            out.append(visual("FencePost", (x, 0.7, 4.0), (0.14, 1.4, 0.14), "silhouette"))
    out += [visual("FenceRail", (sx * 11.5, 1.0, 4.0), (17, 0.1, 0.08), "silhouette") for sx in (-1, 1)]
    for x, z, h, r in ((-12, 14, 7, 2.6), (-8.5, 22, 9, 3.2), (11, 13, 6, 2.2), (14, 20, 8.5, 3.0), (-17, 10, 5, 2.0)):
        out.append(visual("Trunk", (x, h / 2, z), (0.4, h / 2, 0.4), "silhouette", shape="cylinder"))
        out.append(visual("Crown", (x, h - r * 0.3, z), (2 * r, 2 * r, 2 * r), "silhouette", shape="sphere"))
    return out


def title_backdrop():
    """What the logo and the menu show behind their words."""
    return [group("NightHouse", night_house()), group("NightSky", night_sky()), group("NightYard", night_yard()),
            obj("MoonLight", pos=(8, 14, 8), comps=[light([0.55, 0.62, 0.95], 1.0, 40)])]


def title(name, anchor, size_px, words, font):
    """The game's name in red over a soft black shadow."""
    shadow = obj("Shadow", comps=[rect(stretch=((0, 0), (1, 1))), text(words, font, (0, 0, 0, 0.85))])
    shadow["components"][0]["anchoredPosition"] = [4, -4]
    return obj(name, comps=[rect(anchor, (0, 0), size_px)], children=[
        shadow, obj("Label", comps=[rect(stretch=((0, 0), (1, 1))), text(words, font, TITLE_RED)])])


NIGHT = {"render": {"ambientColor": [0.10, 0.10, 0.14]}}


def logo():
    # The logo is the title: the house at night, its name over it, fading in from black.
    logo_image = title("LogoImage", (0.5, 0.2), (1000, 160), "LOCKED HOUSE", 96)
    logo_image["components"].append(image((0, 0, 0, 0), raycast=False))
    return ui_scene([main_camera((0, 2.2, -6), (-4, 0, 0)), group("Backdrop", title_backdrop()),
                     obj("SplashScreen", comps=[source("title_sting")]),
                     obj("Canvas", comps=[canvas()], children=[
                         ui_panel("Background", [], col=(0, 0, 0, 0.25)),
                         logo_image,
                         ui_text("LogoSubtitle", (0.5, 0.09), (0, 0), (800, 50), "Five days to get out.", font=30,
                                 col=PALE)]),
                     event_system()], NIGHT)


DIFFICULTIES = ["Extreme", "Hard", "Normal", "Easy", "Practice"]
DESCRIPTIONS = [("extremetext", "Fog, an extra lock and a fast pursuer"), ("hardtext", "She is quicker and sees further"),
                ("normaltext", "Five days to get out"), ("easytext", "She is slow and forgetful"),
                ("practisetext", "The house without her: learn the way")]


def menu():
    main = ui_panel("MenuButtons", [
        title("TitleText", (0.5, 0.82), (1000, 160), "LOCKED HOUSE", 88),
        # Under the house in the picture, so the title image stays whole above them.
        ui_image("PlayText", (0.5, 0.37), (0, 0), (520, 60), (0, 0, 0, 0), words="Touch to play"),
        ui_button("PlayButton", (0.5, 0.25), (0, 0), (360, 90), "Play", col=BUTTON, font=36),
        ui_button("HelpButton", (0.5, 0.1), (-220, 0), (200, 76), "Help", active=False, col=BUTTON, font=BUTTON_FONT),
        ui_button("QuitButton", (0.5, 0.1), (0, 0), (200, 76), "Quit", active=False, col=BUTTON, font=BUTTON_FONT),
        ui_button("MoreGamesButton", (0.5, 0.1), (220, 0), (200, 76), "More games", active=False, col=BUTTON,
                  font=BUTTON_FONT),
        ui_button("PrivacyButton", (0.92, 0.08), (0, 0), (170, 60), "Privacy", col=BUTTON, font=22),
    ])
    difficulty = ui_panel("DifficultyMenu", [
        ui_text("DifficultyTitle", (0.5, 0.85), (0, 0), (700, 80), "Choose how to start", font=44),
        ui_button("ContinueButton", (0.5, 0.6), (0, 0), (360, 90), "Continue", col=BUTTON, font=BUTTON_FONT),
        ui_button("ContinueButton2", (0.5, 0.47), (0, 0), (360, 90), "New start", col=BUTTON, font=BUTTON_FONT),
        ui_button("OptionsButton", (0.5, 0.34), (0, 0), (360, 90), "Options", col=BUTTON, font=BUTTON_FONT),
        ui_button("BackButton", (0.5, 0.18), (0, 0), (240, 80), "Back", col=BUTTON, font=BUTTON_FONT),
    ], active=False, col=(0, 0, 0, 0.6))
    options = ui_panel("OptionsMenu", [
        ui_text("OptionsTitle", (0.5, 0.9), (0, 0), (700, 70), "Options", font=44),
        ui_text("DifficultyLabel", (0.3, 0.76), (0, 0), (300, 44), "Difficulty", font=26),
        ui_dropdown("DifficultyDropdown", (0.6, 0.76), (0, 0), DIFFICULTIES, value=2),
        *[ui_text(n, (0.6, 0.68), (0, 0), (600, 40), w, font=20, active=(n == "normaltext")) for n, w in DESCRIPTIONS],
        ui_toggle("FogToggle", (0.35, 0.56), (0, 0), "Darker view (fog)"),
        ui_toggle("ExtraLockToggle", (0.35, 0.48), (0, 0), "Extra lock"),
        ui_toggle("NightmareToggle", (0.35, 0.40), (0, 0), "Nightmare"),
        ui_toggle("MusicToggle", (0.35, 0.32), (0, 0), "Music", on=True),
        ui_text("QualityLabel", (0.7, 0.56), (0, 0), (300, 44), "Graphics", font=26),
        ui_dropdown("QualityDropdown", (0.7, 0.48), (0, 0), ["Fast", "Good", "Best"], value=1, size=(260, 44)),
        ui_text("SensitivityLabel", (0.5, 0.22), (0, 0), (600, 40), "Look sensitivity", font=24),
        obj("SensitivitySlider", comps=[rect((0.5, 0.16), (0, 0), (600, 40))]),
        ui_button("CloseOptionsButton", (0.5, 0.06), (0, 0), (240, 70), "Close", col=BUTTON, font=BUTTON_FONT),
    ], active=False, col=(0.05, 0.05, 0.08, 0.92))
    help_menu = ui_panel("HelpMenu", [
        ui_text("HelpText", C, (0, 40), (1000, 420),
                "Find the items, open every lock of the front door or mend the car, and get out before the "
                "days run out. Hide under beds and in coffins when she comes. Noise calls her.\n\n"
                + CONTROLS_TEXT, font=28),
        ui_button("HelpBackButton", (0.5, 0.15), (0, 0), (240, 80), "Back", col=BUTTON, font=BUTTON_FONT),
    ], active=False, col=(0, 0, 0, 0.85))
    gdpr = ui_panel("GDPRmenu", [
        ui_text("GDPRText", C, (0, 60), (900, 240), "We store your settings on this device only.", font=28),
        ui_button("AcceptButton", (0.5, 0.3), (-160, 0), (240, 80), "Accept", col=BUTTON, font=BUTTON_FONT),
        ui_button("RejectButton", (0.5, 0.3), (160, 0), (240, 80), "Reject", col=BUTTON, font=BUTTON_FONT),
    ], active=False, col=(0, 0, 0, 0.9))
    loading = ui_panel("LoadingScreen", [
        ui_image("LoadingImage", C, (0, 40), (640, 360), (0.15, 0.12, 0.1, 1)),
        ui_slider("ProgressBar", (0.5, 0.15), (0, 0), (700, 24), interactable=False),
        ui_text("LoadingText", (0.5, 0.22), (0, 0), (600, 50), "Loading.", font=28),
    ], active=False, col=(0, 0, 0, 1))
    ui = obj("Canvas", comps=[canvas()], children=[
        ui_panel("MenuBackground", [], col=(0.0, 0.0, 0.02, 0.2)),
        main, difficulty, options, help_menu, gdpr,
        ui_image("BlackScreen", C, (0, 0), (4000, 4000), (0, 0, 0, 0), active=False, raycast=False),
    ])
    loading_show = obj("LoadingShow", persistent=True, children=[
        obj("LoadingCanvas", comps=[canvas(10)], children=[loading])])
    # The title image, with her standing in the yard before the door and a trap in the grass.
    backdrop = group("Backdrop", title_backdrop() + [
        group("MenuMorga", [visual("Body", (2.5, 1.0, 7), (0.8, 1.0, 0.6), "pursuer", shape="capsule"),
                            visual("Head", (2.5, 2.15, 7), (0.45, 0.45, 0.45), "skin", shape="sphere")]),
        group("MenuBeartrap", [visual("BeartrapOpen", (-2.0, 0.05, 2), (0.7, 0.03, 0.7), "rust", shape="cylinder"),
                               visual("BeartrapClose", (-2.0, 0.2, 2), (0.7, 0.3, 0.2), "metal", active=False)]),
        obj("MenuLight", pos=(0, 3.0, 1), comps=[light("lamp", 0.5, 9)]),
    ])
    return ui_scene([main_camera((0, 2.2, -6), (-4, 0, 0)), backdrop, obj("SensitivityHolder", persistent=True),
                     obj("LjudHolder", comps=[source("click")]),
                     obj("MenuMusic", comps=[source("music_menu", loop=True, auto=True, volume=0.5)]),
                     obj("MenuController"), ui, loading_show, event_system()],
                    NIGHT)


# The end scene: the house seen from the road at night. The first way it plays, she stands at
# the front door he came out of, the fog closes in and she comes down the path at the camera.
# The second (the teddy was put in its cradle), she stands in the yard with the teddy while the
# pale child beside her fades away. In Practice she is at home behind the lit window.
END_FOG = [0.22, 0.24, 0.3]
NIGHT_SKY = [0.03, 0.04, 0.08, 1]


def end_figure(name, pos, yaw, active, clips=None, extra=()):
    """The pursuer as the house shows her; `clips` move the whole figure (on its own object)."""
    body = actors.pursuer_body()
    comps = [animation(clips)] if clips else []
    return obj(name, active=active, pos=pos, rot=(0, yaw, 0), comps=comps, children=[
        obj("MorgaAnim", comps=[animation(actors.pursuer_clips(), default="idle", auto=True)], children=[body]),
        *extra])


def end_scene():
    texts = obj("Canvas", comps=[canvas()], children=[
        ui_image("BlackScreen", C, (0, 0), (4000, 4000), (0, 0, 0, 1), raycast=False),
        ui_text("TheEndText1", (0.5, 0.8), (0, 0), (900, 120), "You got out.", font=56, active=False),
        ui_text("TheEndText2", (0.5, 0.8), (0, 0), (900, 120), "You got out. She never noticed.", font=44,
                active=False),
    ])
    lit_window = [1.0, 0.75, 0.35]
    house = group("HouseOutside", [
        solid("Ground", (0, -0.1, 10), (80, 0.2, 80), "grass"),
        solid("HouseFront", (0, 4, 20), (30, 8, 0.4), "wall"),
        solid("Roof", (0, 9, 22), (32, 2.0, 6), "roof"),
        solid("FrontDoor", (0, 1.5, 19.75), (1.4, 3.0, 0.1), "dark_wood"),
        solid("DoorStep", (0, 0.1, 19.2), (2.4, 0.2, 1.0), "wall_cellar"),
        *[solid(f"Window{i}", (x, y, 19.75), (1.6, 1.4, 0.1), [0.08, 0.09, 0.12]) for i, (x, y) in
          enumerate([(-8, 2), (8, 2), (-8, 6), (0, 6)], start=1)],
        solid("Path", (0, 0.01, 13.5), (2.0, 0.02, 11), "gravel"),
        solid("Road", (0, 0.01, 6), (80, 0.02, 5), "gravel"),
        *[solid("Tree", (x, 3, z), (1.0, 6.0, 1.0), "dark_wood", shape="cylinder") for x, z in
          ((-12, 14), (10, 12), (-20, 4), (18, 2))],
        *[solid("Crown", (x, 6.5, z), (3.5, 3.0, 3.5), [0.1, 0.2, 0.1], shape="sphere") for x, z in
          ((-12, 14), (10, 12), (-20, 4), (18, 2))],
        obj("DoorLight", pos=(0, 3.2, 18.5), comps=[light(lit_window, 1.2, 9)]),
    ])
    # She comes down the path at the camera.
    walk = [clip("MorgaMoveCamera", [track(position=keys([0, 0, 0, 19.0], [2.2, 0, 0, 6.0]))])]
    figures = group("Figures", [
        end_figure("Morga1", (0, 0, 19.0), 180, True, walk),
        # Beside her in the yard, the pale child: the picture that fades.
        end_figure("Morga2", (2.5, 0, 13.0), 146, False, extra=[
            obj("Vesslin", pos=(1.1, 0.75, 0.2), scale=(0.5, 0.75, 0.35),
                comps=[renderer("capsule", [0.85, 0.9, 1.0, 0.65], emission=[0.45, 0.5, 0.6])])]),
        # Her window: lit while she is in the house.
        obj("Morga2Gone", pos=(8, 2, 19.68), scale=(1.5, 1.3, 0.05), comps=[renderer("box", [0.1, 0.1, 0.12])]),
        obj("Morga3Home", active=False, children=[
            solid("LitWindow", (8, 2, 19.68), (1.5, 1.3, 0.05), "lamp", emission=lit_window),
            end_figure("MorgaInWindow", (8, 1.0, 20.3), 180, True)]),
        # Practice: the teddy is left on the step, there is no one to take it.
        group("MorgaGoneTeddy", [visual("Teddy", (0.4, 0.45, 19.2), (0.3, 0.5, 0.3), "orange", shape="capsule")],
              active=False),
        obj("Teddy", active=False, pos=(2.7, 1.05, 12.7), scale=(0.28, 0.36, 0.26), comps=[renderer("capsule", "orange")]),
    ])
    def night(cam):
        return {**cam, "clearColor": NIGHT_SKY}
    cams = [obj("Cam1", active=False, pos=(0, 1.7, 4), rot=(-3, 0, 0), comps=[night(camera(60, 120, depth=1))]),
            obj("Cam2", active=False, pos=(5.5, 1.8, 8.5), rot=(4, -30, 0), comps=[night(camera(50, 120, depth=2))])]
    controller = obj("EndController", comps=[{
        "type": "startEndScene", "fadeSpeed": 1.0, "blackScreen": "Canvas/BlackScreen",
        "morga1": "Figures/Morga1", "morga1Anim": "Figures/Morga1", "morga2": "Figures/Morga2",
        "morga2Gone": "Figures/Morga2Gone", "morga3Home": "Figures/Morga3Home", "MorgaGoneTeddy": "Figures/MorgaGoneTeddy",
        "teddy": "Figures/Teddy", "cam1": "Cam1", "cam2": "Cam2", "morgaAnim": "Figures/Morga1/MorgaAnim",
        "soundEffects": "SoundEffects", "vesslinTexture": "Figures/Morga2/Vesslin",
        "theEndText1": "Canvas/TheEndText1", "theEndText2": "Canvas/TheEndText2"}])
    return {"settings": {"render": {"ambientColor": [0.16, 0.16, 0.2],
                                    "fog": {"enabled": True, "color": END_FOG, "startDistance": 2,
                                            "endDistance": 40}}},
            "objects": cams + [obj("Listener", pos=(0, 1.7, 4), comps=[{"type": "AudioListener"}]), house, figures,
                               controller, obj("SoundEffects", active=False, comps=[source("morga_laugh", auto=True)]),
                               obj("EndMusic", comps=[source("music_end", loop=True, auto=True, volume=0.5)]),
                               obj("MoonLight", pos=(-10, 20, 0), comps=[light([0.6, 0.65, 0.9], 1.0, 60)]),
                               obj("PathLight", pos=(2, 4, 10), comps=[light([0.6, 0.65, 0.9], 0.8, 14)]),
                               texts, event_system()]}
