"""Lays the figures out as a Markdown page."""

from statistics import median

from careers import LEVELS, OUTCOMES, PLAYERS
from sample import BANDS, span

BALLS_PER_OVER = 6

INTRODUCTION = """\
# Balance

Written by `tools/balance/run.py`, which plays it all again; run it after any change to the levels,
the rewards, the bat, the ball or the field.

Each of the five [simulated players](playtest.md) played {careers} careers (seeds {seeds}): one
attempt at every level in turn, paying for at most two wickets a match out of the starting coins and
what he had won since. That is {matches:,} matches and {balls:,} balls. A single level's win rate is
good to about {error:.0f} points either way, so the targets are judged over their ranges of levels.

![Win rates and the length of a win, level by level](images/balance.svg)"""

LEVERS = """\
## What moves the figures

- `assets/levels/levels.json`: the target and the balls for each star are fixed by the objective
  table, so the runs to get set how hard the stars are: at 2.8 runs for each ball of the three-star
  limit, about half of casual's wins earn them. A longer chase is also lost more often, as is one
  with few wickets in hand, since a partner's wicket cannot be saved. A ball takes eight seconds, so
  a limit of much over 50 balls is left generous.
- `assets/levels/rewards.json`: a player who runs out of coins loses at his first dismissal.
- `content/match/bat_rig_zones.cpp`: how well timed a shot must be to find the middle.
- `content/match/hit_ball.*` and `fielding.cpp`: how far a shot goes, and who stops it."""


def table(title, heading, rows):
    lines = [heading, ["---"] * len(heading), *rows]
    return f"## {title}\n\n" + "\n".join(f"| {' | '.join(map(str, line))} |" for line in lines)


def target_table(targets):
    rows = [[t.what, t.wanted, t.measured, "met" if t.met else "**missed**"] for t in targets]
    return table("Targets", ["what", "wanted", "measured", ""], rows)


def match_table(sample):
    def row(player, band):
        his = sample.of(player, band)
        return [
            player,
            span(band),
            f"{his.win_rate():.0%}",
            f"{his.wins().mean('stars'):.1f}",
            f"{his.balls_a_match():.0f}",
            f"{his.mean('minutes'):.1f}",
            f"{his.mean('saves'):.1f}",
            f"{his.mean('coins_won'):.0f}",
            f"{his.mean('purse'):.0f}",
        ]

    heading = "player,levels,won,stars a win,balls,minutes,saves,coins won,purse".split(",")
    return table("The average match", heading, [row(*group) for group in groups()])


def ball_table(sample):
    def row(player, band):
        his = sample.of(player, band)
        chases = his.chases()
        return [
            player,
            span(band),
            f"{his.contact_rate():.0%}",
            f"{his.runs_a_ball():.2f}",
            *(f"{his.share(outcome):.0%}" for outcome in OUTCOMES),
            f"{median(chases):.1f}, {max(chases):.1f}" if chases else "",
        ]

    heading = ["player", "levels", "hit", "runs a ball", *OUTCOMES, "s to outcome: median, most"]
    return table("Ball by ball", heading, [row(*group) for group in groups()])


def groups():
    """Those who do not look at the ball need no more than a line each."""
    for player in PLAYERS:
        for band in [LEVELS] if player in ["idle", "monkey"] else BANDS:
            yield player, band


def level_table(sample, levels):
    def row(level):
        samples = {player: sample.of(player, [level["levelNumber"]]) for player in PLAYERS}
        casual, expert = samples["casual"], samples["expert"]
        overs = level["maxOvers"] - level["oversComplete"]
        return [
            level["levelNumber"],
            level["matchCategory"],
            level["target"] - level["currentScore"],
            overs * BALLS_PER_OVER - level["ballsComplete"],
            level["maxWickets"] - level["wicketsLost"],
            *(f"{his.win_rate():.0%}" for his in samples.values()),
            f"{casual.three_star_share():.0%}",
            f"{casual.wins().mean('minutes'):.1f}",
            f"{casual.mean('saves'):.1f}",
            f"{expert.three_star_wins() / len(expert.matches):.0%}",
        ]

    chase = ["level", "format", "runs", "balls", "wickets"]
    details = ["casual: wins with three stars", "minutes a win", "saves", "expert: three stars"]
    title = "Level by level: the chase, and who wins it"
    return table(title, chase + PLAYERS + details, map(row, levels))


def page(sample, targets, levels, seeds):
    introduction = INTRODUCTION.format(
        careers=len(seeds),
        seeds=span(seeds),
        matches=len(sample.matches),
        balls=len(sample.balls),
        # Two standard errors of an even chance.
        error=100 / len(seeds) ** 0.5,
    )
    figures = [match_table(sample), ball_table(sample), level_table(sample, levels)]
    return "\n\n".join([introduction, target_table(targets), *figures, LEVERS]) + "\n"
