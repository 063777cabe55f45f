"""The figures of any selection of matches."""

from statistics import fmean

from careers import LEVELS

BANDS = [range(1, 6), range(6, 11), range(11, 21), range(21, 31), range(31, 41), range(41, 51)]


def span(levels):
    return f"{levels[0]}-{levels[-1]}"


class Sample:
    def __init__(self, matches):
        self.matches = matches
        self.balls = [ball for match in matches for ball in match.balls]

    def of(self, player, levels=LEVELS):
        return Sample([m for m in self.matches if m.player == player and m.level in levels])

    def wins(self):
        return Sample([match for match in self.matches if match.won])

    def mean(self, field):
        """Of one field of the matches; 0 if there are none."""
        return fmean([getattr(match, field) for match in self.matches] or [0])

    def win_rate(self):
        return self.mean("won")

    def three_star_wins(self):
        return sum(match.stars == 3 for match in self.matches)

    def three_star_share(self):
        """Of the wins."""
        return self.three_star_wins() / max(len(self.wins().matches), 1)

    def balls_a_match(self):
        return len(self.balls) / max(len(self.matches), 1)

    def runs_a_ball(self):
        return fmean(ball.runs for ball in self.balls)

    def share(self, outcome):
        return fmean(ball.outcome == outcome for ball in self.balls)

    def chases(self):
        """Seconds from the bat to the outcome, of each ball that was hit."""
        return [ball.chase_seconds for ball in self.balls if ball.chase_seconds is not None]

    def contact_rate(self):
        return len(self.chases()) / len(self.balls)
