"""Synthesises the 25 effects (WAV) and the two music tracks (MP3 through lame)."""
import os
import subprocess
import tempfile

import numpy as np

from common import out_path
from synth import (SR, bandpass, exp_decay, highpass, lowpass_fast, metal, midi, noise, normalise, place,
                   pluck, saw, silence, sine, square, t_axis, write_wav, env)


def thud(dur=0.12, f=90, seed=0):
    n = int(dur * SR)
    body = sine(np.linspace(f * 1.6, f, n), dur) * exp_decay(n, 0.03)
    grit = bandpass(noise(dur), 200, 1800) * exp_decay(n, 0.015) * 0.6
    return body + grit


def foot():
    x = silence(1.0)
    for i, at in enumerate((0.0, 0.25, 0.5, 0.75)):
        step = thud(0.14, 80 + 12 * (i % 2))
        crunch = bandpass(noise(0.09), 1500, 5000) * exp_decay(int(0.09 * SR), 0.02) * 0.35
        place(x, step, at)
        place(x, crunch, at + 0.01)
    return x


def tank():
    dur = 1.4
    n = int(dur * SR)
    t = t_axis(dur)
    rumble = lowpass_fast(noise(dur), 140) * 3 + sine(38 + 4 * np.sin(2 * np.pi * 3 * t), dur) * 0.5
    creak = np.zeros(n)
    for at in np.arange(0.05, dur, 0.28):
        c = bandpass(saw(np.linspace(620, 480, int(0.09 * SR)), 0.09), 300, 2500) * exp_decay(int(0.09 * SR), 0.04)
        place(creak, c * 0.35, at)
        place(creak, metal(900, 0.1, seed=int(at * 100), tau=0.03) * 0.2, at + 0.12)
    return rumble + creak


def sword(seed, f0):
    dur = 0.7
    n = int(dur * SR)
    swish = bandpass(noise(0.12), 1500, 7000) * np.linspace(0, 1, int(0.12 * SR)) ** 2 * 0.6
    clang = metal(f0, dur - 0.1, seed=seed, tau=0.22)
    hit = highpass(noise(0.03), 2000) * exp_decay(int(0.03 * SR), 0.006)
    x = np.zeros(n)
    place(x, swish, 0)
    place(x, clang, 0.1)
    place(x, hit, 0.1)
    return x


def spell():
    dur = 1.0
    n = int(dur * SR)
    t = t_axis(dur)
    f = 300 + 900 * t
    fm = sine(f + 140 * sine(f * 1.5, dur), dur)
    shimmer = np.zeros(n)
    r = np.random.default_rng(5)
    for at in np.linspace(0.05, 0.85, 14):
        shimmer = place(shimmer, sine(r.uniform(1800, 4200), 0.12) * exp_decay(int(0.12 * SR), 0.03) * 0.4, at)
    return fm * env(n, 0.05, 0.3, 0.6, 0.5, 0.2) * 0.6 + shimmer


def arrow():
    dur = 0.55
    n = int(0.35 * SR)
    w = noise(0.35)
    whoosh = (bandpass(w, 600, 3000) * np.hanning(n)) * 0.9
    x = np.zeros(int(dur * SR))
    place(x, whoosh, 0)
    place(x, thud(0.15, 160, 1) * 0.8, 0.33)
    return x


def ogre():
    dur = 0.9
    n = int(dur * SR)
    t = t_axis(dur)
    growl = saw(70 + 15 * np.sin(2 * np.pi * 9 * t) + 20 * (1 - t), dur) * (0.6 + 0.4 * np.sin(2 * np.pi * 23 * t))
    growl = lowpass_fast(growl, 700) * env(n, 0.03, 0.2, 0.7, 0.3, 0.3)
    x = growl.copy()
    place(x, thud(0.3, 55) * 1.3, 0.45)
    return x


def cannon():
    dur = 1.3
    n = int(dur * SR)
    boom = sine(np.linspace(120, 35, n), dur) * exp_decay(n, 0.25)
    blast = lowpass_fast(noise(dur), 900) * exp_decay(n, 0.12) * 2.5
    crack = highpass(noise(0.05), 1500) * exp_decay(int(0.05 * SR), 0.01)
    x = boom + blast
    place(x, crack, 0)
    return x


def explosion():
    dur = 1.4
    n = int(dur * SR)
    body = lowpass_fast(noise(dur), 600) * exp_decay(n, 0.3) * 3
    rumble = sine(np.linspace(80, 30, n), dur) * exp_decay(n, 0.4)
    debris = np.zeros(n)
    r = np.random.default_rng(9)
    for at in r.uniform(0.2, 1.0, 10):
        debris = place(debris, bandpass(noise(0.04), 800, 4000) * exp_decay(int(0.04 * SR), 0.01) * 0.3, at)
    return body + rumble + debris


def blip(freqs, step, dur_each, wave_fn=sine, tau=0.08):
    x = silence(step * (len(freqs) - 1) + dur_each + 0.05)
    for i, f in enumerate(freqs):
        n = int(dur_each * SR)
        tone = wave_fn(f, dur_each) * exp_decay(n, tau) + 0.3 * sine(f * 2, dur_each) * exp_decay(n, tau / 2)
        place(x, tone, i * step)
    return x


def soft_square(f, dur):
    return lowpass_fast(square(f, dur), 3000)


def horn(notes, step, length=0.3):
    x = silence(step * len(notes) + length + 0.2)
    for i, (m, l) in enumerate(notes):
        d = l * length
        n = int(d * SR)
        f = midi(m)
        v = saw(f * (1 + 0.004 * np.sin(2 * np.pi * 5 * t_axis(d))), d) + 0.5 * saw(f * 1.003, d)
        v = lowpass_fast(v, f * 5) * env(n, 0.03, 0.1, 0.7, 0.08, max(0, d - 0.25))
        place(x, v, i * step)
    return x


def chord(ms, dur, tau=0.6):
    return sum(pluck(midi(m), dur, tau) for m in ms)


def battle_won():
    x = horn([(67, 1), (72, 1), (76, 1), (79, 3)], 0.16, 0.3)
    place(x, chord([60, 64, 67, 72], 1.2, 0.5) * 0.5, 0.48)
    return x


def battle_lost():
    x = horn([(67, 1.2), (65, 1.2), (63, 1.2), (60, 3)], 0.3, 0.3)
    place(x, chord([48, 51, 55], 1.6, 0.7) * 0.4, 0.9)
    return x


def strategic_combat():
    x = silence(1.6)
    for i, at in enumerate((0.0, 0.22, 0.5, 0.68, 1.0)):
        place(x, sword(10 + i, 700 + 130 * (i % 3)) * 0.7, at)
    for at in (0.1, 0.6, 1.1):
        place(x, thud(0.25, 60) * 0.8, at)
    return x


def marching():
    x = silence(2.0)
    for k in range(8):
        at = k * 0.25
        place(x, thud(0.14, 75 + 10 * (k % 2)) * 0.8, at)
    for at in (0.0, 0.5, 1.0, 1.5):
        snare = bandpass(noise(0.15), 1200, 6000) * exp_decay(int(0.15 * SR), 0.04) * 0.5
        place(x, snare, at + 0.125)
        place(x, snare * 0.6, at + 0.1875)
    return x


def under_attack():
    x = silence(1.8)
    for i, at in enumerate((0.0, 0.45, 0.9)):
        place(x, metal(420, 0.9, seed=3, tau=0.35) * 0.9, at)
    place(x, horn([(58, 2), (58, 2)], 0.4, 0.35) * 0.5, 0.1)
    return x


def notification():
    x = silence(1.0)
    place(x, metal(1320, 0.8, seed=4, tau=0.3) * 0.5, 0)
    place(x, metal(1760, 0.8, seed=5, tau=0.3) * 0.5, 0.14)
    return x


def unit_trained():
    x = silence(1.0)
    for at in (0.0, 0.18):
        place(x, metal(1100, 0.3, seed=6, tau=0.06) * 0.7, at)
    place(x, blip([midi(72), midi(76), midi(79)], 0.08, 0.4), 0.4)
    return x


def reward():
    x = silence(1.1)
    r = np.random.default_rng(11)
    for i, at in enumerate(np.linspace(0, 0.6, 9)):
        f = midi(84 + [0, 4, 7, 12, 7, 12, 16, 19, 24][i])
        place(x, sine(f, 0.3) * exp_decay(int(0.3 * SR), 0.08) * 0.5, at)
        place(x, metal(r.uniform(2500, 4000), 0.2, seed=i, tau=0.04) * 0.2, at + 0.02)
    return x


def click():
    x = silence(0.12)
    place(x, highpass(noise(0.01), 1500) * exp_decay(int(0.01 * SR), 0.002), 0)
    place(x, sine(1400, 0.08) * exp_decay(int(0.08 * SR), 0.015), 0.0)
    return x


def tick():
    x = silence(0.08)
    place(x, sine(2200, 0.05) * exp_decay(int(0.05 * SR), 0.008), 0)
    return x


EFFECTS = {
    "MOV_TYPE/FOOT.wav": foot,
    "MOV_TYPE/TANK.wav": tank,
    "ATK_TYPE/SWORD1.wav": lambda: sword(1, 820),
    "ATK_TYPE/SWORD2.wav": lambda: sword(2, 960),
    "ATK_TYPE/SWORD3.wav": lambda: sword(3, 700),
    "ATK_TYPE/SPELL1.wav": spell,
    "ATK_TYPE/ARROW1.wav": arrow,
    "ATK_TYPE/OGRE1.wav": ogre,
    "ATK_TYPE/CANNON1.wav": cannon,
    "DMG_TYPE/Explosion.wav": explosion,
    "UI/ShowTarget.wav": lambda: blip([880, 1320], 0.05, 0.12, soft_square, 0.05),
    "UI/PowerUp.wav": lambda: blip([midi(m) for m in (67, 71, 74, 79)], 0.06, 0.2, soft_square, 0.07),
    "UI/PowerDown.wav": lambda: blip([midi(m) for m in (74, 70, 67, 62)], 0.07, 0.2, soft_square, 0.07),
    "UI/NoBonus.wav": lambda: blip([midi(69), midi(69)], 0.12, 0.12, sine, 0.05),
    "UI/MenuSelect.wav": click,
    "UI/MenuOverOption.wav": tick,
    "UI/CanAttack.wav": lambda: horn([(62, 1), (67, 1), (71, 2.2)], 0.14, 0.28),
    "UI/BattleWon.wav": battle_won,
    "UI/BattleLost.wav": battle_lost,
    "UI/StrategicCombat.wav": strategic_combat,
    "UI/Marching.wav": marching,
    "UI/UnderAttack.wav": under_attack,
    "UI/Notification.wav": notification,
    "UI/UnitTrained.wav": unit_trained,
    "UI/RewardAvailable.wav": reward,
}

# quiet interface ticks sit a little under the action sounds
LEVEL = {"UI/MenuOverOption.wav": -22.0, "UI/MenuSelect.wav": -20.0}


# ---------------------------------------------------------------- music

def pad(ms, dur, vol=0.18):
    n = int(dur * SR)
    x = np.zeros(n)
    for m in ms:
        f = midi(m)
        x += (saw(f, dur) + saw(f * 1.004, dur)) * 0.5
    return lowpass_fast(x, 1400) * env(n, 0.4, 0.3, 0.8, 0.6, max(0, dur - 1.3)) * vol


def song(bpm, bars, prog, melody_fn, drums, seed, lead_tau=0.35):
    beat = 60 / bpm
    bar = beat * 4
    dur = bar * bars
    L = silence(dur + 2)
    R = silence(dur + 2)
    r = np.random.default_rng(seed)
    for b in range(bars):
        root, quality = prog[b % len(prog)]
        ms = [root, root + (3 if quality == "m" else 4), root + 7]
        p = pad([m + 12 for m in ms], bar + 0.6)
        place(L, p * 1.0, b * bar)
        place(R, p * 0.9, b * bar)
        for k in range(4):
            bass = pluck(midi(root - 12 + (7 if k == 2 else 0)), beat * 0.9, 0.25) * 0.35
            place(L, bass, b * bar + k * beat)
            place(R, bass, b * bar + k * beat)
        for (at, m, l) in melody_fn(b, ms, r):
            note = pluck(midi(m), l * beat + 0.3, lead_tau) * 0.22
            place(L, note * 0.8, b * bar + at * beat)
            place(R, note * 1.0, b * bar + at * beat)
        if drums:
            for k in range(8):
                at = b * bar + k * beat / 2
                if k % 4 == 0:
                    kick = sine(np.linspace(110, 45, int(0.25 * SR)), 0.25) * exp_decay(int(0.25 * SR), 0.09) * 0.7
                    place(L, kick, at)
                    place(R, kick, at)
                if k % 4 == 2:
                    sn = bandpass(noise(0.2), 900, 6000) * exp_decay(int(0.2 * SR), 0.05) * 0.35
                    place(L, sn, at)
                    place(R, sn, at)
                hat = highpass(noise(0.05), 6000) * exp_decay(int(0.05 * SR), 0.01) * 0.12
                place(L if k % 2 else R, hat, at)
            if b % 4 == 3:
                for k in range(4):
                    tom = sine(np.linspace(160 - 20 * k, 90, int(0.2 * SR)), 0.2) * exp_decay(int(0.2 * SR), 0.06) * 0.4
                    place(L, tom, b * bar + 3 * beat + k * beat / 4)
                    place(R, tom, b * bar + 3 * beat + k * beat / 4)
    st = np.stack([L, R], axis=1)
    # simple room: two delayed, darker copies
    for delay, g in ((0.031, 0.25), (0.047, 0.2)):
        d = int(delay * SR)
        st[d:, 0] += lowpass_fast(st[:-d, 1], 3000) * g
        st[d:, 1] += lowpass_fast(st[:-d, 0], 3000) * g
    st = st[:int((dur + 1.0) * SR)]
    fade = int(1.0 * SR)
    st[-fade:] *= np.linspace(1, 0, fade)[:, None]
    st /= np.max(np.abs(st)) + 1e-9
    return st * 0.85


def calm_melody(b, ms, r):
    scale = [0, 2, 3, 5, 7, 8, 10]
    root = ms[0] + 12
    out = []
    at = 0.0
    while at < 4:
        l = r.choice([1.0, 1.0, 2.0, 0.5])
        deg = r.integers(0, 7)
        m = root + scale[deg] + (12 if r.random() < 0.2 else 0)
        if r.random() < 0.85:
            out.append((at, m, l))
        at += l
    return out


def battle_melody(b, ms, r):
    root = ms[0] + 12
    riffs = [[(0, 0, 0.5), (0.5, 0, 0.5), (1, 7, 1), (2, 5, 0.5), (2.5, 3, 0.5), (3, 5, 1)],
             [(0, 7, 0.5), (0.5, 5, 0.5), (1, 3, 1), (2, 2, 0.5), (2.5, 3, 0.5), (3, 0, 1)]]
    riff = riffs[b % 2]
    return [(at, root + s, l) for at, s, l in riff]


def write_mp3(path, st):
    with tempfile.TemporaryDirectory() as tmp:
        w = os.path.join(tmp, "m.wav")
        write_wav(w, st)
        subprocess.run(["lame", "--quiet", "-b", "112", "-q", "2", "--noreplaygain", w, path], check=True)


def main():
    for rel, fn in EFFECTS.items():
        x = normalise(fn(), rms_db=LEVEL.get(rel, -18.0))
        write_wav(out_path("sfx", *rel.split("/")), x)
    # campaign: D minor, slow; battle: A minor, driving
    strategic = song(84, 24, [(50, "m"), (46, ""), (48, ""), (45, "m")], calm_melody, False, 21, 0.5)
    write_mp3(out_path("music", "Strategic.mp3"), strategic)
    battle = song(132, 32, [(45, "m"), (41, ""), (43, ""), (40, "")], battle_melody, True, 33, 0.25)
    write_mp3(out_path("music", "Battle.mp3"), battle)


if __name__ == "__main__":
    main()
