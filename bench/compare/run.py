#!/usr/bin/env python3
"""Side by side under one virtual X server: the game's menu and a level, two peer games from
Debian's packages and a bare SDL2 + GL 3.3 window, each at the same window size, pinned to
the same cores and run with the same number of software rasterizer threads.

For every program and setting it reads: the time from start to the window's map and to the
first presented frame, the CPU of an idle stretch (5-10 s), the peak memory at 10 s, the CPU
per presented frame over a moving stretch (the game's level: the penguin's walk after a tap
at 10 s; the others: whatever they show then) and, with --retry-seconds, the peak memory
after that many more seconds (the game's level: a fail-and-retry loop, tapped every 6 s).

The rasterizer's threads: "2" sets LP_NUM_THREADS=2 for every program; "default" sets it to
what the driver picks by itself, one thread for each processor the machine has online
(at most 16), pinned or not (the game asks for 2 only when nothing is set, so both modes
hold it to the same count as the others). Runs are interleaved (one of each program a round), each with a fresh home
folder, so the machine's noise falls on all alike; the table gives medians with the lowest
and highest in brackets.

    python3 bench/compare/run.py --build build [--rounds 1] [--sizes 1280x720 2340x1080]
        [--threads 2 default] [--cores 0,1] [--retry-seconds 60] [--before OLD/penguin ...]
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
IDLE = (5.0, 10.0)     # idle CPU stretch, seconds after the start
PEAK_AT = 10.0         # the first peak memory reading
TAP_AT = 10.0          # the level's first tap on the penguin
MOVING = (10.3, 12.3)  # CPU per present: the walk after the tap
RETRY_EVERY = 6.0      # a walk, its fall and the level again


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


def presents(path):
    try:
        with open(path, "rb") as f:
            return int.from_bytes(f.read(8), "little")
    except OSError:
        return 0


def read_time(path, start):
    if not os.path.exists(path):
        return float("nan")
    with open(path) as f:
        return (int(f.read()) - start) / 1e6


def start_display(width, height):
    for n in range(90, 120):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            server = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            for _ in range(100):
                if os.path.exists(f"/tmp/.X11-unix/X{n}"):
                    return server, f":{n}"
                time.sleep(0.05)
            server.kill()
    sys.exit("no free display for Xvfb")


def sleep_until(start, seconds):
    time.sleep(max(0.0, seconds - (time.monotonic_ns() - start) / 1e9))


def measure(command, display, hook, cores, threads, retry_seconds):
    home = tempfile.mkdtemp(prefix="compare-home-")
    marks = {k: os.path.join(home, k) for k in ("map", "first-present", "presents")}
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin") + ":/usr/games",
        "HOME": home,
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_RUNTIME_DIR": home,
        "DISPLAY": display,
        "LD_PRELOAD": hook,
        "MAP_FILE": marks["map"],
        "FIRST_PRESENT_FILE": marks["first-present"],
        "PRESENT_COUNT_FILE": marks["presents"],
        "LP_NUM_THREADS": str(threads),
    }
    command = [a.replace("{home}", home) for a in command]
    if "{replay}" in " ".join(command):
        replay = os.path.join(home, "taps.txt")
        with open(replay, "w") as f:
            t = TAP_AT
            while t < MOVING[1] + retry_seconds + 1:
                f.write(f"{t:.2f} begin 0 -3 world\n{t + 0.1:.2f} end 0 -3 world\n")
                t += RETRY_EVERY
        command = [a.replace("{replay}", replay) for a in command]
    start = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True, preexec_fn=lambda: os.sched_setaffinity(0, cores))
    r = {}
    try:
        sleep_until(start, IDLE[0])
        cpu0, wall0 = cpu_seconds(process.pid), time.monotonic()
        sleep_until(start, IDLE[1])
        r["idle_pct"] = 100 * (cpu_seconds(process.pid) - cpu0) / (time.monotonic() - wall0)
        sleep_until(start, PEAK_AT)
        r["peak10_mib"] = peak_mib(process.pid)
        sleep_until(start, MOVING[0])
        cpu0, n0, wall0 = cpu_seconds(process.pid), presents(marks["presents"]), time.monotonic()
        sleep_until(start, MOVING[1])
        cpu1, n1, wall1 = cpu_seconds(process.pid), presents(marks["presents"]), time.monotonic()
        r["fps"] = (n1 - n0) / (wall1 - wall0)
        r["ms_per_present"] = 1000 * (cpu1 - cpu0) / (n1 - n0) if n1 > n0 else float("nan")
        r["peak_late_mib"] = float("nan")
        if retry_seconds:
            sleep_until(start, MOVING[1] + retry_seconds)
            r["peak_late_mib"] = peak_mib(process.pid)
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return None  # it ended early
    finally:
        try:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            os.killpg(process.pid, signal.SIGKILL)
            process.wait()
    r["map_ms"] = read_time(marks["map"], start)
    r["first_ms"] = read_time(marks["first-present"], start)
    shutil.rmtree(home, ignore_errors=True)
    if r["first_ms"] != r["first_ms"]:
        return None  # it never showed a frame (a start that failed): its figures say nothing
    return r


def summary(values, fmt="{:.0f}"):
    values = [v for v in values if v == v]
    if not values:
        return "–"
    if len(values) == 1:
        return fmt.format(values[0])
    return f"{fmt.format(statistics.median(values))} [{fmt.format(min(values))}–{fmt.format(max(values))}]"


def programs_for(build, size, befores):
    game = os.path.join(build, "penguin")
    # The idle level is world 1's level 2 (level 1 teaches with a moving hand, so it is never
    # idle); its penguin stands on the cell the taps name.
    level = ["--world", "1", "--level", "2", "--replay", "{replay}", "--data-dir", "{home}"]
    out = [("this game, menu", [game, "--size", size, "--data-dir", "{home}"], False),
           ("this game, level 2", [game, "--size", size] + level, True)]
    for n, older in enumerate(befores):
        older = os.path.abspath(older)
        label = "before" if len(befores) == 1 else f"before {n + 1}"
        out += [(f"{label}, menu", [older, "--size", size, "--data-dir", "{home}"], False),
                (f"{label}, level 2", [older, "--size", size] + level, True)]
    out += [("SuperTux", ["supertux2", "--window", "-g", size], True),
            ("Pingus", ["pingus", "--window", "-g", size], True),
            ("bare SDL2 + GL 3.3 window", [os.path.join(build, "compare_bare_window"), size], True)]
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default="build")
    ap.add_argument("--rounds", type=int, default=1)
    ap.add_argument("--sizes", nargs="+", default=["1280x720", "2340x1080"])
    ap.add_argument("--threads", nargs="+", default=["2", "default"])
    ap.add_argument("--cores", default="", help="the cores every program is pinned to (default: the first two)")
    ap.add_argument("--retry-seconds", type=float, default=60,
                    help="the late peak memory after this much more of the retry loop (0: not read); "
                         "read with the first thread setting only")
    ap.add_argument("--before", action="append", default=[],
                    help="an older penguin binary, measured in the same rounds (may be given more than once)")
    ap.add_argument("--only", nargs="*", help="names of the programs to run")
    args = ap.parse_args()
    # Stopped from outside, it still ends what it started (the server, the program measured).
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    build = os.path.abspath(args.build)
    hook = os.path.join(build, "libcompare_first_present.so")
    cores = {int(c) for c in args.cores.split(",")} if args.cores else set(sorted(os.sched_getaffinity(0))[:2])
    sizes = [tuple(int(v) for v in s.split("x")) for s in args.sizes]
    server, display = start_display(max(w for w, _ in sizes), max(h for _, h in sizes))
    rows = []
    try:
        for size in args.sizes:
            for t_index, threads in enumerate(args.threads):
                count = min(os.cpu_count() or 1, 16) if threads == "default" else int(threads)
                programs = programs_for(build, size, args.before)
                if args.only:
                    programs = [p for p in programs if any(o.lower() in p[0].lower() for o in args.only)]
                results = {name: [] for name, _, _ in programs}
                for round_ in range(args.rounds):
                    for name, command, late in programs:
                        retry = args.retry_seconds if late and t_index == 0 else 0
                        r = measure(command, display, hook, cores, count, retry)
                        print(f"{size} threads {threads} round {round_ + 1} {name}: {r}", file=sys.stderr, flush=True)
                        if r:
                            results[name].append(r)
                for name, _, _ in programs:
                    rows.append((size, f"{threads} ({count})", name, results[name]))
    finally:
        server.terminate()
        server.wait()
    print(f"Pinned to cores {','.join(map(str, sorted(cores)))}; {args.rounds} round(s). "
          f"Peak after {args.retry_seconds:g} s more: with the first thread setting only.\n")
    print("| size | rasterizer threads | program | window mapped, ms | first frame, ms | peak at 10 s, MiB | "
          f"peak after {args.retry_seconds:g} s more, MiB | idle CPU {IDLE[0]:g}–{IDLE[1]:g} s, % | "
          "presents a second, moving | CPU per present, moving, ms | runs |")
    print("|---|---|---|---|---|---|---|---|---|---|---|")
    for size, threads, name, rs in rows:
        get = lambda k: [r[k] for r in rs]
        print(f"| {size} | {threads} | {name} | {summary(get('map_ms'))} | {summary(get('first_ms'))} | "
              f"{summary(get('peak10_mib'))} | {summary(get('peak_late_mib'))} | {summary(get('idle_pct'), '{:.1f}')} | "
              f"{summary(get('fps'))} | {summary(get('ms_per_present'), '{:.2f}')} | {len(rs)} |")


if __name__ == "__main__":
    main()
