"""Watches the game's own program from outside: its pixels, its memory and its use of the CPU."""

import json
import mmap
import os
import re
import subprocess
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 30


class Display:
    """A virtual screen that the game's window fills, and whose pixels can be read."""

    def __enter__(self):
        self._folder = tempfile.TemporaryDirectory()
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", f"{WIDTH}x{HEIGHT}x24",
             "-fbdir", self._folder.name],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        number = int(self._server.stdout.readline())
        self.environment = os.environ | {
            "DISPLAY": f":{number}", "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        with open(Path(self._folder.name) / "Xvfb_screen0", "rb") as file:
            screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        self._pixels = memoryview(screen).cast("I")[-WIDTH * HEIGHT:]
        return self

    def __exit__(self, *_):
        self._server.terminate()
        self._server.wait()
        self._folder.cleanup()

    def await_picture(self):
        """Returns once the screen shows more than a plain colour or two."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        while len(set(self._pixels[::997])) < 50:
            if time.monotonic() > deadline:
                raise TimeoutError("the game shows nothing")
            time.sleep(0.002)

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env=self.environment, check=True)


def prepare_career(programs, folder):
    """Gets past the tutorial, and returns the places to click for a match of level 1."""
    answers = subprocess.run(
        [programs / "playtest", "--data-dir", folder, "--skip-tutorial", "--window", f"{WIDTH}x{HEIGHT}"],
        input="wait 1\nclick Level1\nwait 1\nui\n", text=True, stdout=subprocess.PIPE, check=True)
    rects = {entry["name"]: entry["rect"] for entry in json.loads(answers.stdout.splitlines()[-1])["ui"]}
    return [(x + w // 2, y + h // 2) for x, y, w, h in (rects["Level1"], rects["OnClickPlay"])]


def wakings(process, seconds):
    """How many times the loop's thread is given the processor. Nothing is drawn without it."""
    def so_far():
        return int(Path(f"/proc/{process.pid}/schedstat").read_text().split()[2])

    before = so_far()
    time.sleep(seconds)
    return so_far() - before


def asleep_percent(process, samples=500):
    """How often the loop is found sleeping by the clock, as against working or waiting for a frame."""
    asleep = 0
    for _ in range(samples):
        asleep += "nanosleep" in Path(f"/proc/{process.pid}/wchan").read_text()
        time.sleep(0.003)
    return 100 * asleep / samples


def peak_megabytes(process):
    status = Path(f"/proc/{process.pid}/status").read_text()
    return int(re.search(r"VmHWM:\s*(\d+)", status)[1]) / 1024


def measure_real_window(programs, display):
    """Launches, rests on the map, faces two balls of a match, and is minimised."""
    with tempfile.TemporaryDirectory() as folder:
        clicks = prepare_career(programs, folder)
        start = time.monotonic()
        game = subprocess.Popen([programs / "pavonix", "--data-dir", folder], env=display.environment)
        try:
            display.await_picture()
            figures = {"launch_ms": 1000 * (time.monotonic() - start)}
            time.sleep(1)
            figures["asleep_percent"] = asleep_percent(game)

            for x, y in clicks:
                display.xdotool("mousemove", x, y, "click", 1, "sleep", 1)
            time.sleep(12)
            if "OnSceneUnloaded, Scene name: 2_MainMenu" not in (Path(folder) / "pavonix.log").read_text():
                raise RuntimeError("the clicks did not start a match")
            figures["peak_mb"] = peak_megabytes(game)

            display.xdotool("search", "--name", "Pavonix Cricket", "windowunmap", "sleep", 0.5)
            figures["minimised_wakings"] = wakings(game, 2)
            return figures
        finally:
            game.terminate()
            game.wait()
