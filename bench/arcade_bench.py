#!/usr/bin/env python3
"""What a running program costs a player's machine: for every program of the
built arcade, the time from exec to its first drawn frame (less the time it
waits on purpose: a message box, or a pause of its own), the CPU it uses over
ten scripted seconds of play (of its game select, left alone, for the
front-end), its peak resident memory and the longest frame around the start
of its music. Each program runs in a real window under its own Xvfb, driven
with xdotool, from a temporary copy of the arcade (so no score or settings
file of the real one is touched), with the frame probe preloaded (see
frame_probe.c). The way into play waits for what it needs to see on the
screen (ImageMagick's import takes the window's picture).

With --baseline REV the same figures are taken, in the same run and turn by
turn, from the programs built at the git revision REV (built once into
build-baseline/ of the source tree), and printed side by side. With --logs
DIR the probe's log of every run is kept there, for frame_timeline.py.

    bench/arcade_bench.py [--build DIR] [--runs N] [--baseline REV] [--logs DIR]
"""
import argparse
import os
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time

SOURCE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")
PLAY_SECONDS = 10.0

# The front-end is the executable at the top of the arcade, whatever its
# file name; its figures are printed under this name.
FRONTEND = "front-end"


def pixels_near(picture, colour, box=(0, 0, 640, 480), tolerance=30):
    """How many pixels of a 640x480 RGB picture inside box (x, y, w, h) are
    within tolerance of colour in every channel (smooth text shades a little
    around its colour)."""
    x0, y0, w, h = box
    count = 0
    for y in range(y0, y0 + h):
        row = picture[(y * 640 + x0) * 3:(y * 640 + x0 + w) * 3]
        for r, g, b in zip(row[0::3], row[1::3], row[2::3]):
            if abs(r - colour[0]) <= tolerance and abs(g - colour[1]) <= tolerance and abs(b - colour[2]) <= tolerance:
                count += 1
    return count


# What the recipes look for on the screen, each told by a colour that the
# other screens of the program show little of.
def rockburst_menu(p):
    return pixels_near(p, (250, 250, 60)) >= 1000


def skyraid_menu(p):
    return pixels_near(p, (180, 100, 210)) >= 2000


def crawlex_menu(p):
    return pixels_near(p, (190, 190, 10)) >= 400


def crawlex_logo(p):
    # The grey letters of the title logo above the menu: play draws
    # mushrooms in the menu's yellow, so only the logo tells the title.
    return pixels_near(p, (200, 200, 200), box=(190, 90, 260, 65)) >= 300


def frontend_game_select(p):
    # The button bar's labels, in yellow; none are drawn while the logo
    # plays and the console zooms in.
    return pixels_near(p, (250, 250, 0), tolerance=4) >= 100


# How to get each program from its first frame to what is measured, as
# steps: ("key", name) and ("click", x, y) in the 640x480 picture; ("until",
# check, steps, what): the steps (none: just look), then a look at the
# window, every half second until check holds for the picture.
RECIPES = {
    # Space ends the logo splash; "Start Game", the first menu item, takes
    # the pointer rows 171 to 249 (below them the next item steps the 3D
    # mode). The first click may come before the window takes it.
    "Rockburst": [("until", rockburst_menu, [("key", "space")], "the title menu"),
                  ("until", lambda p: not rockburst_menu(p), [("click", 320, 225)], "play")],
    # "Start Game" is the first menu item, 40 pixels high.
    "Skyraid": [("until", skyraid_menu, [("key", "space")], "the title menu"),
                ("until", lambda p: not skyraid_menu(p), [("click", 320, 255)], "play")],
    "Crawlex": [("until", lambda p: crawlex_menu(p) and crawlex_logo(p), [("key", "space")], "the title menu"),
                ("until", lambda p: not crawlex_logo(p), [("click", 320, 268)], "play")],
    # Measured on its game select, left alone: its logo and the console's
    # zoom end by themselves.
    FRONTEND: [("until", frontend_game_select, [], "the game select")],
}

# During the measured seconds, every tenth of a second. Crawlex and Skyraid:
# the pointer sweeps across the bottom of the field and the fire key is
# tapped. Rockburst: the ship turns (Left held all along) and fires, and the
# cloak key is tapped now and then: a press made while the ship is cloaked
# counts when the cloak ends, so the cloak goes on, rocks pass through the
# ship and it stays in play. The front-end is left alone.
def sweep_and_fire(display, window, step):
    x = 200 + (step * 37) % 240
    xdotool(display, "mousemove", "--window", window, str(x), "400")
    xdotool(display, "key", "Control_L")


def turn_fire_and_cloak(display, window, step):
    if step == 0:
        xdotool(display, "keydown", "Left")
    xdotool(display, "key", "Control_L")
    if step % 10 == 0:
        xdotool(display, "key", "Alt_L")


PLAY_INPUT = {"Crawlex": sweep_and_fire, "Skyraid": sweep_and_fire, "Rockburst": turn_fire_and_cloak}
# Keys the play input holds down, let go after the measured seconds.
HELD_KEYS = {"Rockburst": ["Left"]}
# Where the measured seconds must end: still in play, or on the game select.
STILL_THERE = {"Rockburst": lambda p: not rockburst_menu(p), "Skyraid": lambda p: not skyraid_menu(p),
               "Crawlex": lambda p: not crawlex_logo(p), FRONTEND: frontend_game_select}


def settings_bytes():
    # 18 little-endian integers; field 3 = 1: the games run in a window.
    fields = [0, 0, 1, 0, 10, 10, 0, 0, -1, 1, -1, 1, -1, 1, -1, 1, 1, 255]
    return struct.pack("<18i", *fields)


def find_programs(arcade):
    """(name, path) of every program: a game's executable is named like its
    folder; the front-end is the executable at the top of the arcade, named
    FRONTEND here."""
    found = []
    for entry in sorted(os.listdir(arcade)):
        path = os.path.join(arcade, entry)
        if os.path.isfile(path) and os.access(path, os.X_OK):
            found.append((FRONTEND, path))
        elif os.path.isdir(path):
            exe = os.path.join(path, entry)
            if os.path.isfile(exe) and os.access(exe, os.X_OK):
                found.append((entry, exe))
    return found


def copy_arcade(arcade, dest):
    def skip(_folder, names):
        return [n for n in names if n.lower() in ("hiscore.dat", "anaglyph3d.dat", "initials.dat", "settings.cfg")]

    shutil.copytree(arcade, dest, ignore=skip)
    os.makedirs(os.path.join(dest, "Config"), exist_ok=True)
    with open(os.path.join(dest, "Config", "settings.cfg"), "wb") as f:
        f.write(settings_bytes())


class Xvfb:
    def __init__(self):
        r, w = os.pipe()
        self.proc = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                                      "-noreset"],
                                     pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            raise SystemExit("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self.proc.terminate()
        self.proc.wait()


def xdotool(display, *args):
    subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def window_picture(display, window):
    """The window's 640x480 picture as RGB bytes, or None."""
    out = subprocess.run(["import", "-window", window, "-depth", "8", "rgb:-"], env=dict(os.environ, DISPLAY=display),
                         capture_output=True)
    return out.stdout if out.returncode == 0 and len(out.stdout) == 640 * 480 * 3 else None


def shows(display, window, check):
    picture = window_picture(display, window)
    return picture is not None and check(picture)


def find_window(display, pid):
    for _ in range(100):
        out = subprocess.run(["xdotool", "search", "--pid", str(pid)],
                             env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout.split()
        if out:
            return out[0]
        time.sleep(0.02)
    raise RuntimeError("no window found")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def status_field(pid, name):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith(name + ":"):
                return int(line.split()[1])
    return 0


def read_log(path):
    """The probe's log (see frame_probe.c): when each frame was shown, when
    the music started, and the spans of time the program waited on purpose
    (message boxes, and pauses of its own of a tenth of a second or more:
    its frame pacing sleeps less than a frame)."""
    presents, music, waits = [], [], []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if not parts:
                continue
            if parts[0] == "present":
                presents.append(int(parts[1]))
            elif parts[0] == "music":
                music.append(int(parts[1]))
            elif parts[0] == "box":
                waits.append((int(parts[1]), int(parts[2])))
            elif parts[0] == "sleep" and int(parts[3]) >= 100_000_000:
                waits.append((int(parts[1]), int(parts[2])))
    return presents, music, waits


# The frames after the start of the music that its figure covers.
MUSIC_FRAMES = 30


def longest_frame_around(presents, at, frames=MUSIC_FRAMES):
    """The longest gap between shown frames from the last frame before `at`
    to `frames` frames after it, in milliseconds."""
    before = [i for i, t in enumerate(presents) if t <= at]
    first = before[-1] if before else 0
    window = presents[first:first + frames + 1]
    gaps = [b - a for a, b in zip(window, window[1:])]
    return max(gaps) / 1e6 if gaps else None


def run_steps(display, window, steps):
    for step in steps:
        if step[0] == "key":
            xdotool(display, "key", step[1])
        elif step[0] == "click":
            xdotool(display, "mousemove", "--window", window, str(step[1]), str(step[2]))
            xdotool(display, "click", "1")


def after_music_frames(log, proc):
    """Waits until the frames that the music's figure covers are shown: a
    look at the window holds up the program's present while the X server
    copies the picture, and must not fall among them."""
    deadline = time.monotonic() + 10
    while proc.poll() is None and time.monotonic() < deadline:
        presents, music, _ = read_log(log)
        if not music or sum(1 for t in presents if t > music[0]) > MUSIC_FRAMES:
            return
        time.sleep(0.05)


def follow_recipe(name, display, window, proc, log):
    for step in RECIPES.get(name, []):
        if step[0] != "until":
            run_steps(display, window, [step])
            continue
        _, check, steps, what = step
        deadline = time.monotonic() + 30
        while True:
            run_steps(display, window, steps)
            time.sleep(0.5)
            after_music_frames(log, proc)
            if shows(display, window, check):
                break
            if proc.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError(f"{name}: {what} did not show")


# The front-end loads its track with its other sounds at start-up and starts
# it after its logo, out of the probe's sight: its music mark is the load,
# so no figure is taken there.
MUSIC_UNSEEN = {FRONTEND}


def run_once(name, exe, display, probe, workdir, keep_log=None):
    log = os.path.join(workdir, "probe.log")
    env = dict(os.environ, DISPLAY=display, LD_PRELOAD=probe, BRINDLE_PROBE_LOG=log)
    env.pop("SDL_VIDEODRIVER", None)
    env.pop("SDL_AUDIODRIVER", None)
    start = time.monotonic_ns()
    proc = subprocess.Popen([exe], cwd=workdir, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    result = {}
    try:
        # Up to the second frame shown: the first is the freshly opened,
        # empty window; the second the first picture the program drew.
        deadline = time.monotonic() + 20
        presents = []
        while time.monotonic() < deadline and proc.poll() is None:
            if os.path.exists(log):
                presents = read_log(log)[0]
                if len(presents) >= 2:
                    break
            time.sleep(0.005)
        if len(presents) < 2:
            raise RuntimeError(f"{name}: no frame shown")
        window = find_window(display, proc.pid)
        xdotool(display, "windowfocus", window)
        follow_recipe(name, display, window, proc, log)
        play = PLAY_INPUT.get(name)
        ticks0 = cpu_ticks(proc.pid)
        t0 = time.monotonic()
        step = 0
        while time.monotonic() - t0 < PLAY_SECONDS:
            if play:
                play(display, window, step)
                step += 1
            time.sleep(0.1)
        ticks1 = cpu_ticks(proc.pid)
        t1 = time.monotonic()
        result["cpu"] = 100.0 * (ticks1 - ticks0) / CLOCK_TICKS / (t1 - t0)
        result["rss"] = status_field(proc.pid, "VmHWM") / 1024.0
        result["threads"] = status_field(proc.pid, "Threads")
        if name in STILL_THERE and not shows(display, window, STILL_THERE[name]):
            raise RuntimeError(f"{name}: the measured seconds did not end where they began")
    finally:
        # Let go: the next program runs on the same X server.
        for key in HELD_KEYS.get(name, []):
            xdotool(display, "keyup", key)
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()
    presents, music, waits = read_log(log)
    if keep_log:
        shutil.copy(log, keep_log)
    waited = sum(end - begin for begin, end in waits if begin < presents[1])
    result["start"] = (presents[1] - start - waited) / 1e6
    result["music"] = longest_frame_around(presents, music[0]) if music and name not in MUSIC_UNSEEN else None
    return result


def build_baseline(rev):
    out = os.path.join(SOURCE, "build-baseline")
    tree = os.path.join(out, "src")
    stamp = os.path.join(out, "revision")
    commit = subprocess.run(["git", "-C", SOURCE, "rev-parse", rev + "^{commit}"], capture_output=True,
                            text=True, check=True).stdout.strip()
    if not (os.path.exists(stamp) and open(stamp).read().strip() == commit):
        print(f"building the baseline {commit[:10]} in {out} ...", file=sys.stderr)
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(tree)
        archive = subprocess.Popen(["git", "-C", SOURCE, "archive", commit], stdout=subprocess.PIPE)
        subprocess.run(["tar", "-x", "-C", tree], stdin=archive.stdout, check=True)
        archive.wait()
        subprocess.run(["cmake", "-S", tree, "-B", os.path.join(out, "build"), "-DCMAKE_BUILD_TYPE=Release",
                        "-DBRINDLE_TESTS=OFF", "-DBRINDLE_BENCH=OFF"], check=True, stdout=subprocess.DEVNULL)
        subprocess.run(["cmake", "--build", os.path.join(out, "build"), "-j4"], check=True, stdout=subprocess.DEVNULL)
        with open(stamp, "w") as f:
            f.write(commit + "\n")
    return os.path.join(out, "build", "arcade")


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def cell(value, unit, digits=0):
    return "-" if value is None else f"{value:.{digits}f} {unit}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default=os.path.join(SOURCE, "build"), help="the build folder (default build/)")
    parser.add_argument("--runs", type=int, default=3, help="runs of each program (default 3); medians are printed")
    parser.add_argument("--baseline", metavar="REV", help="also measure the programs as built at git revision REV")
    parser.add_argument("--logs", metavar="DIR", help="keep the probe's log of every run in DIR")
    args = parser.parse_args()

    # Absolute: the programs run from their own folders, where a relative
    # probe path would name nothing.
    build = os.path.abspath(args.build)
    arcade = os.path.join(build, "arcade")
    probe = os.path.join(build, "bench", "libframe_probe.so")
    if not os.path.exists(probe):
        raise SystemExit(f"no {probe}: build the benchmarks first")
    variants = [("now", arcade)]
    if args.baseline:
        variants.insert(0, ("before", build_baseline(args.baseline)))

    programs = {}
    for label, folder in variants:
        for name, _ in find_programs(folder):
            programs.setdefault(name, {})
    results = {name: {label: [] for label, _ in variants} for name in programs}

    xvfb = Xvfb()
    try:
        with tempfile.TemporaryDirectory(prefix="arcade-bench-") as tmp:
            for label, folder in variants:
                copy_arcade(folder, os.path.join(tmp, label))
            for run in range(args.runs):
                for name in programs:
                    for label, _ in variants:  # turn by turn, so drift touches both alike
                        copied = dict(find_programs(os.path.join(tmp, label)))
                        if name not in copied:
                            continue
                        exe = copied[name]
                        keep = None
                        if args.logs:
                            os.makedirs(args.logs, exist_ok=True)
                            keep = os.path.join(args.logs, f"{name}-{label}-{run + 1}.log")
                        try:
                            results[name][label].append(
                                run_once(name, exe, xvfb.display, probe, os.path.dirname(exe), keep))
                        except RuntimeError as e:
                            print(f"run {run + 1}: {e}", file=sys.stderr)
    finally:
        xvfb.close()

    labels = [label for label, _ in variants]
    figures = [("exec to first frame", "start", "ms", 0), ("CPU over 10 s", "cpu", "%", 1),
               ("peak resident memory", "rss", "MB", 1), ("longest frame at music start", "music", "ms", 1),
               ("threads", "threads", "", 0)]
    print(f"medians of {args.runs} runs, each program in a 640x480 window under Xvfb")
    for name in programs:
        print(f"\n{name}")
        print(f"  {'':30}" + "".join(f"{label:>14}" for label in labels))
        for title, key, unit, digits in figures:
            row = [cell(median(r.get(key) for r in results[name][label]), unit, digits) for label in labels]
            print(f"  {title:30}" + "".join(f"{c:>14}" for c in row))


if __name__ == "__main__":
    main()
