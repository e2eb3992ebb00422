"""Tiny synthesiser for the game's effects and music (numpy only)."""
import wave

import numpy as np

SR = 44100
RNG = np.random.default_rng(1234)


def t_axis(dur):
    return np.arange(int(dur * SR)) / SR


def env(n, a=0.005, d=0.1, s=0.0, r=0.05, hold=0.0):
    """ADSR envelope of n samples (times in seconds)."""
    out = np.zeros(n)
    ia, id_, ih = int(a * SR), int(d * SR), int(hold * SR)
    i = 0
    seg = min(ia, n)
    out[:seg] = np.linspace(0, 1, seg, endpoint=False)
    i = seg
    seg = min(id_, n - i)
    out[i:i + seg] = np.linspace(1, s, seg, endpoint=False) if seg else []
    i += seg
    seg = min(ih, n - i)
    out[i:i + seg] = s
    i += seg
    seg = min(int(r * SR), n - i)
    if seg > 0:
        out[i:i + seg] = np.linspace(s, 0, seg)
    return out


def exp_decay(n, tau):
    return np.exp(-np.arange(n) / (tau * SR))


def sine(f, dur, phase=0.0):
    t = t_axis(dur)
    if np.isscalar(f):
        return np.sin(2 * np.pi * f * t + phase)
    ph = 2 * np.pi * np.cumsum(f) / SR
    return np.sin(ph + phase)


def saw(f, dur):
    t = t_axis(dur)
    if np.isscalar(f):
        ph = (f * t) % 1.0
    else:
        ph = np.cumsum(f) / SR % 1.0
    return 2 * ph - 1


def square(f, dur, duty=0.5):
    t = t_axis(dur)
    ph = (f * t) % 1.0 if np.isscalar(f) else np.cumsum(f) / SR % 1.0
    return np.where(ph < duty, 1.0, -1.0)


def noise(dur):
    return RNG.uniform(-1, 1, int(dur * SR))


def lowpass(x, cutoff):
    """One-pole low-pass; cutoff may be a scalar or an array per sample."""
    cutoff = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    a = 1 - np.exp(-2 * np.pi * cutoff / SR)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def lowpass_fast(x, cutoff):
    """Fixed-cutoff low-pass through the FFT (no per-sample loop)."""
    n = len(x)
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1 / SR)
    X *= 1 / np.sqrt(1 + (f / cutoff) ** 4)
    return np.fft.irfft(X, n)


def bandpass(x, lo, hi):
    n = len(x)
    X = np.fft.rfft(x)
    f = np.fft.rfftfreq(n, 1 / SR)
    X *= 1 / np.sqrt(1 + (f / hi) ** 4) * (1 - 1 / np.sqrt(1 + (f / lo) ** 4))
    return np.fft.irfft(X, n)


def highpass(x, cutoff):
    return x - lowpass_fast(x, cutoff)


def place(dst, src, at):
    i = int(at * SR)
    j = min(len(dst), i + len(src))
    if j > i:
        dst[i:j] += src[:j - i]
    return dst


def silence(dur):
    return np.zeros(int(dur * SR))


def metal(f0, dur, seed=0, tau=0.25):
    """Inharmonic bell/clang partials."""
    r = np.random.default_rng(seed)
    out = np.zeros(int(dur * SR))
    for k, ratio in enumerate((1.0, 2.76, 5.40, 8.93, 13.3)):
        f = f0 * ratio * (1 + r.uniform(-0.01, 0.01))
        out += sine(f, dur, r.uniform(0, 6)) * exp_decay(len(out), tau / (1 + k * 0.6)) / (1 + k * 0.5)
    return out


def pluck(f, dur, tau=0.3):
    n = int(dur * SR)
    x = saw(f, dur) * 0.6 + square(f, dur) * 0.2
    return lowpass_fast(x, min(6000, f * 6)) * exp_decay(n, tau)


def normalise(x, rms_db=-18.0, peak_db=-1.0):
    """Same loudness for every sound: scale to a target RMS, then soft-limit the peaks."""
    x = x - np.mean(x)
    rms = np.sqrt(np.mean(x ** 2)) + 1e-9
    x = x * (10 ** (rms_db / 20) / rms)
    peak = 10 ** (peak_db / 20)
    x = np.tanh(x / peak) * peak
    # short fades avoid clicks at both ends
    f = min(len(x) // 4, int(0.004 * SR))
    if f:
        x[:f] *= np.linspace(0, 1, f)
        x[-f:] *= np.linspace(1, 0, f)
    return x


def write_wav(path, x, sr=SR):
    x = np.clip(x, -1, 1)
    data = (x * 32767).astype("<i2")
    if data.ndim == 2:
        ch = data.shape[1]
    else:
        ch = 1
    with wave.open(path, "wb") as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(data.tobytes())


def midi(n):
    return 440.0 * 2 ** ((n - 69) / 12)
