#!/usr/bin/env python3
"""Plays the whole game's path in a real window by mouse clicks and prints the frame rates.

Run under a virtual display, with sound on SDL's dummy driver:
  build/release/whole_game_shot /tmp/shots > /tmp/taps.txt
  xvfb-run -s '-screen 0 1024x768x24' tools/window_play.py build/release/tarnovel /tmp/taps.txt

The taps come from the headless screenshot tool's log ("tap X,Y at T s on STATE"): each is clicked
once its state is current in the window, after the same pause as headless (a little longer), so the
game runs in real time with its GPU renderer. A battle's camera moves ("pan M from X,Y to X,Y at
T s") are mouse drags in steps; a tap the headless run made while the camera still glided comes
"once the camera rests", at its cell's resting point, and is clicked after the glide.
WINDOW_PLAY_SHOTS=DIR writes a picture of the screen (ImageMagick's import) at each new screen and
after each drag. Closing the window is SDL's quit (SIGTERM); the second run continues the saved
game. The game's own "--trace-fps" lines give the frame rate on each screen; they are printed at
the end, with the taps that found no window state to wait for.
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import threading
import time

TAP = re.compile(r"^tap ([\d.]+),([\d.]+) at ([\d.]+) s on (\w*)( once the camera rests)?$")
PAN = re.compile(r"^pan [\d.]+,[\d.]+ from ([\d.-]+),([\d.-]+) to ([\d.-]+),([\d.-]+) at ([\d.]+) s$")
# The camera's glide after a pan in the headless run; a drag needs none, but the game is given it.
GLIDE_SECONDS = 1.0
DRAG_STEPS = 12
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

    def to_window(self, x, y):
        wid, wx, wy, w, h = self.window()
        scale = min(w / STAGE_W, h / STAGE_H)
        ox, oy = (w - STAGE_W * scale) / 2, (h - STAGE_H * scale) / 2
        return wid, int(ox + x * scale), int(oy + y * scale)

    def click(self, x, y):
        wid, px, py = self.to_window(x, y)
        subprocess.run(["xdotool", "mousemove", "--window", wid, str(px), str(py), "click", "1"])

    def drag(self, start, end, steps=DRAG_STEPS):
        """A pan as a player scrolls the map: press, move in steps, release."""
        wid, sx, sy = self.to_window(*start)
        _, ex, ey = self.to_window(*end)
        subprocess.run(["xdotool", "mousemove", "--window", wid, str(sx), str(sy), "mousedown", "1"])
        for i in range(1, steps + 1):
            k = i / steps
            time.sleep(1 / 60)
            subprocess.run(["xdotool", "mousemove", "--window", wid,
                            str(round(sx + (ex - sx) * k)), str(round(sy + (ey - sy) * k))])
        time.sleep(1 / 60)
        subprocess.run(["xdotool", "mouseup", "1"])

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
            kind = "rested tap" if m.group(5) else "tap"
            runs[-1].append((kind, (float(m.group(1)), float(m.group(2))), None, float(m.group(3)),
                             m.group(4)))
        m = PAN.match(line.strip())
        if m:
            # A pan happens in a battle: on the battle screen, whatever its sub-state.
            runs[-1].append(("pan", (float(m.group(1)), float(m.group(2))),
                             (float(m.group(3)), float(m.group(4))), float(m.group(5)), "StateGame"))
    data_dir = tempfile.mkdtemp(prefix="window_play_")
    shots = os.environ.get("WINDOW_PLAY_SHOTS")
    if shots:
        os.makedirs(shots, exist_ok=True)
    missed, traces, taken = [], [], [0]

    def shoot(name):
        if not shots:
            return
        taken[0] += 1
        path = os.path.join(shots, f"{taken[0]:02d}-{name}.png")
        subprocess.run(["import", "-window", "root", path], capture_output=True)
        print(path, flush=True)

    for number, events in enumerate(runs):
        game = Game(binary, data_dir)
        last_time, last_state = None, None
        last_click, last_wall = None, time.monotonic()
        for kind, point, end, at, state in events:
            reached = game.wait_state(state, 8)
            # A click that fell in a fade is given again, as a player taps once more.
            for _ in range(2):
                if reached or last_click is None:
                    break
                game.click(*last_click)
                reached = game.wait_state(state, 8)
            if not reached:
                missed.append(f"run {number + 1}: {state} never current for the {kind} at {at} s")
                break
            # The same pause as headless since the last click (a little longer), and a moment at
            # least on a new screen for its fade.
            pause = 0.2 if last_time is None else max(0.2, (at - last_time) * slack)
            if state != last_state or last_time is None:
                pause = max(pause, 1.0 - (time.monotonic() - game.since))
            if kind == "rested tap":
                # Clicked mid-glide headless: the script clicks where the cell rests, once it does.
                pause = max(pause, GLIDE_SECONDS)
            time.sleep(max(0.0, pause - (time.monotonic() - last_wall)))
            if state != last_state:
                shoot(f"run{number + 1}-{state}")
            if kind == "pan":
                game.drag(point, end)
                # The headless camera glides for this long before its next tap.
                time.sleep(GLIDE_SECONDS)
                shoot(f"run{number + 1}-pan-at-{at:.0f}s")
                last_time = at + GLIDE_SECONDS
            else:
                game.click(*point)
                last_time, last_click = at, point
            last_wall = time.monotonic()
            last_state = state
        time.sleep(5)
        shoot(f"run{number + 1}-end")
        game.close()
        traces += [f"run {number + 1}: {line}" for line in game.lines
                   if line.startswith("Frame rate") or "renderer" in line]
    print("\n".join(traces + missed))
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
