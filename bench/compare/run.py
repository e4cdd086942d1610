#!/usr/bin/env python3
"""Side by side under one virtual X server at 1280x720: the time from start to the first
presented frame, the peak memory and the CPU of an idle stretch, for the game's menu and a
level, two peer games from Debian's packages and a bare SDL2 + GL 3.3 window. The runs are
interleaved (one of each program a round), each with a fresh home folder, so the machine's
noise falls on all alike; the table gives medians with the lowest and highest in brackets.

    python3 bench/compare/run.py --build build [--rounds 5] [--idle 5 25] [--before OLD/penguin ...]
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime of every thread


def peak_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def start_display():
    for n in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    return server, f":{n}"
                time.sleep(0.05)
            server.kill()
    sys.exit("no free display for Xvfb")


def measure(command, display, hook, idle_from, idle_to):
    home = tempfile.mkdtemp(prefix="compare-home-")
    mark = os.path.join(home, "first-present")
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin") + ":/usr/games",
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_RUNTIME_DIR": home,
        "DISPLAY": display,
        "LD_PRELOAD": hook,
        "FIRST_PRESENT_FILE": mark,
    }
    start = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True)
    try:
        time.sleep(max(0.0, idle_from - (time.monotonic_ns() - start) / 1e9))
        cpu_from, wall_from = cpu_seconds(process.pid), time.monotonic()
        time.sleep(idle_to - idle_from)
        cpu_to, wall_to = cpu_seconds(process.pid), time.monotonic()
        peak = peak_mib(process.pid)
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None  # it ended early
    finally:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    first = float("nan")
    if os.path.exists(mark):
        with open(mark) as f:
            first = (int(f.read()) - start) / 1e6
    shutil.rmtree(home, ignore_errors=True)
    if first != first:
        return None  # it never showed a frame (a start that failed): its idle CPU says nothing
    return {"first_ms": first, "peak_mib": peak, "cpu_pct": 100 * (cpu_to - cpu_from) / (wall_to - wall_from)}


def summary(values):
    values = [v for v in values if v == v]
    if not values:
        return "–"
    fmt = "{:.0f}"
    return f"{fmt.format(statistics.median(values))} [{fmt.format(min(values))}–{fmt.format(max(values))}]"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=5)
    ap.add_argument("--idle", type=float, nargs=2, default=[5.0, 25.0], metavar=("FROM", "TO"))
    ap.add_argument("--before", action="append", default=[],
                    help="an older penguin binary, measured in the same rounds (may be given more than once)")
    ap.add_argument("--only", nargs="*", help="names of the programs to run")
    args = ap.parse_args()
    build = os.path.abspath(args.build)
    hook = os.path.join(build, "libcompare_first_present.so")
    game = os.path.join(build, "penguin")
    # The idle level is world 1's level 2: level 1 teaches with a moving hand, so it is never idle.
    programs = [
        ("this game, menu", [game, "--size", "1280x720"]),
        ("this game, level 2", [game, "--size", "1280x720", "--world", "1", "--level", "2"]),
    ]
    for n, older in enumerate(args.before):
        older = os.path.abspath(older)
        label = "before" if len(args.before) == 1 else f"before {n + 1}"
        programs += [
            (f"{label}, menu", [older, "--size", "1280x720"]),
            (f"{label}, level 2", [older, "--size", "1280x720", "--world", "1", "--level", "2"]),
        ]
    programs += [
        ("SuperTux", ["supertux2"]),
        ("Pingus", ["pingus"]),
        ("bare SDL2 + GL 3.3 window", [os.path.join(build, "compare_bare_window")]),
    ]
    if args.only:
        programs = [p for p in programs if any(o.lower() in p[0].lower() for o in args.only)]
    server, display = start_display()
    results = {name: [] for name, _ in programs}
    try:
        for round_ in range(args.rounds):
            for name, command in programs:
                r = measure(command, display, hook, *args.idle)
                print(f"round {round_ + 1} {name}: {r}", file=sys.stderr, flush=True)
                if r:
                    results[name].append(r)
    finally:
        server.terminate()
        server.wait()
    print(f"| program | first frame, ms | peak memory, MiB | CPU of one core {args.idle[0]:g}–{args.idle[1]:g} s, % | runs |")
    print("|---|---|---|---|---|")
    for name, _ in programs:
        rs = results[name]
        print(f"| {name} | {summary([r['first_ms'] for r in rs])} | {summary([r['peak_mib'] for r in rs])} | "
              f"{summary([r['cpu_pct'] for r in rs])} | {len(rs)} |")


if __name__ == "__main__":
    main()
