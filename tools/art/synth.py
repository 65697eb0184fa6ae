"""A small synthesizer in pure Python: voices, drums, a mixing buffer and WAV output.

Everything is mono floats at RATE samples a second; randomness comes from seeded
generators, so the same call gives the same samples.
"""

import math
import random
import struct
import wave

RATE = 32000
TAU = 2 * math.pi


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


class Buffer:
    """Samples being mixed. A looping buffer wraps what runs past its end to its start, so
    the last bar's ringing notes carry into the first and the loop has no seam."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * round(seconds * RATE)
        self.loop = loop

    def add(self, sound, at_seconds, gain=1.0):
        n = len(self.samples)
        start = round(at_seconds * RATE)
        for i, value in enumerate(sound):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.samples[j] += value * gain

    def write_wav(self, path, loudness_db, ceiling=0.89):
        """16-bit mono WAV, scaled to the given RMS level unless that would push the
        peak above the ceiling."""
        top = max(1e-9, max(abs(v) for v in self.samples))
        rms = max(1e-9, math.sqrt(sum(v * v for v in self.samples) / len(self.samples)))
        scale = min(ceiling / top, 10 ** (loudness_db / 20) / rms) * 32767
        frames = b"".join(struct.pack("<h", round(v * scale)) for v in self.samples)
        with wave.open(str(path), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(RATE)
            out.writeframes(frames)


def _envelope(i, n, attack, release):
    a = round(attack * RATE)
    r = round(release * RATE)
    if i < a:
        return i / a
    if i > n - r:
        return max(0.0, (n - i) / r)
    return 1.0


def tone(freq, seconds, wave_shape="sine", attack=0.005, release=0.05, decay=0.0, vibrato=0.0, glide_to=None):
    """One note; decay is the rate (per second) of an exponential fade after the attack,
    glide_to a frequency the pitch slides to over the note."""
    n = max(1, round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.5 * t)
        phase = (phase + f / RATE) % 1.0
        if wave_shape == "sine":
            v = math.sin(TAU * phase)
        elif wave_shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif wave_shape == "square":
            v = 0.6 if phase < 0.5 else -0.6
        else:  # saw
            v = 2 * phase - 1
        out.append(v * _envelope(i, n, attack, release) * math.exp(-decay * t))
    return out


def bell(freq, seconds, decay=5.0):
    """A struck bar: a fundamental and two inharmonic partials that fade faster."""
    n = round(seconds * RATE)
    partials = ((1.0, 1.0, 1.0), (2.76, 0.35, 2.2), (5.4, 0.12, 4.0))
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(level * math.sin(TAU * freq * ratio * t) * math.exp(-decay * fade * t)
                for ratio, level, fade in partials)
        out.append(v * min(1.0, i / 40) * _envelope(i, n, 0, 0.02))
    return out


def pluck(freq, seconds, seed, brightness=0.5):
    """A plucked string (Karplus-Strong): a burst of noise circulating in a tuned delay.

    The loop's whole samples come from the delay line, its fraction from an allpass
    filter; without it high notes would be up to a quarter tone off."""
    rng = random.Random(seed)
    keep = 0.5 + brightness * 0.496
    # The damping filter mixes in the next-newer sample, which shortens the loop by 1 - keep.
    loop = RATE / freq + (1 - keep)
    whole = int(loop)
    fraction = loop - whole
    if fraction < 0.1:  # keeps the allpass coefficient away from 1
        whole, fraction = whole - 1, fraction + 1
    coefficient = (1 - fraction) / (1 + fraction)
    line = [rng.uniform(-1, 1) for _ in range(whole)]
    n = round(seconds * RATE)
    out = []
    last_in = last_out = 0.0
    for i in range(n):
        j = i % whole
        v = line[j]
        damped = keep * v + (1 - keep) * line[(j + 1) % whole]
        tuned = coefficient * damped + last_in - coefficient * last_out
        last_in, last_out = damped, tuned
        line[j] = tuned
        out.append(v * _envelope(i, n, 0, 0.03))
    return out


def lowpass(samples, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    out, y = [], 0.0
    for v in samples:
        y += a * (v - y)
        out.append(y)
    return out


def noise(seconds, seed, decay=30.0):
    rng = random.Random(seed)
    n = round(seconds * RATE)
    return [rng.uniform(-1, 1) * math.exp(-decay * i / RATE) for i in range(n)]


def kick():
    return tone(110, 0.22, glide_to=38, decay=14, attack=0.001, release=0.02)


def snare(seed=1):
    body = tone(190, 0.12, "triangle", decay=30, attack=0.001)
    hiss = lowpass(noise(0.16, seed, decay=22), 6000)
    return [b * 0.5 + h * 0.7 for b, h in zip(body + [0.0] * len(hiss), hiss)]


def hat(seed=2):
    hiss = noise(0.05, seed, decay=90)
    low = lowpass(hiss, 3000)
    return [h - l for h, l in zip(hiss, low)]


def clap(seed=3):
    hiss = lowpass(noise(0.14, seed, decay=26), 4000)
    return [v * (1.0 if i > 300 or (i // 100) % 2 == 0 else 0.2) for i, v in enumerate(hiss)]
