#!/usr/bin/env python3
"""The frames of one run, from the probe's log (arcade_bench.py --logs DIR):
each frame's time from the one before, split into the time the program
worked (drawing, logic, input), the time the present call took (the copy to
the X server and the wait for it) and the time its frame pacing slept (and
how much longer that was than it asked for); with the music marks, message
boxes and pauses where they fall.

    bench/frame_timeline.py LOG [--over MS] [--all]

Prints the frames longer than MS (default 20) with the three frames before
each, or every frame with --all, then how the frame times spread.
"""
import argparse


def read(path):
    """The probe's lines as (time, kind, fields), in time order."""
    events = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            events.append((int(parts[1]), parts[0], [int(p) for p in parts[1:]]))
    events.sort(key=lambda e: e[0])
    return events


def frames(events):
    """One entry per shown frame: when it was shown, the gap since the frame
    before, the present call's time, the sleeps since the frame before (asked
    and slept) and the other marks since then."""
    out = []
    last = None
    slept = asked = 0
    marks = []
    for t, kind, fields in events:
        if kind == "present":
            end = fields[0]
            begin = fields[1] if len(fields) > 1 else end
            if last is not None:
                gap = end - last
                present = end - begin
                out.append({"at": end, "gap": gap, "present": present, "slept": slept, "asked": asked,
                            "work": gap - present - slept, "marks": marks})
            last = end
            slept = asked = 0
            marks = []
        elif kind == "sleep":
            slept += fields[1] - fields[0]
            asked += fields[2]
            if fields[2] >= 100_000_000:
                marks.append(f"pause {fields[2] / 1e6:.0f} ms")
        elif kind == "box":
            marks.append(f"message box {(fields[1] - fields[0]) / 1e6:.1f} ms")
        else:
            marks.append(kind)
    return out


def ms(ns):
    return ns / 1e6


def line(n, f, first):
    marks = ("  " + ", ".join(f["marks"])) if f["marks"] else ""
    over = f["slept"] - f["asked"]
    return (f"{n:6d} {ms(f['at'] - first):10.1f} {ms(f['gap']):7.1f} {ms(f['work']):7.1f} {ms(f['present']):8.1f}"
            f" {ms(f['slept']):7.1f} {ms(over):+7.1f}{marks}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("log")
    parser.add_argument("--over", type=float, default=20.0, help="show frames longer than this, in ms (default 20)")
    parser.add_argument("--all", action="store_true", help="show every frame")
    args = parser.parse_args()

    fs = frames(read(args.log))
    if not fs:
        raise SystemExit("no frames in the log")
    first = fs[0]["at"] - fs[0]["gap"]
    print(f"{'frame':>6} {'at ms':>10} {'gap':>7} {'work':>7} {'present':>8} {'slept':>7} {'over':>7}")
    shown = set()
    for i, f in enumerate(fs):
        if args.all or ms(f["gap"]) > args.over or f["marks"]:
            for j in range(0 if args.all else max(0, i - 3), i + 1):
                if j not in shown:
                    shown.add(j)
                    print(line(j + 1, fs[j], first))
    bands = [(0, 12), (12, 20), (20, 25), (25, 31), (31, 37), (37, 50), (50, None)]
    print("\nframes by gap:")
    for low, high in bands:
        n = sum(1 for f in fs if ms(f["gap"]) >= low and (high is None or ms(f["gap"]) < high))
        print(f"  {low:>3}-{'' if high is None else high:<3} ms: {n}")
    longer = [f for f in fs if ms(f["gap"]) > args.over]
    if longer:
        print(f"in the {len(longer)} frames over {args.over:g} ms, time beyond a 16.7 ms frame went to:")
        for part, name in (("work", "the program's work"), ("present", "the present call"),
                           ("over", "sleeping longer than asked")):
            if part == "over":
                total = sum(f["slept"] - f["asked"] for f in longer)
            else:
                total = sum(max(0, f[part] - (16_700_000 if part == "work" else 0)) for f in longer)
            print(f"  {name:30} {ms(total):8.1f} ms")


if __name__ == "__main__":
    main()
