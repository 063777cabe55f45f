#!/usr/bin/env python3
"""Has the five simulated players play whole careers, and prints the figures beside their targets.

It rewrites docs/balance.md and its plot, and fails if a target is missed. Twenty careers each take
about twenty minutes of CPU time in the release build.
"""

import argparse
import json
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from careers import PLAYERS, play_career
from plot import plot
from report import page
from sample import Sample
from targets import judge

ROOT = Path(__file__).resolve().parents[2]


def read_levels():
    levels = json.loads((ROOT / "assets/levels/levels.json").read_text())
    return [dict(zip(levels["columns"], row)) for row in levels["rows"]]


def play(program, seeds, processes):
    matches = []
    with ProcessPoolExecutor(processes) as pool:
        careers = [
            pool.submit(play_career, program, player, seed) for seed in seeds for player in PLAYERS
        ]
        for done, career in enumerate(careers, 1):
            matches += career.result()
            print(f"\r{done} of {len(careers)} careers", end="", file=sys.stderr)
    print(file=sys.stderr)
    return Sample(matches)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", type=Path, default=ROOT / "build/release")
    parser.add_argument("--seeds", type=int, default=20, help="careers for each player")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--processes", type=int, default=4)
    parser.add_argument("--docs", type=Path, default=ROOT / "docs", help="where the page goes")
    arguments = parser.parse_args()

    subprocess.run(["cmake", "--build", arguments.build, "--target", "playtest"], check=True)
    seeds = range(arguments.first_seed, arguments.first_seed + arguments.seeds)
    sample = play(arguments.build / "bin/playtest", seeds, arguments.processes)
    targets = judge(sample)
    report = page(sample, targets, read_levels(), seeds)
    print(report)

    (arguments.docs / "images").mkdir(parents=True, exist_ok=True)
    (arguments.docs / "balance.md").write_text(report)
    (arguments.docs / "images/balance.svg").write_text(plot(sample))
    return 0 if all(target.met for target in targets) else 1


if __name__ == "__main__":
    sys.exit(main())
