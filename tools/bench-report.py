#!/usr/bin/env python3
"""Runs the benchmark programs and writes the figures' table of BENCHMARKS.md.

Each program runs once with 5 repetitions; every figure is the median of the 5 (Google
Benchmark's "_median" row, counters included). The table names the commit the programs were
built from, the machine's load while they ran, each figure's target and whether it is met.
Nothing in the table is typed by hand: change FIGURES below, never the table.

usage: tools/bench-report.py BUILD_DIR [BENCHMARKS.md]
       BENCH_PROGRAMS="bench_draw bench_level" limits the run to those programs (the table
       then lists only their figures, and says so); "window_pacing" is the window's frame
       pacing, the game played on a private Xvfb screen (BUILD_DIR/leverleap).
"""

import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

REPETITIONS = 5
BEGIN = "<!-- bench-report: begin (written by make bench-report; do not edit) -->"
END = "<!-- bench-report: end -->"


def us(v):
    return f"{v:,.1f} µs" if v < 100 else f"{v:,.0f} µs"


def ms(v):
    return f"{v:,.2f} ms"


def ns(v):
    return f"{v:,.1f} ns"


def mb(v):
    return f"{v:,.1f} MB"


def times(v):
    return f"{v:,.2f} ×"


def plain(v):
    return f"{v:,.0f}"


# A figure: label, program, benchmark (run name as Google Benchmark prints it, without
# "/iterations:N" or "/manual_time"), the value ("time" in the given unit, or a counter),
# how it is shown, and a target as (comparison, limit, text) or None.
def F(label, program, bench, value, show, target=None):
    return dict(label=label, program=program, bench=bench, value=value, show=show, target=target)


def le(limit, text):
    return ("<=", limit, text)


def ge(limit, text):
    return (">=", limit, text)


FIGURES = [
    # Drawing
    F("Level frame drawn offscreen, 1280 × 720, Level 2", "bench_draw",
      "BM_LevelFrameDrawnOffscreen/2", ("time", "ms"), ms),
    F("Level frame drawn offscreen, 1280 × 720, Level 49 (among the largest)", "bench_draw",
      "BM_LevelFrameDrawnOffscreen/49", ("time", "ms"), ms, le(2.0, "≤ 2 ms")),
    F("Level frame drawn while the view moves (nothing kept), Level 49", "bench_draw",
      "BM_LevelFrameDrawnWhileTheViewMoves/49", ("time", "ms"), ms),
    F("Level frame stepped and drawn while charging, Level 49", "bench_draw",
      "BM_LevelFrameSteppedAndDrawnWhileCharging/49", ("time", "ms"), ms),
    F("Level frame drawn while the view zooms (every layer's scale changes), Level 49",
      "bench_draw", "BM_LevelFrameDrawnWhileTheViewZooms/49", ("time", "ms"), ms),
    F("Level 49 drawn with 1,000 gems, the rest out of view, ÷ with its own gems (median "
      "frames, the two in alternating rounds)", "bench_draw",
      "BM_LevelFrameDrawnWithGemsOutOfViewInTurn", "median_ratio", times, le(1.2, "≤ 1.2 ×")),
    F("… with its own 3 gems, drawn alone", "bench_draw", "BM_LevelFrameDrawnWithGemsOutOfView/0",
      ("time", "ms"), ms),
    F("… with 1,000 gems, drawn alone", "bench_draw", "BM_LevelFrameDrawnWithGemsOutOfView/1",
      ("time", "ms"), ms),
    F("Busy frame: 200 translucent sprites and 50 texts", "bench_render",
      "BM_BusyFrameOffscreen", ("time", "ms"), ms),
    F("20 large translucent shapes", "bench_render",
      "BM_LargeTranslucentShapesOffscreen", ("time", "ms"), ms),
    # The level's frames, headless
    F("Level frame while charging, one by one: median, Level 2", "bench_level",
      "BM_LevelFrameTimesWhileCharging/2", "median_us", us, le(150, "≤ 150 µs")),
    F("Level frame while charging, one by one: median, Level 49", "bench_level",
      "BM_LevelFrameTimesWhileCharging/49", "median_us", us, le(150, "≤ 150 µs")),
    F("Level frame in flight, one by one: median, Level 2", "bench_level",
      "BM_LevelFrameTimesInFlight/2", "median_us", us, le(150, "≤ 150 µs")),
    F("Level frame in flight, one by one: median, Level 49", "bench_level",
      "BM_LevelFrameTimesInFlight/49", "median_us", us, le(150, "≤ 150 µs")),
    F("Frame ÷ bare Box2D step of the same world, charging, Level 2", "bench_level",
      "BM_LevelFrameTimesWhileCharging/2", "frame_per_bare_step", times),
    F("Frame ÷ bare Box2D step of the same world, charging, Level 49", "bench_level",
      "BM_LevelFrameTimesWhileCharging/49", "frame_per_bare_step", times),
    F("Frame ÷ bare Box2D step of the same world, in flight, Level 2", "bench_level",
      "BM_LevelFrameTimesInFlight/2", "frame_per_bare_step", times),
    F("Frame ÷ bare Box2D step of the same world, in flight, Level 49", "bench_level",
      "BM_LevelFrameTimesInFlight/49", "frame_per_bare_step", times),
]
for level in (2, 49):
    for shot, what in ((0, "a landing"), (1, "a short throw: blow, ragdoll, get-up, finisher")):
        name = f"BM_WholeAttemptFrames/{level}/{shot}"
        FIGURES += [
            F(f"Whole attempt frame by frame, Level {level}, {what}: median", "bench_level",
              name, "median_us", us),
            F(f"… p99", "bench_level", name, "p99_us", us),
            F(f"… worst frame", "bench_level", name, "worst_us", us),
            F(f"… worst frame in the thread's CPU time (no preemption)", "bench_level", name,
              "cpu_worst_us", us),
            F(f"… p99 ÷ median", "bench_level", name, "p99_per_median", times),
            F(f"… p99 ÷ median in CPU time", "bench_level", name, "cpu_p99_per_median", times),
        ]
# The raw frame times measure the machine as much as the game (a fixed 20 µs loop timed
# 9,000 times here has its worst at 116-122 µs): they are reported as they are. The targets
# apply to each frame's least time over identical replays (BM_LeastFrameEveryLevel).
FIGURES += [
    F("Every shipped level, both shots: worst frame", "bench_level",
      "BM_WorstFrameEveryLevel", "worst_us", us),
    F("Every shipped level, both shots: the level of the worst frame", "bench_level",
      "BM_WorstFrameEveryLevel", "worst_level", plain),
    F("Every shipped level, both shots: the worst attempt's p99 ÷ median", "bench_level",
      "BM_WorstFrameEveryLevel", "worst_attempt_p99_per_median", times),
    F("Every shipped level, both shots: worst frame in CPU time", "bench_level",
      "BM_WorstFrameEveryLevel", "cpu_worst_us", us),
    F("Every shipped level, both shots: the worst attempt's p99 ÷ median in CPU time",
      "bench_level", "BM_WorstFrameEveryLevel", "cpu_worst_attempt_p99_per_median", times),
    F("Every shipped level, both shots, each frame's least time over 5 identical replays: "
      "worst frame", "bench_level", "BM_LeastFrameEveryLevel", "least_worst_us", us,
      le(60, "≤ 60 µs")),
    F("… the level of that worst frame", "bench_level", "BM_LeastFrameEveryLevel",
      "least_worst_level", plain),
    F("… median", "bench_level", "BM_LeastFrameEveryLevel", "least_median_us", us),
    F("… p99", "bench_level", "BM_LeastFrameEveryLevel", "least_p99_us", us),
    F("… the worst attempt's p99 ÷ median", "bench_level", "BM_LeastFrameEveryLevel",
      "least_worst_attempt_p99_per_median", times, le(3, "≤ 3")),
    F("… worst frame in CPU time", "bench_level", "BM_LeastFrameEveryLevel",
      "least_cpu_worst_us", us, le(60, "≤ 60 µs")),
    F("… the level of that worst frame in CPU time", "bench_level", "BM_LeastFrameEveryLevel",
      "least_cpu_worst_level", plain),
    F("… the worst attempt's p99 ÷ median in CPU time", "bench_level",
      "BM_LeastFrameEveryLevel", "least_cpu_worst_attempt_p99_per_median", times,
      le(3, "≤ 3")),
    F("Headless simulation over a whole attempt, Level 2 (× real time)", "bench_level",
      "BM_WholeAttemptHeadless/2", "simulated_per_wall", plain, ge(300, "≥ 300 ×")),
    F("Headless simulation over a whole attempt, Level 49 (× real time)", "bench_level",
      "BM_WholeAttemptHeadless/49", "simulated_per_wall", plain, ge(300, "≥ 300 ×")),
]
for n in (10, 50, 200, 1000):
    FIGURES += [
        F(f"{n:,} levers, hazards and gems: frame while charging, mean", "bench_scaling",
          f"BM_ScalingFrame/{n}", "frame_mean_us", us),
        F(f"… frame ÷ bare Box2D step of the same world", "bench_scaling",
          f"BM_ScalingFrame/{n}", "frame_per_bare_step", times),
        F(f"… engine physics step ÷ bare Box2D step", "bench_scaling",
          f"BM_ScalingFrame/{n}", "step_per_bare_step", times,
          le(2, "≤ 2 ×") if n == 1000 else None),
        F(f"… scene load to its first frame", "bench_scaling",
          f"BM_ScalingLoad/{n}", "load_median_us", us),
        F(f"… load ÷ making the bare world", "bench_scaling",
          f"BM_ScalingLoad/{n}", "load_per_bare_load", times),
    ]
FIGURES += [
    F("Engine fixed step ÷ bare step, busy synthetic world (ragdoll, levers, boxes)",
      "bench_physics", ("ratio", "BM_EngineFixedStep", "BM_RawBox2DStep"), ("time", "ms"), times),
    F("An analytics event logged on the frame thread", "bench_events",
      "BM_EventLoggedOnTheFrameThread", ("time", "ns"), ns),
    F("1,000 empty component updates", "bench_frame",
      "BM_FrameOfThousandEmptyUpdates", ("time", "us"), us, le(10, "≤ 10 µs")),
    F("1,000 updates that each move their object", "bench_frame",
      "BM_FrameOfThousandObjects", ("time", "us"), us),
    F("One tween advanced, alone in the step", "bench_tween",
      "BM_StepOneMove", ("time", "ns"), ns, le(30, "≤ 30 ns")),
    F("Level scene load, from nothing, to the end of its first frame", "bench_scene",
      "BM_LevelSceneLoadFromNothing", ("time", "ms"), ms),
    F("Level scene reload in play", "bench_scene",
      "BM_LevelSceneReloadInPlay", ("time", "ms"), ms),
    F("Start to the first home frame, headless", "bench_process",
      "BM_StartToFirstHomeFrameHeadless", ("time", "ms"), ms, le(100, "≤ 100 ms")),
    F("Start to the first home frame, in the window (offscreen driver)", "bench_process",
      "BM_StartToFirstHomeFrameInTheWindow", ("time", "ms"), ms, le(300, "≤ 300 ms")),
    F("Peak resident memory, headless level run", "bench_process",
      "BM_HeadlessLevelRun", "peak_rss_MB", mb, le(40, "≤ 40 MB")),
    F("Peak resident memory, level run in the window (offscreen driver)", "bench_process",
      "BM_LevelRunInTheWindow", "peak_rss_MB", mb),
    F("… the measure's floor: `/bin/true` measured the same way", "bench_process",
      "BM_SpawnOfAnEmptyProcess", "peak_rss_MB", mb),
    F("… the benchmark program's own peak, which the measure leaves out", "bench_process",
      "BM_SpawnOfAnEmptyProcess", "bench_rss_MB", mb),
]

# The window's pacing: the game played in a real window on a private virtual screen, not a
# Google Benchmark program; each of the 5 runs gives the median and p99 of its frame periods
# and drawing times after the 20th frame. With SDL's software renderer (no vsync), and with
# OpenGL (Mesa's, on the CPU), whose drawing time is the main thread's submission: the
# scene and interface passes and SDL's queue handed to the driver, before the present.
PACING = "window_pacing"
PACING_SECONDS = 6
PACING_RENDERERS = {
    "GamePlayScreen": {"SDL_RENDER_DRIVER": "software", "SDL_RENDER_VSYNC": "0"},
    # Named, a driver turns SDL's batching off unless asked for; a player's window has it.
    "GamePlayScreen, OpenGL": {"SDL_RENDER_DRIVER": "opengl", "SDL_RENDER_BATCHING": "1"},
}
FIGURES += [
    F("Window frame period without vsync, 1280 × 720, GamePlayScreen: median", PACING,
      "GamePlayScreen", "period_median_ms", ms),
    F("… p99 (target frame 10 ms)", PACING, "GamePlayScreen", "period_p99_ms", ms,
      le(12.0, "≤ 12 ms (1.2 × the target)")),
    F("… drawing, p99", PACING, "GamePlayScreen", "draw_p99_ms", ms),
    F("OpenGL window (Mesa's software OpenGL), 1280 × 720, GamePlayScreen: the main thread's "
      "submission a frame, median", PACING, "GamePlayScreen, OpenGL", "draw_median_ms", ms,
      le(1.0, "≤ 1 ms")),
    F("… p99", PACING, "GamePlayScreen, OpenGL", "draw_p99_ms", ms),
    F("… frame period, p99", PACING, "GamePlayScreen, OpenGL", "period_p99_ms", ms),
]

UNIT = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def run_name(row):
    name = row.get("run_name", row["name"])
    return re.sub(r"/(iterations:\d+|manual_time|real_time)", "", name)


def percentile(values, fraction):
    values = sorted(values)
    return values[min(len(values) - 1, int(fraction * len(values)))]


def run_pacing(build):
    """Plays GamePlayScreen in a window on a private Xvfb screen, 5 times with each renderer;
    the rows' figures are the medians of the runs'. Without Xvfb, the reason the figures are
    missing."""
    if not shutil.which("Xvfb"):
        return {"__why__": "no Xvfb"}
    results = {}
    for name, renderer in PACING_RENDERERS.items():
        runs = run_pacing_with(build, renderer)
        if not runs:
            return {}
        results[name] = {k: percentile([r[k] for r in runs], 0.5) for k in runs[0]}
    return results


def run_pacing_with(build, renderer):
    """The 5 runs' figures with one renderer's settings; empty when a run failed."""
    runs = []
    with tempfile.TemporaryDirectory() as scratch:
        read, write = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0",
                                 "1600x900x24", "-nolisten", "tcp"],
                                pass_fds=(write,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            display = f.readline().strip()
        try:
            env = dict(os.environ, DISPLAY=f":{display}", SDL_AUDIODRIVER="dummy", **renderer)
            for i in range(REPETITIONS):
                times = os.path.join(scratch, f"frames-{i}.txt")
                out = subprocess.run(
                    [os.path.join(build, "leverleap"), "--scene", "GamePlayScreen",
                     "--seconds", str(PACING_SECONDS), "--frame-times", times,
                     "--profile", os.path.join(scratch, "profile")],
                    env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                if out.returncode != 0 or not os.path.exists(times):
                    print(f"bench-report: the window run failed: {out.stderr.strip()}",
                          file=sys.stderr)
                    return []
                with open(times) as f:
                    frames = [tuple(map(float, line.split())) for line in f][20:]
                periods, draws = [p for p, _ in frames], [d for _, d in frames]
                runs.append({"period_median_ms": percentile(periods, 0.5),
                             "period_p99_ms": percentile(periods, 0.99),
                             "draw_median_ms": percentile(draws, 0.5),
                             "draw_p99_ms": percentile(draws, 0.99)})
        finally:
            xvfb.terminate()
            xvfb.wait()
    return runs


def run_program(build, program):
    if program == PACING:
        return run_pacing(build)
    path = os.path.join(build, "bench", program)
    out = subprocess.run(
        [path, f"--benchmark_repetitions={REPETITIONS}", "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"],
        stdout=subprocess.PIPE, text=True)
    rows = {}
    if out.returncode != 0:
        # Its figures show as not measured; the others are still worth having.
        print(f"bench-report: {program} failed (status {out.returncode})", file=sys.stderr)
        return rows
    for row in json.loads(out.stdout)["benchmarks"]:
        if row.get("aggregate_name") == "median":
            rows[run_name(row)] = row
    return rows


def value_of(rows, bench, value):
    row = rows.get(bench)
    if row is None:
        return None
    if isinstance(value, tuple):
        return row["real_time"] * UNIT[row["time_unit"]] / UNIT[value[1]]
    return row.get(value)


def figure_value(results, f):
    rows = results.get(f["program"], {})
    if isinstance(f["bench"], tuple):
        _, a, b = f["bench"]
        va, vb = value_of(rows, a, f["value"]), value_of(rows, b, f["value"])
        return va / vb if va is not None and vb else None
    return value_of(rows, f["bench"], f["value"])


def bench_text(f):
    if f["program"] == PACING:
        driver = PACING_RENDERERS[f["bench"]]["SDL_RENDER_DRIVER"]
        return (f"`leverleap --scene GamePlayScreen --seconds {PACING_SECONDS} --frame-times` "
                f"on Xvfb, `SDL_RENDER_DRIVER={driver}` (`{f['value']}`)")
    if isinstance(f["bench"], tuple):
        return f"`{f['program']}`: `{f['bench'][1]}` ÷ `{f['bench'][2]}`"
    counter = "" if isinstance(f["value"], tuple) else f" (`{f['value']}`)"
    return f"`{f['program']}`: `{f['bench']}`{counter}"


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    build = sys.argv[1]
    doc = sys.argv[2] if len(sys.argv) > 2 else "BENCHMARKS.md"
    commit = subprocess.run(["git", "rev-parse", "--short=10", "HEAD"], stdout=subprocess.PIPE,
                            text=True, check=True).stdout.strip()
    dirty = subprocess.run(["git", "status", "--porcelain", "--untracked-files=no"],
                           stdout=subprocess.PIPE, text=True, check=True).stdout.strip()
    if dirty:
        sys.exit("bench-report: the working tree has changes; commit them first, so that the "
                 "figures name the code they were measured on")
    wanted = os.environ.get("BENCH_PROGRAMS", "").split()
    programs = sorted({f["program"] for f in FIGURES if not wanted or f["program"] in wanted})
    load_before = os.getloadavg()[0]
    started = datetime.datetime.now(datetime.timezone.utc)
    results = {}
    for program in programs:
        print(f"bench-report: {program}", file=sys.stderr, flush=True)
        results[program] = run_program(build, program)
    load_after = os.getloadavg()[0]

    lines = [BEGIN, "",
             f"Measured at commit `{commit}` on {started:%Y-%m-%d %H:%M} UTC by "
             f"`make bench-report` (Release build, median of {REPETITIONS} runs of each "
             f"program; load average {load_before:.1f} before, {load_after:.1f} after, on "
             f"{os.cpu_count()} cores).", ""]
    if wanted:
        lines += [f"Only {', '.join(programs)} were run for this table.", ""]
    lines += ["| Figure | Median of 5 | Target | Met | Program: benchmark |",
              "|---|---|---|---|---|"]
    for f in FIGURES:
        if f["program"] not in programs:
            continue
        v = figure_value(results, f)
        why = results.get(f["program"], {}).get("__why__")
        missing = f"not measured: {why}" if why else "not measured"
        shown = f["show"](v) if v is not None else missing
        target, met = "", ""
        if f["target"]:
            op, limit, target = f["target"]
            if v is None:
                met = missing
            else:
                ok = v <= limit if op == "<=" else v >= limit
                met = "yes" if ok else "**no**"
        lines.append(f"| {f['label']} | {shown} | {target} | {met} | {bench_text(f)} |")
    lines += ["", END]
    table = "\n".join(lines)

    text = open(doc, encoding="utf-8").read()
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + table + text[text.index(END) + len(END):]
    else:
        text = text.rstrip("\n") + "\n\n" + table + "\n"
    open(doc, "w", encoding="utf-8").write(text)
    print(f"bench-report: {doc} written for {commit}", file=sys.stderr)


if __name__ == "__main__":
    main()
