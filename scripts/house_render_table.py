#!/usr/bin/env python3
"""Summarises house_render_bench's JSON output (--benchmark_format=json): per quality level the
median over the seven views and the worst view, of the render and of the whole frame (with swap)."""
import json
import statistics
import sys


def main(path):
    runs = json.load(open(path))["benchmarks"]
    by_level = {}
    for r in runs:
        if r.get("error_occurred"):
            sys.exit(f"{r['name']}: {r.get('error_message')}")
        level = int(r["name"].split("/")[1])
        by_level.setdefault(level, []).append(r)
    print("| quality | render median (worst view) ms | frame median (worst view) ms | draws (most) |")
    print("|---|---|---|---|")
    for level, rs in sorted(by_level.items()):
        render = [r["render_median_ms"] for r in rs]
        frame = [r["frame_median_ms"] for r in rs]
        worst = max(rs, key=lambda r: r["frame_median_ms"])
        print(f"| {level} | {statistics.median(render):.1f} ({max(render):.1f}) "
              f"| {statistics.median(frame):.1f} ({max(frame):.1f}, {worst['label']}) "
              f"| {int(max(r['draws'] for r in rs))} |")
    print()
    print("| view | " + " | ".join(f"q{l} frame ms" for l in sorted(by_level)) + " |")
    print("|---|" + "---|" * len(by_level))
    labels = [r["label"] for r in by_level[min(by_level)]]
    for i, label in enumerate(labels):
        print(f"| {label} | " + " | ".join(f"{by_level[l][i]['frame_median_ms']:.1f}" for l in sorted(by_level)) + " |")


if __name__ == "__main__":
    main(sys.argv[1])
