"""What a fair game must show, and whether a sample of careers does."""

from statistics import median
from typing import NamedTuple

from careers import LEVELS, OUTCOMES
from sample import BANDS, span


class Target(NamedTuple):
    what: str
    wanted: str
    measured: str
    met: bool


class WinTarget(NamedTuple):
    player: str
    levels: range
    least: float
    most: float
    wanted: str


WIN_TARGETS = [
    WinTarget("novice", range(1, 4), 0.8, 1, "80% or more"),
    WinTarget("casual", range(1, 11), 0.85, 1, "85% or more"),
    WinTarget("casual", range(41, 51), 0.3, 0.65, "30 to 65%"),
    WinTarget("monkey", range(6, 51), 0, 0.0499, "under 5%"),
    WinTarget("idle", LEVELS, 0, 0, "never"),
]

# Three stars are left easy on the first ten levels, and on those whose ball limit is so loose that
# a chase long enough to test it would drag.
GENEROUS_LEVELS = [*range(1, 11), 11, 13, 18, 38, 42, 44, 45]

# The player, his levels and the least share of balls that he must hit.
CONTACT_TARGETS = [("novice", range(1, 6), 0.6), ("casual", LEVELS, 0.75), ("expert", LEVELS, 0.9)]


def winning(sample):
    for player, levels, least, most, wanted in WIN_TARGETS:
        rate = sample.of(player, levels).win_rate()
        each = [sample.of(player, [level]).win_rate() for level in levels]
        measured = f"{rate:.0%} (single levels {min(each):.0%} to {max(each):.0%})"
        what = f"{player} wins levels {span(levels)}"
        yield Target(what, wanted, measured, least <= rate <= most)

    fewest = min(sample.of("expert", [level]).three_star_wins() for level in LEVELS)
    measured = f"{fewest} times or more on each"
    yield Target("expert earns three stars", "on every level", measured, fewest > 0)

    rates = [sample.of("casual", range(first, first + 10)).win_rate() for first in LEVELS[::10]]
    measured = ", ".join(f"{rate:.0%}" for rate in rates)
    falls = all(earlier > later for earlier, later in zip(rates, rates[1:]))
    yield Target("casual's wins, ten levels at a time", "always fewer", measured, falls)

    minutes = sample.of("novice", [1]).wins().mean("minutes")
    yield Target("novice wins level 1 in", "2 to 3 minutes", f"{minutes:.1f}", 2 <= minutes <= 3)


def starring(sample):
    testing = [level for level in LEVELS if level not in GENEROUS_LEVELS]
    share = sample.of("casual", testing).three_star_share()
    overall = sample.of("casual", LEVELS[10:]).three_star_share()
    what = f"casual's wins that earn three stars, on the {len(testing)} levels with tight limits"
    measured = f"{share:.0%} ({overall:.0%} on all of levels {span(LEVELS[10:])})"
    yield Target(what, "half or fewer", measured, share <= 0.5)


def earning(sample):
    casual = sample.of("casual")
    price = casual.mean("coins_spent") / casual.mean("saves")
    saves = casual.mean("coins_won") / price
    what = "saved wickets that casual's rewards pay for"
    measured = f"{saves:.2f}, at {price:.0f} coins on average"
    yield Target(what, "about one a match", measured, 0.8 <= saves <= 1.25)


def batting(sample):
    for player, levels, least in CONTACT_TARGETS:
        his = sample.of(player, levels)
        rate = his.contact_rate()
        what = f"{player} hits the ball on levels {span(levels)}"
        yield Target(what, f"{least:.0%} or more", f"{rate:.0%} of {len(his.balls)}", rate >= least)

    casual = sample.of("casual")
    rarest = min(OUTCOMES, key=casual.share)
    share = casual.share(rarest)
    yield Target("casual's rarest outcome", "is seen", f"{rarest}, {share:.1%}", share > 0)

    share, outcome, band = max(
        (sample.of("casual", band).share(outcome), outcome, span(band))
        for band in BANDS
        for outcome in OUTCOMES
    )
    measured = f"{outcome}, {share:.0%} on levels {band}"
    yield Target("his commonest in any band of levels", "40% or less", measured, share <= 0.4)

    usual, most = median(sample.chases()), max(sample.chases())
    yield Target("bat to outcome, at the median", "under 4 s", f"{usual:.1f} s", usual < 4)
    yield Target("bat to outcome, at the longest", "12 s or less", f"{most:.1f} s", most <= 12)


def judge(sample):
    return [*winning(sample), *starring(sample), *earning(sample), *batting(sample)]
