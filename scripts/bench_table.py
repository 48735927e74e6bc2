#!/usr/bin/env python3
"""Reads the benchmarks' JSON results from a folder and prints figure, goal, measured and ratio.

Ratio is measured / goal: at most 1 meets the goal. Frame figures are also shown as a share of a
60 fps frame (16.7 ms)."""
import json
import pathlib
import sys

FRAME_US = 1e6 / 60


def load(folder):
    runs = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        for b in json.loads(path.read_text())["benchmarks"]:
            if b.get("error_occurred"):
                runs[b["name"].split("/iterations")[0]] = None
                continue
            runs[b["name"].split("/iterations")[0]] = b
    return runs


def per_iteration_us(b):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
    return b["real_time"] * scale


def per_iteration_ns(b):
    return per_iteration_us(b) * 1e3


def frame(us):
    return f"{us:.1f} us ({100 * us / FRAME_US:.2f}%)"


rows = []


def row(figure, goal_text, goal, measured_text, measured):
    ratio = "-" if goal is None or measured is None else f"{measured / goal:.2f}"
    rows.append((figure, goal_text, measured_text if measured_text is not None else "failed", ratio))


def main(folder):
    r = load(folder)

    def get(name):
        return r.get(name)

    # Bus publish beside a std::function list and Boost.Signals2.
    for channel in ("Typed", "Payload"):
        for n in (1, 10, 100):
            bus, fn, sig = get(f"Bus{channel}/{n}"), get(f"FunctionList{channel}/{n}"), get(f"Signals2{channel}/{n}")
            if not (bus and fn and sig):
                row(f"bus {channel.lower()} publish, {n} receivers", "", None, None, None)
                continue
            b, f, s = per_iteration_ns(bus), per_iteration_ns(fn), per_iteration_ns(sig)
            row(f"bus {channel.lower()} publish / function list, {n} rcv", "<= 2x", 2.0,
                f"{b:.1f} / {f:.1f} ns = {b / f:.2f}x", b / f)
            row(f"bus {channel.lower()} publish / Signals2, {n} rcv", "< 1x", 1.0,
                f"{b:.1f} / {s:.1f} ns = {b / s:.2f}x", b / s)

    # Per level: in the whole game (mean, p99, worst) and through the harness (mean).
    levels = sorted({k.split("/", 1)[1] for k in r if k.startswith("Harness/")})
    for level in levels:
        g = get(f"Game/{level}")
        if g:
            row(f"{level} in game, mean frame", "<= 0.25%", FRAME_US * 0.0025, frame(g["mean_us"]), g["mean_us"])
            row(f"{level} in game, p99 frame", "<= 1%", FRAME_US * 0.01, frame(g["p99_us"]), g["p99_us"])
            row(f"{level} in game, worst frame", "<= 1 ms", 1000.0, frame(g["max_us"]), g["max_us"])
        else:
            row(f"{level} in game", "", None, "not in the order played", None)
        h = get(f"Harness/{level}")
        row(f"{level} alone (harness), mean frame", "<= 0.25%", FRAME_US * 0.0025,
            frame(h["mean_us"]) if h else None, h["mean_us"] if h else None)
    g = get("Game/AllLevels")
    if g:
        row("all levels in game, worst frame", "<= 1 ms", 1000.0, frame(g["max_us"]), g["max_us"])
    g = get("Game/EveryFrame")
    if g:
        row("whole run (loading included), worst frame", "<= 1 ms", 1000.0, frame(g["max_us"]), g["max_us"])

    # The window's frames (Xvfb and software GL), per level.
    for name in sorted(k for k in r if k.startswith("Window/")):
        w = get(name)
        level = name.split("/", 1)[1]
        if not w:
            row(f"{level} in the window", "", None, None, None)
            continue
        row(f"{level} in the window, mean frame", "<= 2 ms", 2000.0, f"{w['mean_us'] / 1e3:.2f} ms", w["mean_us"])
        row(f"{level} in the window, p99 frame", "<= 4.2 ms", 4200.0, f"{w['p99_us'] / 1e3:.2f} ms", w["p99_us"])

    # Red-green field.
    for n in (50, 100, 456, 1000):
        b = get(f"Running/{n}")
        goal = FRAME_US * 0.01 if n == 456 else None
        row(f"red-green, {n} running runners, frame", "<= 1%" if goal else "", goal,
            frame(per_iteration_us(b)) if b else None, per_iteration_us(b) if b else None)
    few, many = get("Parked/8"), get("Parked/1000")
    if few and many:
        extra = per_iteration_us(many) - per_iteration_us(few)
        row("red-green, 992 more parked runners, added frame cost", "<= 0.01%", FRAME_US * 0.0001,
            f"{extra:.2f} us", max(extra, 0.0))

    # Start-up and save.
    s = get("StartupToMenu")
    if s:
        row("start-up to the menu context (processor time)", "<= 100 ms", 100.0,
            f"{per_iteration_us(s) / 1e3:.1f} ms, {s['frames']:.0f} frames", per_iteration_us(s) / 1e3)
    save, bare, durable = get("SaveGame"), get("BareWriteFsyncRename"), get("BareWriteFsyncRenameSyncFolder")
    if save and bare:
        a, b = per_iteration_us(save), per_iteration_us(bare)
        row("save / bare write+fsync+rename", "", None, f"{a:.0f} / {b:.0f} us = {a / b:.2f}x", None)
    if save and durable:
        # The save also flushes the folder, so that the rename is on disk too: measured against the same steps.
        a, b = per_iteration_us(save), per_iteration_us(durable)
        row("save / bare write+fsync+rename+folder fsync", "<= 1.5x", 1.5, f"{a:.0f} / {b:.0f} us = {a / b:.2f}x", a / b)

    # Peak memory.
    short, long_ = get("PeakMemory/600"), get("PeakMemory/12000")
    if short and long_:
        grow = long_["peak_kib"] - short["peak_kib"]
        row("peak memory 12,000 s - 600 s autoplay", "<= 1024 KiB", 1024.0,
            f"{long_['peak_kib']:.0f} - {short['peak_kib']:.0f} = {grow:.0f} KiB", max(grow, 0.0))

    widths = [max(len(x[i]) for x in rows + [("figure", "goal", "measured", "ratio")]) for i in range(4)]
    line = lambda cells: "| " + " | ".join(c.ljust(w) for c, w in zip(cells, widths)) + " |"
    print(line(("figure", "goal", "measured", "ratio")))
    print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    for x in rows:
        print(line(x))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")
