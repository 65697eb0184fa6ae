"""The game's sound effects, each short and unlike the others, by file name."""

import synth
from synth import Buffer, bell, midi_hz, noise, tone, lowpass


def _render(seconds, parts):
    """parts: (start second, samples, gain)."""
    buffer = Buffer(seconds)
    for at, sound, gain in parts:
        buffer.add(sound, at, gain)
    return buffer


def button_pop():
    """Every ordinary button: a soft, quick pop."""
    return _render(0.12, [(0, tone(960, 0.08, glide_to=560, decay=30, attack=0.001), 1.0),
                          (0, noise(0.01, 7, decay=400), 0.15)])


def start_bling():
    """Start a run, eat: two bright rising notes."""
    return _render(0.45, [(0, bell(midi_hz(88), 0.3, decay=9), 0.8), (0.07, bell(midi_hz(93), 0.38, decay=8), 1.0)])


def survived_jingle():
    """Survived a meal: a happy major arpeggio with a sparkle on top."""
    notes = (72, 76, 79, 84)
    parts = [(i * 0.09, bell(midi_hz(n), 0.6, decay=6), 0.8) for i, n in enumerate(notes)]
    parts.append((0.36, bell(midi_hz(96), 0.5, decay=7), 0.35))
    parts += [(i * 0.09, tone(midi_hz(n - 12), 0.12, "triangle", decay=12), 0.3) for i, n in enumerate(notes)]
    return _render(1.0, parts)


def went_hungry():
    """Survived without eating, or found nothing: a wobbly sigh sliding down."""
    wah = lowpass(tone(midi_hz(67), 0.7, "square", attack=0.02, release=0.2, vibrato=0.02,
                       glide_to=midi_hz(61)), 1400)
    return _render(0.8, [(0, wah, 1.0)])


def cancel_bop():
    """Don't eat, cancel: two soft notes stepping down."""
    return _render(0.3, [(0, tone(midi_hz(69), 0.1, "triangle", decay=18), 1.0),
                         (0.1, tone(midi_hz(64), 0.16, "triangle", decay=14), 1.0)])


def taru_shimmer():
    """Taru power: a quick magical run upward with a glittering tail."""
    run = (72, 74, 76, 79, 81, 84, 86, 88, 91, 93)
    parts = [(i * 0.055, bell(midi_hz(n), 0.5, decay=7), 0.55) for i, n in enumerate(run)]
    glitter = [v - l for v, l in zip(noise(0.9, 11, decay=4), lowpass(noise(0.9, 11, decay=4), 5000))]
    parts.append((0.1, glitter, 0.18))
    return _render(1.1, parts)


def death_fall():
    """Death: a thud and a falling minor line, the last note drooping."""
    parts = [(0, synth.kick(), 1.0), (0, lowpass(noise(0.4, 5, decay=10), 500), 0.6)]
    for i, (note, length) in enumerate(((67, 0.3), (66, 0.3), (65, 0.3))):
        parts.append((0.15 + i * 0.32, lowpass(tone(midi_hz(note), length, "saw", attack=0.02, release=0.08,
                                                    vibrato=0.006), 1200), 0.55))
    parts.append((1.11, lowpass(tone(midi_hz(64), 0.8, "saw", attack=0.02, release=0.4, vibrato=0.02,
                                     glide_to=midi_hz(58)), 1000), 0.6))
    return _render(2.0, parts)


def coin():
    """Taru power spent in the collection: a two-step coin."""
    return _render(0.55, [(0, tone(midi_hz(83), 0.07, "square", attack=0.001, release=0.01), 0.5),
                          (0.07, tone(midi_hz(88), 0.4, "square", attack=0.001, release=0.2, decay=5), 0.5),
                          (0.07, bell(midi_hz(100), 0.4, decay=9), 0.25)])


EFFECTS = {
    "sounds/S391-022.mp3": button_pop,
    "sounds/S321-1014.mp3": start_bling,
    "sounds/S321-0125.mp3": survived_jingle,
    "sounds/S081-0709.mp3": went_hungry,
    "sounds/S321-0602.mp3": cancel_bop,
    "sounds/S171-68.mp3": taru_shimmer,
    "sounds/S331-022.mp3": death_fall,
    "sounds/NSE-S441-048.mp3": coin,
}
