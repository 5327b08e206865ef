#!/usr/bin/env python3
"""Builds the game's scenes and prefabs from the tables in this folder.

    python3 tools/house/generate.py          write the scenes, the prefabs and the game's sound recipes
    python3 tools/house/generate.py --check  exit 1 if the committed files differ from the tables

The game reads only the generated JSON; Python is needed only to change the house.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import actors      # noqa: E402
import car         # noqa: E402
import creatures   # noqa: E402
import cutscenes   # noqa: E402
import decor       # noqa: E402
import doors       # noqa: E402
import exit_door   # noqa: E402
import furniture   # noqa: E402
import hud         # noqa: E402
import items       # noqa: E402
import lang        # noqa: E402
import jsonout     # noqa: E402
import layout      # noqa: E402
import lighting    # noqa: E402
import mechanisms  # noqa: E402
import outside     # noqa: E402
import scenes_other  # noqa: E402
import shell       # noqa: E402
import sounds      # noqa: E402
import targets     # noqa: E402
import wiring_crawl  # noqa: E402
import weapons     # noqa: E402
import wiring_day_cycle  # noqa: E402
import wiring_doors  # noqa: E402
import wiring_hiding  # noqa: E402
import wiring_interaction  # noqa: E402
import wiring_music  # noqa: E402
import wiring_menus  # noqa: E402
import wiring_player  # noqa: E402
import wiring_pursuer  # noqa: E402
import traps  # noqa: E402
from kit import NAV_LAYER_MASK, group  # noqa: E402

CONTENT = os.path.normpath(os.path.join(HERE, "..", "..", "content"))


def house_footprint():
    """x0, z0, x1, z1 around every room."""
    rooms = layout.ROOMS
    return [min(r[2] for r in rooms), min(r[3] for r in rooms), max(r[4] for r in rooms), max(r[5] for r in rooms)]


def house_scene():
    objects = [
        actors.game_controller(),
        actors.player(),
        actors.hand_holder(),
        actors.player_in_bed(),
        actors.pursuer(),
        actors.waypoints(),
        actors.poses(),
        *actors.sound_holders(),
        *shell.house_shell(),
        outside.outside(),
        group("Doors", doors.house_doors()),
        furniture.furniture(),
        decor.decor(),
        *mechanisms.mechanisms(),
        *cutscenes.stages(),
        items.item_layouts(),
        items.fixed_items(),
        items.random_places(),
        hud.hud(),
        hud.event_system(),
    ]
    settings = {
        "render": {**lighting.render_settings(),
                   # Views from inside leave out the storeys they cannot see.
                   "storeys": {"levels": sorted(layout.LEVELS.values()), "footprint": house_footprint()},
                   # Off until the fog option or the hardest level switches it on.
                   "fog": {"enabled": False, "color": [0.03, 0.03, 0.04], "startDistance": 1.5, "endDistance": 14}},
        "navigation": {"agentRadius": 0.4, "agentHeight": 2.2, "agentClimb": 0.45, "agentMaxSlope": 40,
                       "cellSize": 0.2, "cellHeight": 0.1, "tileSize": 48, "layerMask": NAV_LAYER_MASK},
        "map": {"panels": [{"name": n, "minY": lo, "maxY": hi, "area": list(a)} for n, lo, hi, a in layout.MAP_PANELS]},
    }
    return {"settings": settings, "objects": objects}


def prefabs():
    out = {}
    for table in (doors.PREFABS, items.PREFABS, furniture.PREFABS, furniture.PREFABS_HIDING, actors.PREFABS):
        for name, desc in table.items():
            assert name not in out, name
            out[name] = desc
    weapons.arrow_prefab(out)
    return out


def scenes():
    return {"Scene": house_scene(), "health": scenes_other.health(), "Logo": scenes_other.logo(),
            "Menu": scenes_other.menu(), "EndScene": scenes_other.end_scene()}


# ---- "./Child" references -------------------------------------------------------------------

def _resolve_value(v, owner_path):
    if isinstance(v, str) and v.startswith("./"):
        return owner_path + "/" + v[2:]
    if isinstance(v, list):
        return [_resolve_value(x, owner_path) for x in v]
    if isinstance(v, dict):
        return {k: _resolve_value(x, owner_path) for k, x in v.items()}
    return v


def resolve_refs(o, path):
    """Turns "./X" in component fields into a path from the scene root, or "~/..." in a prefab."""
    for c in o.get("components", []):
        for k in list(c):
            if k != "type":
                c[k] = _resolve_value(c[k], path)
    for child in o.get("children", []):
        resolve_refs(child, (path + "/" if path else "") + child["name"])


# Each pass wires its subsystem's components into the scenes, in this order (later passes find
# what earlier ones placed).
WIRING_PASSES = [
    wiring_player, wiring_day_cycle, wiring_interaction, wiring_doors, targets, wiring_pursuer, traps,
    exit_door, car, wiring_hiding, wiring_crawl, wiring_music, cutscenes, creatures, weapons, wiring_menus, lang,
]


def outputs():
    files = {}
    scenes_out = scenes()
    for wiring in WIRING_PASSES:
        scenes_out = wiring.wire(scenes_out)
    for name, scene in scenes_out.items():
        for root in scene["objects"]:
            resolve_refs(root, root["name"])
        files[os.path.join("scenes", name + ".json")] = jsonout.dumps(scene)
    for name, desc in prefabs().items():
        resolve_refs(desc, "~")
        files[os.path.join("prefabs", name + ".json")] = jsonout.dumps(desc)
    for name, desc in sounds.RECIPES.items():
        files[os.path.join("sounds", name + ".json")] = jsonout.dumps(desc)
    # Which recipes are the game's own and which of them loop, for wiring and for the sound test.
    files["sound_list.json"] = jsonout.dumps({
        "once": sorted(n for n in sounds.RECIPES if n not in sounds.LOOPS),
        "loop": sorted(n for n in sounds.RECIPES if n in sounds.LOOPS)})
    files[lang.TABLE_PATH] = lang.table_text()
    return files


def main(argv):
    check = "--check" in argv
    files = outputs()
    stale = []
    for rel, text in sorted(files.items()):
        path = os.path.join(CONTENT, rel)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old != text:
            stale.append(rel)
            if not check:
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
    # Prefabs no table makes any more.
    folder = os.path.join(CONTENT, "prefabs")
    leftovers = [os.path.join("prefabs", f) for f in sorted(os.listdir(folder))
                 if f.endswith(".json") and os.path.join("prefabs", f) not in files] if os.path.isdir(folder) else []
    if check:
        if stale or leftovers:
            for rel in stale:
                print(f"out of date: content/{rel}")
            for rel in leftovers:
                print(f"not generated: content/{rel}")
            print("run: python3 tools/house/generate.py")
            return 1
        print(f"up to date: {len(files)} files")
        return 0
    for rel in leftovers:
        os.remove(os.path.join(CONTENT, rel))
    print(f"wrote {len(stale)} of {len(files)} files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
