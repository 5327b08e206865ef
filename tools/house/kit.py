"""Builders for scene-file objects and the engine components the house uses.

Everything returns plain dicts in the scene-file form, so the tables elsewhere stay short.
A reference written "./Child" means a path below the object that holds the field; the writer
turns it into a full scene path (or a "~/" path inside a prefab).
"""

# Object layers (see the scene notes in the layout): what the casts and the nav bake skip.
LAYER_IGNORE_RAYCAST = 2   # trigger zones: no cast should stop on them
LAYER_PLAYER = 8           # the player's capsule and hand models: the look ray skips it
LAYER_NO_NAV = 9           # roofs and other tops the pursuer must never be put on
LAYER_PURSUER = 10         # her own colliders: her sight line skips them
NAV_LAYER_MASK = ~((1 << LAYER_IGNORE_RAYCAST) | (1 << LAYER_PLAYER) | (1 << LAYER_NO_NAV) | (1 << LAYER_PURSUER))

COLORS = {
    "wall": [0.52, 0.48, 0.42], "wall_upper": [0.46, 0.44, 0.50], "wall_cellar": [0.36, 0.36, 0.34],
    "wall_attic": [0.42, 0.33, 0.24], "floor": [0.36, 0.26, 0.17], "floor_upper": [0.40, 0.30, 0.20],
    "floor_cellar": [0.28, 0.28, 0.27], "floor_attic": [0.34, 0.26, 0.18], "ceiling": [0.62, 0.60, 0.56],
    "tiles": [0.55, 0.58, 0.58], "gravel": [0.55, 0.53, 0.49], "grass": [0.18, 0.30, 0.14],
    "fence": [0.25, 0.20, 0.15], "roof": [0.30, 0.12, 0.10], "brick": [0.55, 0.25, 0.18],
    "wood": [0.45, 0.30, 0.18], "dark_wood": [0.25, 0.16, 0.10], "door": [0.50, 0.34, 0.20],
    "small_door": [0.42, 0.36, 0.28], "metal": [0.50, 0.52, 0.55], "rust": [0.45, 0.26, 0.14],
    "fabric": [0.55, 0.50, 0.62], "bed": [0.70, 0.68, 0.62], "white": [0.85, 0.85, 0.82],
    "glass": [0.55, 0.70, 0.80, 0.35], "black": [0.05, 0.05, 0.05], "red": [0.75, 0.08, 0.06],
    "green": [0.10, 0.65, 0.20], "blue": [0.15, 0.30, 0.80], "yellow": [0.90, 0.80, 0.15],
    "orange": [0.90, 0.45, 0.10], "car": [0.20, 0.30, 0.45], "pursuer": [0.30, 0.22, 0.22],
    "skin": [0.80, 0.70, 0.60], "lamp": [1.0, 0.85, 0.55],
    # Dressing and the outside: trim for frames and skirting, soft furnishings, the facade and the night.
    "trim": [0.30, 0.22, 0.15], "trim_light": [0.70, 0.66, 0.58], "curtain": [0.42, 0.12, 0.12],
    "curtain_pale": [0.55, 0.52, 0.42], "rug": [0.38, 0.14, 0.12], "rug_blue": [0.16, 0.20, 0.32],
    "rug_green": [0.20, 0.26, 0.16], "book_red": [0.50, 0.12, 0.10], "book_green": [0.14, 0.30, 0.18],
    "book_blue": [0.14, 0.18, 0.40], "paper": [0.80, 0.76, 0.64], "frame_gold": [0.55, 0.42, 0.18],
    "facade": [0.40, 0.37, 0.33], "roof_tiles": [0.16, 0.09, 0.08], "night_glass": [0.05, 0.07, 0.12],
    "lit_glass": [0.85, 0.62, 0.30], "moon": [0.90, 0.90, 0.82], "silhouette": [0.035, 0.04, 0.05],
    "night_ground": [0.06, 0.08, 0.06], "blood": [0.45, 0.02, 0.02],
}

# What a camera shows where nothing is drawn: the night sky outside the house.
NIGHT_SKY = [0.025, 0.035, 0.07, 1.0]

# The generated tiling texture each named colour's surfaces wear (engine/render/surface_pattern.h);
# colours not listed stay plain.
PATTERNS = {
    "wall": "wallpaper", "wall_upper": "wallpaper", "wall_cellar": "concrete", "wall_attic": "planks",
    "floor": "planks", "floor_upper": "planks", "floor_cellar": "concrete", "floor_attic": "planks",
    "ceiling": "concrete", "tiles": "tiles", "gravel": "concrete", "brick": "concrete",
    "wood": "woodgrain", "dark_wood": "woodgrain", "door": "woodgrain", "small_door": "woodgrain",
    "fence": "woodgrain", "fabric": "fabric", "bed": "fabric",
}


def color(name_or_rgb):
    c = COLORS[name_or_rgb] if isinstance(name_or_rgb, str) else list(name_or_rgb)
    return c


def obj(name, *, prefab=None, tag=None, layer=None, active=None, persistent=None, pos=None, rot=None,
        scale=None, comps=None, children=None):
    """One object description; defaults are left out so the files stay short."""
    o = {"name": name}
    if prefab is not None:
        o["prefab"] = prefab
    if tag is not None:
        o["tag"] = tag
    if layer:
        o["layer"] = layer
    if active is not None:
        o["active"] = active
    if persistent:
        o["persistent"] = True
    if pos is not None and any(pos):
        o["position"] = list(pos)
    if rot is not None and any(rot):
        o["rotation"] = list(rot)
    if scale is not None and (isinstance(scale, (int, float)) and scale != 1 or
                              not isinstance(scale, (int, float)) and list(scale) != [1, 1, 1]):
        o["scale"] = scale if isinstance(scale, (int, float)) else list(scale)
    if comps:
        o["components"] = list(comps)
    if children:
        o["children"] = list(children)
    return o


def group(name, children, pos=None, rot=None, **kw):
    return obj(name, pos=pos, rot=rot, children=children, **kw)


# ---- components ---------------------------------------------------------------------------

def renderer(shape="box", col="wall", emission=None):
    m = {"color": color(col)}
    if isinstance(col, str) and col in PATTERNS:
        m["pattern"] = PATTERNS[col]
    if len(m["color"]) == 4 and m["color"][3] < 1:
        m["shader"] = "Legacy Shaders/Transparent/VertexLit"
    if emission is not None:
        m["emission"] = color(emission)
    return {"type": "MeshRenderer", "shape": shape, "materials": [m]}


def box_collider(size=None, center=None, trigger=False, ray_visible=False):
    c = {"type": "BoxCollider"}
    if center is not None and any(center):
        c["center"] = list(center)
    if size is not None:
        c["size"] = list(size)
    if trigger:
        c["isTrigger"] = True
    if ray_visible:
        c["rayVisible"] = True
    return c


def sphere_collider(radius, center=None, trigger=False):
    c = {"type": "SphereCollider", "radius": radius}
    if center is not None and any(center):
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    return c


def capsule_collider(radius, height, center=None, trigger=False):
    c = {"type": "CapsuleCollider", "radius": radius, "height": height}
    if center is not None and any(center):
        c["center"] = list(center)
    if trigger:
        c["isTrigger"] = True
    return c


def rigidbody(mass=1.0, kinematic=False):
    c = {"type": "Rigidbody", "mass": mass}
    if kinematic:
        c["isKinematic"] = True
    return c


def obstacle(size, center=None, carving=False):
    c = {"type": "NavMeshObstacle", "shape": "box", "size": list(size)}
    if center is not None and any(center):
        c["center"] = list(center)
    if carving:
        c["carving"] = True
    return c


def light(col="lamp", intensity=1.0, range_=8.0):
    # Point lights only: the light's own "type" field shares its key with the component type.
    return {"type": "Light", "color": color(col), "intensity": intensity, "range": range_}


def camera(fov=60, far=1000, depth=0, near=0.1, clear=None):
    return {"type": "Camera", "fieldOfView": fov, "nearClipPlane": near, "farClipPlane": far, "depth": depth,
            "clearColor": list(clear or NIGHT_SKY)}


# ---- shapes as objects --------------------------------------------------------------------

def solid(name, center, size, col, *, tag=None, layer=None, shape="box", collider=True, active=None,
          emission=None, rot=None):
    """A box (or other shape) drawn at `size` with a matching collider."""
    comps = [renderer(shape, col, emission)]
    if collider:
        if shape == "box":
            comps.append(box_collider())
        elif shape == "sphere":
            comps.append(sphere_collider(0.5))
        elif shape in ("cylinder", "capsule"):
            comps.append(capsule_collider(0.5, 2.0) if shape == "capsule" else box_collider([1, 2, 1]))
    return obj(name, tag=tag, layer=layer, active=active, pos=center, rot=rot, scale=size, comps=comps)


def visual(name, center, size, col, shape="box", rot=None, emission=None, active=None):
    return solid(name, center, size, col, shape=shape, collider=False, rot=rot, emission=emission, active=active)


def zone(name, center, size, *, tag=None, active=None):
    """An invisible trigger volume."""
    return obj(name, tag=tag, layer=LAYER_IGNORE_RAYCAST, active=active, pos=center,
               comps=[box_collider(size=size, trigger=True)])


def marker(name, pos, rot=None, active=None, tag=None):
    """An empty pose: a spawn point, a waypoint, a drop point."""
    return obj(name, pos=pos, rot=rot, active=active, tag=tag)


# ---- animation ----------------------------------------------------------------------------

def keys(*rows):
    return [list(r) for r in rows]


def clip(name, tracks, length=None, wrap=None, events=None):
    c = {"name": name}
    if wrap:
        c["wrap"] = wrap
    if length is not None:
        c["length"] = length
    c["tracks"] = tracks
    if events:
        c["events"] = events
    return c


def track(target="", position=None, euler=None, scale=None):
    t = {"target": target}
    if position:
        t["position"] = position
    if euler:
        t["euler"] = euler
    if scale:
        t["scale"] = scale
    return t


def animation(clips, default=None, auto=False):
    a = {"type": "Animation", "clips": clips}
    if default:
        a["clip"] = default
    a["playAutomatically"] = auto
    return a


def swing(name, axis, angle, length, start=0.0):
    """A clip turning the owner about one local axis from `start` to `angle` degrees."""
    def e(a):
        return [0, a, 0] if axis == "y" else ([a, 0, 0] if axis == "x" else [0, 0, a])
    return clip(name, [track(euler=keys([0] + e(start), [length] + e(angle)))])


def slide(name, frm, to, length):
    return clip(name, [track(position=keys([0] + list(frm), [length] + list(to)))])


def rattle(name, axis, amplitude, length=0.6):
    """A locked door's shake: a few small turns and back to rest."""
    def e(a):
        return [0, a, 0] if axis == "y" else ([a, 0, 0] if axis == "x" else [0, 0, a])
    n = 4
    rows = [[length * i / n] + e(amplitude if i % 2 else 0) for i in range(n + 1)]
    return clip(name, [track(euler=rows)])


# ---- widgets ------------------------------------------------------------------------------

def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=None):
    """A RectTransform; `stretch` = (anchorMin, anchorMax) fills that part of the parent."""
    r = {"type": "RectTransform"}
    if stretch:
        r["anchorMin"], r["anchorMax"] = list(stretch[0]), list(stretch[1])
        r["sizeDelta"] = [0, 0]
    else:
        r["anchorMin"] = list(anchor)
        r["anchorMax"] = list(anchor)
        r["sizeDelta"] = list(size)
    if pivot:
        r["pivot"] = list(pivot)
    if any(pos):
        r["anchoredPosition"] = list(pos)
    return r


def image(col=(1, 1, 1, 1), sprite=None, raycast=None, fill=None):
    i = {"type": "Image", "color": list(col)}
    if sprite:
        i["sprite"] = sprite
    if raycast is not None:
        i["raycastTarget"] = raycast
    if fill:
        i["fillMethod"] = fill
    return i


def text(words, size=24, col=(0.95, 0.95, 0.9, 1), align="MiddleCenter"):
    return {"type": "Text", "text": words, "fontSize": size, "color": list(col), "alignment": align}


def canvas(order=0):
    return {"type": "Canvas", "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1280, 720],
            "matchWidthOrHeight": 0.5, "sortingOrder": order}


def label(words, size=22, col=(0.95, 0.95, 0.9, 1)):
    return obj("Label", comps=[rect(stretch=((0, 0), (1, 1))), text(words, size, col)])


def ui_image(name, anchor, pos, size, col, *, active=None, words=None, pivot=None, fill=None, raycast=None):
    children = [label(words)] if words else None
    return obj(name, active=active, comps=[rect(anchor, pos, size, pivot), image(col, raycast=raycast, fill=fill)],
               children=children)


def ui_text(name, anchor, pos, size, words, *, font=24, active=None, col=(0.95, 0.95, 0.9, 1),
            align="MiddleCenter"):
    return obj(name, active=active, comps=[rect(anchor, pos, size), text(words, font, col, align)])


def ui_button(name, anchor, pos, size, words, *, col=(0.15, 0.15, 0.15, 0.75), active=None, font=22,
              on_click=None, children=None):
    b = {"type": "Button"}
    if on_click:
        b["onClick"] = on_click
    kids = [label(words, font)] + list(children or [])
    return obj(name, active=active, comps=[rect(anchor, pos, size), image(col), b], children=kids)


def ui_panel(name, children, *, active=None, col=None, stretch=((0, 0), (1, 1))):
    comps = [rect(stretch=stretch)]
    if col is not None:
        comps.append(image(col))
    return obj(name, active=active, comps=comps, children=children)


def ui_toggle(name, anchor, pos, words, *, on=False, active=None):
    check = obj("Checkmark", comps=[rect((0, 0.5), (20, 0), (26, 26)), image((0.9, 0.8, 0.2, 1), raycast=False)])
    lab = obj("Label", comps=[rect((0, 0.5), (200, 0), (320, 40)), text(words, 22, align="MiddleLeft")])
    return obj(name, active=active, comps=[rect(anchor, pos, (360, 44)), image((0.2, 0.2, 0.2, 0.8)),
                                           {"type": "Toggle", "isOn": on, "graphic": "./Checkmark"}],
               children=[check, lab])


def ui_dropdown(name, anchor, pos, options, value=0, *, active=None, size=(360, 44)):
    return obj(name, active=active, comps=[rect(anchor, pos, size), image((0.9, 0.9, 0.9, 1)),
                                           {"type": "Dropdown", "options": list(options), "value": value,
                                            "fontSize": 20}])


def ui_slider(name, anchor, pos, size, value=0.0, *, interactable=True, active=None):
    s = {"type": "Slider", "value": value, "minValue": 0, "maxValue": 1}
    if not interactable:
        s["interactable"] = False
        s["showHandle"] = False
    return obj(name, active=active, comps=[rect(anchor, pos, size), s])


# How to play with touch and with mouse and keyboard, shown in the menu's help and the pause panel.
CONTROLS_TEXT = ("Touch: the stick lower left walks (double tap jumps), drag on the right to look.\n"
                 "Keyboard: W A S D walk, Space jump, click into the view for mouse look (or arrow keys), "
                 "E hand, Q drop, R fire or spray, C crouch, H hide, Esc options, F11 fullscreen.")
