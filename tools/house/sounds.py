"""The game's sounds as synthesis recipes (content/sounds/NAME.json), and which objects play what.

Short one-shots stay under a second and most under half of one; loops are a few seconds and
start and end quietly so they join without a click. Each family gets its own colour: wood is low
and dull, gravel is bright and grainy, metal rings, the pursuer is low and slow.
"""


def layer(wave, duration, *, start=0.0, gain=1.0, freq=None, end=None, a=0.003, d=0.0, s=1.0, r=0.03,
          lp=0, hp=0, pulse=None, trem=None, repeat=None, sweep=None):
    x = {"wave": wave, "duration": duration}
    if start:
        x["start"] = start
    if gain != 1.0:
        x["gain"] = gain
    if freq is not None:
        x["freq"] = freq
    if end is not None:
        x["freqEnd"] = end
    if sweep:
        x["sweep"] = sweep
    x.update({"attack": a, "decay": d, "sustain": s, "release": r})
    if lp:
        x["lowpass"] = lp
    if hp:
        x["highpass"] = hp
    if pulse:
        x["pulse"] = {"rate": pulse[0], "duty": pulse[1]}
    if trem:
        x["tremolo"] = {"rate": trem[0], "depth": trem[1]}
    if repeat:
        x["repeat"] = {"count": len(repeat[1]), "interval": repeat[0], "freqs": list(repeat[1])}
    return x


def recipe(seed, layers, normalize=0.7, length=None):
    r = {"seed": seed, "normalize": normalize}
    if length is not None:
        r["length"] = length
    r["layers"] = layers
    return r


def thud(seed, low, high_cut, dur=0.12, norm=0.7):
    """A footfall or knock: a dull noise burst over a falling low tone."""
    return recipe(seed, [layer("noise", dur, a=0.002, d=dur * 0.5, s=0.15, r=dur * 0.3, lp=high_cut, hp=50),
                         layer("sine", dur * 0.8, gain=0.6, freq=low, end=low * 0.65, a=0.001, d=dur * 0.5, s=0, r=0.02)],
                  norm)


def crunch(seed, grain, dur=0.18):
    """A step on gravel: bright noise chopped into grains."""
    return recipe(seed, [layer("noise", dur, a=0.004, d=dur * 0.6, s=0.3, r=0.04, lp=6000, hp=1400, pulse=(grain, 0.45)),
                         layer("noise", dur * 0.5, gain=0.4, a=0.002, d=0.05, s=0.1, r=0.02, lp=900)], 0.55)


def creak(seed, lo, hi, dur):
    return recipe(seed, [layer("saw", dur, freq=lo, end=hi, a=0.08, r=dur * 0.3, lp=1600, hp=140, pulse=(34, 0.55),
                               trem=(3, 0.4)),
                         layer("noise", dur, gain=0.12, a=0.1, r=0.2, lp=2400, hp=800)], 0.55)


def clank(seed, f, dur=0.35, norm=0.6):
    """Metal: two inharmonic rings with a click on top."""
    return recipe(seed, [layer("triangle", dur, freq=f, end=f * 0.97, a=0.001, d=dur * 0.6, s=0.1, r=dur * 0.3),
                         layer("sine", dur * 0.7, gain=0.5, freq=f * 2.76, a=0.001, d=dur * 0.4, s=0, r=0.05),
                         layer("noise", 0.02, gain=0.6, a=0.0005, r=0.01, hp=2500)], norm)


def rustle(seed, dur):
    return recipe(seed, [layer("noise", dur, a=0.05, d=dur * 0.4, s=0.5, r=dur * 0.3, lp=2600, hp=300, trem=(9, 0.5))], 0.45)


RECIPES = {
    # the player's feet
    **{f"step_floor_{i}": thud(10 + i, 100 + 12 * i, 650 + 120 * i) for i in (1, 2, 3)},
    **{f"step_gravel_{i}": crunch(20 + i, 55 + 15 * i) for i in (1, 2, 3)},
    **{f"step_sticky_{i}": recipe(30 + i, [layer("noise", 0.2, a=0.01, d=0.1, s=0.3, r=0.05, lp=500),
                                            layer("sine", 0.18, gain=0.5, freq=220 - 20 * i, end=80, d=0.12, s=0, r=0.03)], 0.6)
       for i in (1, 2)},
    "land_hard": thud(40, 55, 350, dur=0.4, norm=0.85),
    "fall_wind": recipe(41, [layer("noise", 2.0, a=0.6, r=0.6, lp=900, hp=200, trem=(0.7, 0.5))], 0.5),
    "crouch": rustle(42, 0.22), "stand_up": rustle(43, 0.28), "hide": rustle(44, 0.45),
    "climb_out_of_bed": recipe(45, [layer("noise", 0.8, a=0.1, r=0.3, lp=1800, hp=200, trem=(4, 0.6)),
                                    layer("saw", 0.5, start=0.2, gain=0.3, freq=150, end=210, a=0.1, r=0.2, lp=1200,
                                          pulse=(30, 0.5))], 0.5),
    "hurt": recipe(46, [layer("noise", 0.25, a=0.002, d=0.1, s=0.2, r=0.1, lp=1200),
                        layer("saw", 0.3, gain=0.5, freq=300, end=180, a=0.01, d=0.2, s=0.2, r=0.08, lp=1400)], 0.7),
    # the house
    "creak_1": creak(50, 140, 260, 0.7), "creak_2": creak(51, 200, 150, 0.55),
    "door_open": creak(52, 170, 300, 0.8),
    "door_close": thud(53, 70, 450, dur=0.35, norm=0.8),
    "door_locked": recipe(54, [layer("noise", 0.06, a=0.001, d=0.04, s=0.2, r=0.02, lp=3000, hp=700,
                                     repeat=(0.09, [1, 1, 1, 1]))], 0.6),
    "door_unlocked": clank(55, 1400, 0.2),
    "lock_click": recipe(56, [layer("square", 0.015, freq=1800, a=0.0005, r=0.005, lp=5000),
                              layer("noise", 0.03, gain=0.5, a=0.0005, d=0.02, s=0, r=0.01, hp=2000)], 0.6),
    "padlock_off": clank(57, 1150, 0.4), "cable_cut": recipe(58, [layer("noise", 0.05, a=0.0005, d=0.03, s=0, r=0.01, hp=3000),
                                                                    layer("square", 0.01, freq=2400, a=0.0005, r=0.005)], 0.6),
    "plank_off": recipe(59, [layer("noise", 0.3, a=0.001, d=0.12, s=0.2, r=0.1, lp=2200, hp=120),
                             layer("sine", 0.2, gain=0.6, freq=150, end=90, d=0.1, s=0, r=0.03)], 0.75),
    "bolt_slide": recipe(60, [layer("noise", 0.3, a=0.02, r=0.05, lp=4000, hp=1200, pulse=(45, 0.6)),
                              layer("triangle", 0.08, start=0.28, freq=900, d=0.06, s=0, r=0.02)], 0.55),
    "switch": recipe(61, [layer("square", 0.012, freq=1200, a=0.0005, r=0.004, lp=4000),
                          layer("square", 0.012, start=0.05, freq=900, a=0.0005, r=0.004, lp=4000)], 0.5),
    "garage_port": recipe(62, [layer("saw", 2.0, freq=60, end=75, a=0.2, r=0.4, lp=700, pulse=(14, 0.6)),
                               layer("noise", 2.0, gain=0.3, a=0.2, r=0.4, lp=1500, hp=300)], 0.6),
    "clock_ring": recipe(63, [layer("square", 1.4, freq=2100, a=0.005, r=0.2, lp=6000, pulse=(24, 0.5))], 0.5),
    "well_crank": recipe(64, [layer("square", 2.0, freq=300, a=0.01, r=0.1, lp=1500, pulse=(11, 0.25))], 0.5),
    "gas_fill": recipe(65, [layer("sine", 2.0, freq=210, end=150, a=0.1, r=0.3, trem=(8, 0.7)),
                            layer("noise", 2.0, gain=0.2, a=0.1, r=0.3, lp=800)], 0.5),
    "microwave": recipe(66, [layer("square", 0.015, freq=1500, a=0.0005, r=0.005),
                             layer("sine", 0.6, start=0.05, gain=0.4, freq=120, a=0.05, r=0.1, lp=600)], 0.5),
    "part_fitted": clank(67, 700, 0.3),
    "screw": recipe(68, [layer("noise", 0.5, a=0.01, r=0.05, lp=5000, hp=1500, pulse=(20, 0.4))], 0.5),
    "secret_door": recipe(69, [layer("noise", 2.0, a=0.3, r=0.5, lp=600, hp=60, trem=(1.5, 0.3)),
                               layer("saw", 2.0, gain=0.3, freq=55, end=50, a=0.3, r=0.5, lp=300)], 0.6),
    # doors, drawers and lids
    "cabinet_door": creak(201, 260, 420, 0.35),
    "cabinet_open": creak(202, 200, 340, 0.5),
    "cabinet_close": thud(203, 110, 700, dur=0.18, norm=0.6),
    "drawer_out": recipe(204, [layer("noise", 0.3, a=0.02, d=0.1, s=0.6, r=0.06, lp=1800, hp=250, pulse=(60, 0.7)),
                               layer("sine", 0.08, start=0.24, gain=0.5, freq=140, end=90, d=0.05, s=0, r=0.02)], 0.55),
    "drawer_in": recipe(205, [layer("noise", 0.25, a=0.02, d=0.1, s=0.6, r=0.04, lp=1600, hp=250, pulse=(70, 0.7)),
                              layer("sine", 0.12, start=0.2, gain=0.8, freq=120, end=70, d=0.08, s=0, r=0.02)], 0.65),
    "car_lid_open": creak(206, 320, 480, 0.6),
    "car_lid_close": clank(207, 260, 0.4, 0.75),
    "car_locked": clank(208, 900, 0.15, 0.5),
    "car_door_drop": recipe(209, [layer("noise", 0.15, a=0.001, d=0.1, s=0.2, r=0.04, lp=2500),
                                  layer("triangle", 0.6, start=0.1, gain=0.7, freq=180, end=160, d=0.4, s=0.1, r=0.1),
                                  layer("sine", 0.3, start=0.1, gain=0.8, freq=70, end=40, d=0.2, s=0, r=0.05)], 0.85),
    "fan_finger": recipe(210, [layer("noise", 0.08, a=0.001, d=0.05, s=0.1, r=0.02, hp=1800, pulse=(90, 0.5)),
                               layer("sine", 0.25, start=0.03, gain=0.6, freq=520, end=260, d=0.15, s=0, r=0.05)], 0.7),
    "bar_drop": thud(211, 80, 600, dur=0.3, norm=0.85),
    "bookshelf_move": recipe(212, [layer("noise", 1.8, a=0.15, r=0.3, lp=700, hp=80, trem=(6, 0.3)),
                                   layer("saw", 1.8, gain=0.2, freq=48, end=55, a=0.2, r=0.3, lp=250)], 0.6),
    # things that fall
    "drop_item": thud(70, 160, 1200, dur=0.2, norm=0.7),
    "drop_metal": clank(71, 850, 0.4, norm=0.7),
    "vase_break": recipe(72, [layer("noise", 0.5, a=0.001, d=0.2, s=0.2, r=0.2, hp=2500),
                              layer("sine", 0.05, gain=0.5, freq=3000, a=0.001, r=0.02,
                                    repeat=(0.06, [3100, 4200, 2600, 3700, 2900]))], 0.75),
    "furniture_crash": recipe(73, [layer("noise", 0.7, a=0.002, d=0.3, s=0.25, r=0.25, lp=1600, hp=60),
                                   layer("sine", 0.4, gain=0.7, freq=65, end=40, d=0.3, s=0, r=0.05)], 0.85),
    "painting_fall": recipe(74, [layer("noise", 0.3, a=0.001, d=0.12, s=0.15, r=0.1, lp=2500, hp=200),
                                 layer("triangle", 0.25, start=0.02, gain=0.4, freq=420, d=0.15, s=0, r=0.05)], 0.75),
    "boards_break": recipe(75, [layer("noise", 0.6, a=0.001, d=0.25, s=0.2, r=0.2, lp=1800, hp=100),
                                layer("saw", 0.3, gain=0.4, freq=220, end=90, d=0.2, s=0, r=0.05, lp=900)], 0.85),
    # the pursuer
    **{f"morga_step_{i}": thud(80 + i, 62 + 6 * i, 380, dur=0.22, norm=0.75) for i in (1, 2)},
    **{f"morga_step_gravel_{i}": crunch(84 + i, 40 + 10 * i, dur=0.26) for i in (1, 2)},
    "morga_laugh": recipe(87, [layer("saw", 0.13, freq=260, end=220, a=0.01, d=0.06, s=0.5, r=0.04, lp=1300,
                                     trem=(18, 0.4), repeat=(0.17, [270, 240, 255, 220, 190]))], 0.7),
    "morga_hum": recipe(88, [layer("saw", 1.3, freq=118, end=96, a=0.15, r=0.4, lp=700, trem=(5, 0.5)),
                             layer("sine", 1.3, gain=0.5, freq=59, end=48, a=0.15, r=0.4)], 0.65),
    "morga_growl": recipe(89, [layer("saw", 0.7, freq=85, end=70, a=0.05, r=0.2, lp=500, pulse=(28, 0.6)),
                               layer("noise", 0.7, gain=0.3, a=0.05, r=0.2, lp=400)], 0.75),
    "morga_hit": recipe(90, [layer("noise", 0.25, a=0.001, d=0.1, s=0.1, r=0.08, lp=900),
                             layer("sine", 0.25, gain=0.8, freq=90, end=45, d=0.15, s=0, r=0.05)], 0.85),
    # traps and weapons
    "beartrap_snap": recipe(91, [layer("square", 0.07, freq=900, end=300, a=0.0005, d=0.05, s=0, r=0.02, lp=4000),
                                 layer("noise", 0.06, gain=0.7, a=0.0005, d=0.04, s=0, r=0.02, hp=2000)], 0.85),
    "beartrap_drop": clank(92, 600, 0.3),
    # the jaws prised open: a metal creak, or a wet tearing for the nightmare trap
    "beartrap_open": recipe(213, [layer("saw", 0.4, freq=420, end=300, a=0.05, r=0.1, lp=2200, trem=(22, 0.5))], 0.6),
    "beartrap_organic_open": recipe(214, [layer("noise", 0.5, a=0.03, r=0.2, lp=900, trem=(30, 0.7)),
                                          layer("sine", 0.5, gain=0.6, freq=70, end=50, a=0.03, r=0.2)], 0.7),
    "guillotine": recipe(93, [layer("noise", 0.35, a=0.2, r=0.01, lp=3500, hp=800),
                              layer("sine", 0.25, start=0.35, gain=0.9, freq=80, end=45, a=0.001, d=0.15, s=0, r=0.05),
                              layer("noise", 0.1, start=0.35, gain=0.6, a=0.001, d=0.06, s=0, r=0.03, lp=1200)], 0.85),
    "fan_spin": recipe(94, [layer("square", 2.0, freq=34, a=0.3, r=0.3, lp=420, pulse=(16, 0.5)),
                            layer("noise", 2.0, gain=0.25, a=0.3, r=0.3, lp=900, hp=200)], 0.45),
    "camera_beep": recipe(95, [layer("sine", 0.08, freq=1800, a=0.003, r=0.02, repeat=(0.25, [1800, 1800, 1800]))], 0.45),
    "sauna_steam": recipe(96, [layer("noise", 1.2, a=0.2, r=0.4, hp=2200, lp=8000)], 0.4),
    "explosion": recipe(97, [layer("noise", 1.4, a=0.002, d=0.6, s=0.2, r=0.5, lp=800),
                             layer("sine", 1.0, gain=0.8, freq=42, end=24, d=0.6, s=0.1, r=0.3)], 0.95),
    "gunshot": recipe(98, [layer("noise", 0.4, a=0.0005, d=0.15, s=0.1, r=0.15, lp=3000),
                           layer("sine", 0.3, gain=0.8, freq=85, end=40, d=0.15, s=0, r=0.05)], 0.95),
    "shotgun_load": clank(99, 500, 0.25), "shotgun_empty": recipe(100, [layer("square", 0.01, freq=1300, r=0.004)], 0.4),
    "crossbow_shot": recipe(101, [layer("triangle", 0.3, freq=320, end=170, a=0.001, d=0.2, s=0.1, r=0.05),
                                  layer("noise", 0.12, gain=0.4, a=0.001, d=0.08, s=0, r=0.02, hp=1500)], 0.7),
    "crossbow_load": recipe(102, [layer("noise", 0.35, a=0.02, r=0.05, lp=3000, hp=900, pulse=(30, 0.5)),
                                  layer("square", 0.01, start=0.33, freq=1600, r=0.004)], 0.5),
    "pepper_spray": recipe(103, [layer("noise", 0.8, a=0.02, r=0.2, hp=1600, lp=9000)], 0.45),
    "remote_click": recipe(104, [layer("sine", 0.06, freq=2000, a=0.002, r=0.02, repeat=(0.09, [2000, 2600]))], 0.4),
    # spider and rats
    "spider_see": recipe(105, [layer("noise", 0.7, a=0.05, r=0.2, hp=3000, trem=(22, 0.7))], 0.55),
    "spider_attack": recipe(106, [layer("saw", 0.4, freq=620, end=950, a=0.01, r=0.1, lp=3500, trem=(30, 0.5))], 0.7),
    "spider_die": recipe(107, [layer("saw", 1.0, freq=520, end=80, a=0.01, r=0.3, lp=2500, trem=(12, 0.5))], 0.65),
    "rat_squeak": recipe(108, [layer("sine", 0.07, freq=2600, end=3400, a=0.005, r=0.02,
                                     repeat=(0.12, [2600, 2900, 2500]))], 0.45),
    "rat_squeak_low": recipe(213, [layer("sine", 0.1, freq=1700, end=2100, a=0.005, r=0.03,
                                         repeat=(0.14, [1700, 1900]))], 0.45),
    # the car
    "car_start": recipe(109, [layer("saw", 1.2, freq=38, end=92, a=0.05, r=0.2, lp=800, pulse=(16, 0.6)),
                              layer("noise", 1.2, gain=0.3, a=0.05, r=0.2, lp=1200)], 0.7),
    "car_idle": recipe(110, [layer("saw", 2.0, freq=46, a=0.2, r=0.2, lp=500, pulse=(23, 0.6))], 0.5),
    "car_off": recipe(111, [layer("saw", 0.8, freq=46, end=20, a=0.01, r=0.3, lp=500, pulse=(23, 0.6))], 0.5),
    "car_drive": recipe(112, [layer("saw", 1.5, freq=60, end=120, a=0.1, r=0.3, lp=900, pulse=(30, 0.6)),
                              layer("noise", 1.5, gain=0.2, a=0.1, r=0.3, lp=1500)], 0.7),
    "car_crash": recipe(113, [layer("noise", 1.0, a=0.001, d=0.4, s=0.2, r=0.3, lp=2500),
                              layer("sine", 0.6, gain=0.8, freq=55, end=35, d=0.3, s=0, r=0.1),
                              layer("noise", 0.6, start=0.1, gain=0.4, a=0.01, d=0.3, s=0, r=0.1, hp=3000)], 0.95),
    # picking up
    "pickup": recipe(114, [layer("sine", 0.08, freq=660, end=990, a=0.003, r=0.03)], 0.45),
    "pickup_key": recipe(115, [layer("triangle", 0.06, freq=2200, a=0.001, d=0.04, s=0.2, r=0.02,
                                     repeat=(0.07, [2200, 2650, 2400]))], 0.45),
    "pickup_crossbow": clank(116, 420, 0.25, norm=0.5),
    "pickup_teddy": recipe(117, [layer("sine", 0.3, freq=440, a=0.02, r=0.1), layer("sine", 0.3, start=0.12, freq=554, a=0.02, r=0.1)], 0.4),
    "pickup_gascan": recipe(118, [layer("sine", 0.5, freq=180, end=140, a=0.02, r=0.2, trem=(9, 0.6))], 0.45),
    "title_sting": recipe(119, [layer("saw", 2.5, freq=55, a=0.05, d=1.5, s=0.3, r=0.6, lp=900),
                                layer("sine", 2.5, gain=0.6, freq=116.5, a=0.05, d=1.5, s=0.3, r=0.6)], 0.7),
    "click": recipe(120, [layer("square", 0.02, freq=1000, a=0.001, d=0.015, s=0, r=0.005, lp=3000)], 0.4),
    # loops: ambience and music
    "ambience_night": recipe(121, [layer("noise", 6.0, a=1.0, r=1.0, lp=380, trem=(0.2, 0.5)),
                                   layer("sine", 0.08, start=1.3, gain=0.15, freq=2300, a=0.005, r=0.02,
                                         repeat=(1.9, [2300, 0, 2500]))], 0.35),
    "ambience_inside": recipe(122, [layer("sine", 6.0, freq=55, a=1.0, r=1.0, gain=0.6),
                                    layer("noise", 6.0, gain=0.4, a=1.0, r=1.0, lp=200)], 0.25),
    "music_menu": recipe(123, [layer("triangle", 0.45, freq=220, a=0.02, d=0.2, s=0.4, r=0.15, lp=2000,
                                     repeat=(0.5, [220, 262, 330, 262, 196, 247, 294, 247])),
                               layer("sine", 4.0, gain=0.4, freq=110, a=0.5, r=0.5)], 0.5),
    "music_night": recipe(124, [layer("sine", 6.0, freq=73.4, a=1.5, r=1.5, trem=(0.15, 0.4)),
                                layer("triangle", 0.9, start=0.8, gain=0.35, freq=440, a=0.1, d=0.5, s=0.2, r=0.3,
                                      repeat=(1.6, [440, 415, 0]))], 0.4),
    "music_nightmare": recipe(125, [layer("saw", 6.0, freq=55, end=52, a=1.5, r=1.5, lp=400, trem=(0.3, 0.5)),
                                    layer("sine", 6.0, gain=0.5, freq=77.8, a=1.5, r=1.5)], 0.45),
    "music_hunt": recipe(126, [layer("saw", 0.12, freq=110, a=0.005, d=0.08, s=0.3, r=0.03, lp=900,
                                     repeat=(0.2, [110, 0, 117, 0, 110, 0, 131, 123, 110, 0, 117, 0, 110, 0, 98, 104])),
                               layer("noise", 0.05, gain=0.5, a=0.001, d=0.03, s=0, r=0.01, lp=300,
                                     repeat=(0.4, [1, 1, 1, 1, 1, 1, 1, 1]))], 0.6, length=3.2),
    "music_teddy": recipe(127, [layer("sine", 0.35, freq=1047, a=0.002, d=0.25, s=0.1, r=0.08,
                                      repeat=(0.4, [1047, 1319, 1568, 1319, 1175, 1397, 1568, 1175]))], 0.4, length=3.2),
    # A slow heartbeat, lub-dub, twice in a loop.
    "heartbeat": recipe(129, [layer("sine", 0.14, freq=58, end=42, a=0.004, d=0.09, s=0, r=0.03, lp=300,
                                    repeat=(0.3, [58, 50, 0, 0, 58, 50, 0, 0]))], 0.8),
    "music_end": recipe(128, [layer("sine", 6.0, freq=220, a=1.0, r=2.0), layer("sine", 6.0, gain=0.6, freq=262, a=1.5, r=2.0),
                              layer("sine", 6.0, gain=0.5, freq=330, a=2.0, r=2.0)], 0.45),
}

LOOPS = {"ambience_night", "ambience_inside", "music_menu", "music_night", "music_nightmare", "music_hunt",
         "music_teddy", "music_end", "fan_spin", "car_idle", "gas_fill", "heartbeat"}


def source(clip=None, *, loop=False, auto=False, volume=1.0, spatial=False, range_=20):
    s = {"type": "AudioSource"}
    if clip:
        s["clip"] = clip
    if volume != 1.0:
        s["volume"] = volume
    if loop:
        s["loop"] = True
    s["playOnAwake"] = auto
    if spatial:
        s["spatialBlend"] = 1
        s["maxDistance"] = range_
    return s


# Sound holders of the house: name, clip, loop, plays when switched on, volume, placed in space.
HOLDERS = [
    ("SoundEffects", None, False, False, 1.0, False),
    ("SoundHolder2", "ambience_night", True, True, 0.3, False),
    ("Sound1", "ambience_inside", True, False, 0.5, False), ("Sound2", "ambience_night", True, False, 0.5, False),
    ("Sound3", "ambience_night", True, False, 0.4, False),
    ("SoundIn", "ambience_inside", True, True, 0.6, False), ("SoundOut", "ambience_night", True, True, 0.0, False),
    ("NightSound", "ambience_night", True, False, 0.3, False),
    ("Music", "music_night", True, False, 0.5, False), ("MusicNightmare", "music_nightmare", True, False, 0.5, False),
    ("TeddyMusic", "music_teddy", True, False, 0.0, False), ("MorgaHuntMusic", "music_hunt", True, False, 0.0, False),
    ("SpraySound", "pepper_spray", False, True, 1.0, False), ("KliverUrBedLjud", "climb_out_of_bed", False, True, 0.8, False),
    ("SoundEffectsPlayerInBed", "title_sting", False, False, 0.8, False),
    ("BedSound1", "creak_1", False, False, 1.0, True), ("BedSound2", "creak_2", False, False, 1.0, True),
    ("BedSound3", "creak_1", False, False, 1.0, True),
    ("EngineStartSound", "car_start", False, True, 1.0, True), ("EngineOnSound", "car_idle", True, True, 0.8, True),
    ("EngineOffSound", "car_off", False, True, 1.0, True), ("CarForwardSound", "car_drive", False, True, 1.0, True),
    ("CarReverseSound", "car_drive", False, True, 1.0, True), ("CarCrashSound", "car_crash", False, True, 1.0, True),
    ("FillingGasSound", "gas_fill", True, True, 0.8, True), ("DoorSound", "door_open", False, False, 1.0, True),
    ("LockSound", "lock_click", False, True, 1.0, True), ("GiljoSound", "guillotine", False, False, 1.0, True),
    # the game-over cutscenes: his heartbeat in the cellar, the blade over his neck
    ("EndSceneSound", "heartbeat", True, True, 0.9, False), ("GiljoEndSound", "guillotine", False, True, 1.0, False),
]

# Sounds that only start when their object is switched on stay off until then.
OFF_AT_START = {"SpraySound", "KliverUrBedLjud", "EngineStartSound", "EngineOnSound", "EngineOffSound",
                "CarForwardSound", "CarReverseSound", "CarCrashSound", "FillingGasSound", "LockSound", "EndSceneSound",
                "GiljoEndSound"}
