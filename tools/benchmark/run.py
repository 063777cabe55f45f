#!/usr/bin/env python3
"""Measures the game's speed and memory, and prints them beside their targets.

Everything runs at 1280x720 on a display of its own, so it needs Xvfb and xdotool. The figures mean
little unless the build is the release one and the machine is otherwise idle.
"""

import argparse
import json
import statistics
import subprocess
from pathlib import Path

from real_window import Display, measure_real_window

# What is shown, the figure's key, its unit and its target.
ROWS = [
    ("a frame in the batting view", "BattingView.median_ms", "ms", "14 or less"),
    ("its CPU time, over all threads", "BattingView.cpu_time", "ms", "60 or less"),
    ("a frame in the hit view", "HitView.median_ms", "ms", "14 or less"),
    ("its CPU time, over all threads", "HitView.cpu_time", "ms", "60 or less"),
    ("a match without drawing", "UndrawnMatch.times_real_time", "x real time", "200 or more"),
    ("launch to the first picture of the map", "launch_ms", "ms", "700 or less"),
    ("the first load of a match, to its picture", "FirstLoad.real_time", "ms", "300 or less"),
    ("peak memory up to the first match", "peak_mb", "MB", "200 or less"),
    ("peak memory over 60 matches", "MemoryOverMatches.peak_mb", "MB", "200 or less"),
    ("growth over 50 matches", "MemoryOverMatches.growth_mb", "MB", "none"),
    ("the loop is asleep, on the map", "asleep_percent", "% of the time", "above 0"),
    ("the loop wakes, in 2 s minimised", "minimised_wakings", "times", "never"),
]


def run_benchmark(programs, display, name):
    """Each has a process of its own, so that none finds the content already built."""
    command = [programs / "match_benchmarks", f"--benchmark_filter={name}", "--benchmark_format=json"]
    output = subprocess.run(command, env=display.environment, stdout=subprocess.PIPE, check=True)
    result = json.loads(output.stdout)["benchmarks"][0]
    return {f"{name}.{key}": value for key, value in result.items()}


def measure_once(programs, display):
    figures = measure_real_window(programs, display)
    for name in ["FirstLoad", "BattingView", "HitView", "UndrawnMatch"]:
        figures |= run_benchmark(programs, display, name)
    return figures


def print_table(runs):
    print("| what | median | range | target |\n|---|---|---|---|")
    for what, key, unit, target in ROWS:
        values = [run[key] for run in runs if key in run]
        spread = f"{min(values):.1f} to {max(values):.1f}" if len(values) > 1 else "one run"
        print(f"| {what} | {statistics.median(values):.1f} {unit} | {spread} | {target} |")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=Path(__file__).parents[2] / "build/release")
    parser.add_argument("--runs", type=int, default=5)
    arguments = parser.parse_args()

    targets = ["pavonix", "playtest", "match_benchmarks"]
    subprocess.run(["cmake", "--build", arguments.build, "--target", *targets], check=True)
    programs = arguments.build / "bin"
    with Display() as display:
        runs = [measure_once(programs, display) for _ in range(arguments.runs)]
        runs.append(run_benchmark(programs, display, "MemoryOverMatches"))
    print_table(runs)


if __name__ == "__main__":
    main()
