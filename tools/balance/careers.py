"""Plays whole careers through playtest, and keeps what happened in every match."""

import json
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

PLAYERS = ["idle", "monkey", "novice", "casual", "expert"]
LEVELS = range(1, 51)
OUTCOMES = ["0", "1", "2", "3", "4", "6", "caught", "bowled"]

# What the first and the second saved wicket of a match cost. Nobody pays for a third.
SAVE_PRICES = [500, 1000]
WICKET = 10


@dataclass
class Ball:
    outcome: str
    # From the bat to the outcome; None if he missed.
    chase_seconds: float | None

    @property
    def runs(self):
        return int(self.outcome) if self.outcome.isdigit() else 0


@dataclass
class Match:
    player: str
    level: int
    won: bool
    stars: int
    saves: int
    minutes: float
    coins_spent: int
    coins_won: int
    # What he holds afterwards.
    purse: int
    balls: list[Ball]


class Playtest:
    """One launch of the game on an empty data folder."""

    def __init__(self, process):
        self.process = process

    def ask(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline())
        if not answer["ok"]:
            raise RuntimeError(f"{command}: {answer['error']}")
        return answer

    def read_purse(self):
        self.ask("wait 1")
        return next(int(ui["text"]) for ui in self.ask("ui")["ui"] if ui["name"] == "CoinsText")


def read_innings(trace):
    """The balls of each match in a trace."""
    innings = []
    with open(trace) as lines:
        for entry in map(json.loads, lines):
            match entry.get("event"):
                case "EVENT_INNINGS_START":
                    innings.append([])
                case "EVENT_BOTH_READY_DELIVERY":
                    hit_at, wicket = None, "caught"
                case "EVENT_BALL2_CONTACT_WITH_BAT":
                    hit_at = entry["t"]
                case "EVENT_BALL2_CONTACT_WITH_STUMP":
                    wicket = "bowled"
                case "EVENT_OUTCOME_UPDATE":
                    code = entry["payload"]["Outcome"]
                    chase = None if hit_at is None else entry["t"] - hit_at
                    innings[-1].append(Ball(wicket if code == WICKET else str(code), chase))
    return innings


def play_levels(game, player):
    purse = game.read_purse()
    for level in LEVELS:
        start = game.ask(f"level {level}")["t"]
        result = game.ask(f"bat {player} {len(SAVE_PRICES)}")
        game.ask("click OnClickContinueToMainMenu")
        spent = sum(SAVE_PRICES[: result["saves"]])
        before, purse = purse, game.read_purse()
        yield Match(
            player=player,
            level=level,
            won=result["won"],
            stars=result["stars"] if result["won"] else 0,
            saves=result["saves"],
            minutes=(result["t"] - start) / 60,
            coins_spent=spent,
            coins_won=purse - before + spent,
            purse=purse,
            balls=[],
        )


def play_career(program, player, seed):
    """One attempt at each level in turn, with the starting coins and those won on the way."""
    with tempfile.TemporaryDirectory() as folder:
        trace = Path(folder) / "trace.jsonl"
        command = [program, "--data-dir", folder, "--seed", str(seed), "--trace", trace]
        pipes = {"stdin": subprocess.PIPE, "stdout": subprocess.PIPE, "text": True}
        with subprocess.Popen([*command, "--skip-tutorial"], **pipes) as process:
            matches = list(play_levels(Playtest(process), player))
        if process.returncode != 0:
            raise RuntimeError(f"the game failed under {player} with seed {seed}")
        for match, balls in zip(matches, read_innings(trace), strict=True):
            match.balls = balls
    return matches
