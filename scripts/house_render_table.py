#!/usr/bin/env python3
"""Summarises house_render_bench's JSON output (--benchmark_format=json): per quality level the
median over the seven views and the worst view, of the render and of the whole frame (with swap).
Given several files (repeated runs), each view's figure is first the median over the runs, which
steadies a machine that is busy with other work."""
import json
import statistics
import sys


def load(path):
    runs = json.load(open(path))["benchmarks"]
    out = {}
    for r in runs:
        if r.get("error_occurred"):
            sys.exit(f"{path}: {r['name']}: {r.get('error_message')}")
        level, view = (int(x) for x in r["name"].split("/")[1:3])
        out[(level, view)] = r
    return out


def main(paths):
    files = [load(p) for p in paths]
    keys = sorted(files[0])
    levels = sorted({k[0] for k in keys})
    views = sorted({k[1] for k in keys})
    label = {v: files[0][(levels[0], v)]["label"] for v in views}

    def figure(key, counter):
        return statistics.median(f[key][counter] for f in files if key in f)

    print("| quality | render median (worst view) ms | frame median (worst view) ms | draws (most) |")
    print("|---|---|---|---|")
    for level in levels:
        render = {v: figure((level, v), "render_median_ms") for v in views}
        frame = {v: figure((level, v), "frame_median_ms") for v in views}
        worst = max(views, key=lambda v: frame[v])
        draws = max(int(files[0][(level, v)]["draws"]) for v in views)
        print(f"| {level} | {statistics.median(render.values()):.1f} ({max(render.values()):.1f}) "
              f"| {statistics.median(frame.values()):.1f} ({frame[worst]:.1f}, {label[worst]}) | {draws} |")
    print()
    print("| view | " + " | ".join(f"q{l} frame ms" for l in levels) + " |")
    print("|---|" + "---|" * len(levels))
    for v in views:
        print(f"| {label[v]} | " + " | ".join(f"{figure((l, v), 'frame_median_ms'):.1f}" for l in levels) + " |")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit("usage: house_render_table.py RUN.json [RUN.json...]")
    main(sys.argv[1:])
