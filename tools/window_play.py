#!/usr/bin/env python3
"""Plays the whole game's path in a real window by mouse clicks and prints the frame rates.

Run under a virtual display, with sound on SDL's dummy driver:
  build/release/whole_game_shot /tmp/shots > /tmp/taps.txt
  xvfb-run -s '-screen 0 1024x768x24' tools/window_play.py build/release/tarnovel /tmp/taps.txt

The taps come from the headless screenshot tool's log ("tap X,Y at T s on STATE"): each is clicked
once its state is current in the window, after the same pause as headless (a little longer), so the
game runs in real time with its GPU renderer. Closing the window is SDL's quit (SIGTERM); the
second run continues the saved game. The game's own "--trace-fps" lines give the frame rate on each
screen; they are printed at the end, with the taps that found no window state to wait for.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

TAP = re.compile(r"^tap ([\d.]+),([\d.]+) at ([\d.]+) s on (\w*)$")
STATE = re.compile(r"^State (\w+) is current")
STAGE_W, STAGE_H = 800, 480


class Game:
    def __init__(self, binary, data_dir):
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        env.pop("SDL_VIDEODRIVER", None)
        env.pop("SDL_RENDER_DRIVER", None)
        self.proc = subprocess.Popen(
            [binary, "--data-dir", data_dir, "--trace-states", "--trace-fps"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, env=env)
        self.lines, self.state, self.since = [], "", time.monotonic()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            line = line.rstrip("\n")
            self.lines.append(line)
            m = STATE.search(line)
            if m:
                self.state, self.since = m.group(1), time.monotonic()

    def wait_state(self, name, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end and self.proc.poll() is None:
            if self.state == name:
                return True
            time.sleep(0.05)
        return False

    def window(self):
        out = subprocess.run(["xdotool", "search", "--sync", "--name", "^Tarnovel$"],
                             capture_output=True, text=True, timeout=30).stdout.split()
        wid = out[0]
        geo = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid],
                             capture_output=True, text=True).stdout
        values = dict(line.split("=") for line in geo.split())
        return wid, int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    def click(self, x, y):
        wid, wx, wy, w, h = self.window()
        scale = min(w / STAGE_W, h / STAGE_H)
        ox, oy = (w - STAGE_W * scale) / 2, (h - STAGE_H * scale) / 2
        px, py = int(ox + x * scale), int(oy + y * scale)
        subprocess.run(["xdotool", "mousemove", "--window", wid, str(px), str(py), "click", "1"])

    def close(self, timeout=30):
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    binary, log = sys.argv[1], sys.argv[2]
    slack = float(sys.argv[3]) if len(sys.argv) > 3 else 1.5
    runs = [[]]
    for line in open(log):
        if line.startswith("restart"):
            runs.append([])
        m = TAP.match(line.strip())
        if m:
            runs[-1].append((float(m.group(1)), float(m.group(2)), float(m.group(3)), m.group(4)))
    data_dir = tempfile.mkdtemp(prefix="window_play_")
    missed, traces = [], []
    for number, taps in enumerate(runs):
        game = Game(binary, data_dir)
        last_time, last_state = None, None
        last_click = None
        for x, y, at, state in taps:
            reached = game.wait_state(state, 8)
            # A click that fell in a fade is given again, as a player taps once more.
            for _ in range(2):
                if reached or last_click is None:
                    break
                game.click(*last_click)
                reached = game.wait_state(state, 8)
            if not reached:
                missed.append(f"run {number + 1}: {state} never current for the tap at {at} s")
                break
            if state != last_state or last_time is None:
                time.sleep(1.0)
            else:
                time.sleep(max(0.2, (at - last_time) * slack))
            game.click(x, y)
            last_time, last_state, last_click = at, state, (x, y)
        time.sleep(5)
        game.close()
        traces += [f"run {number + 1}: {line}" for line in game.lines
                   if line.startswith("Frame rate") or "renderer" in line]
    print("\n".join(traces + missed))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
