"""The four music tracks: a tiny sequencer and each track's chords, melody and groove.

A track is a whole number of bars rendered into a looping buffer, so it repeats without a
seam: notes still ringing at the end carry on at the start.
"""

from dataclasses import dataclass

import synth
from synth import Buffer, bell, lowpass, midi_hz, pluck, tone

STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


def note(name):
    """"F#5" or "Bb3" as a MIDI note number."""
    letter, rest = name[0], name[1:]
    shift = rest.count("#") - rest.count("b")
    return 12 * (int(rest.strip("#b")) + 1) + STEPS[letter] + shift


def chord(name, octave=3):
    """The chord's notes from its root in the given octave: "Bm", "G", "A7"."""
    root = name[0] + ("#" if name[1:2] == "#" else "b" if name[1:2] == "b" else "")
    quality = name[len(root):]
    base = note(f"{root}{octave}")
    return [base + step for step in QUALITIES[quality]]


def melody(text):
    """"D5:1 F#5:.5 r:.5" as (start beat, beats, MIDI note or None for a rest)."""
    out, beat = [], 0.0
    for token in text.split():
        name, length = token.split(":")
        length = float(length)
        out.append((beat, length, None if name == "r" else note(name)))
        beat += length
    return out


@dataclass
class Track:
    bpm: float
    beats_per_bar: int
    chords: list            # one chord per bar
    tune: str               # the melody, as melody() reads it
    voice: str              # "bell", "pluck" or "square"
    backing: str            # "arpeggio", "waltz" or "stabs"
    drums: dict = None      # "kick" / "snare" / "hat" / "clap": one step pattern per bar, "x" plays
    pad: bool = True
    seed: int = 1

    @property
    def beat(self):
        return 60.0 / self.bpm

    def render(self):
        bars = len(self.chords)
        buffer = Buffer(bars * self.beats_per_bar * self.beat, loop=True)
        notes = melody(self.tune)
        total = sum(length for _, length, _ in notes)
        if abs(total - bars * self.beats_per_bar) > 1e-6:
            raise ValueError(f"the melody lasts {total} beats but {bars} bars of {self.beats_per_bar} "
                             f"need {bars * self.beats_per_bar}; fix the tune")
        for start, length, pitch in notes:
            if pitch is not None:
                buffer.add(self._lead(pitch, length, start), start * self.beat, 0.42)
        for bar, name in enumerate(self.chords):
            self._bar(buffer, bar, chord(name))
        return buffer

    def _lead(self, pitch, length, start):
        seconds = length * self.beat
        if self.voice == "bell":
            return bell(midi_hz(pitch), seconds + 0.6, decay=3.5)
        if self.voice == "pluck":
            return pluck(midi_hz(pitch), seconds + 0.4, seed=self.seed + round(start * 4), brightness=0.6)
        return lowpass(tone(midi_hz(pitch), seconds * 0.92, "square", attack=0.01, release=0.04, vibrato=0.004), 2600)

    def _bar(self, buffer, bar, notes):
        start = bar * self.beats_per_bar * self.beat
        bar_seconds = self.beats_per_bar * self.beat
        buffer.add(tone(midi_hz(notes[0] - 12), self.beat * 0.9, "triangle", decay=2.5, release=0.08), start, 0.55)
        if self.beats_per_bar == 4:
            buffer.add(tone(midi_hz(notes[0] - 12 + 7), self.beat * 0.9, "triangle", decay=2.5, release=0.08),
                       start + 2 * self.beat, 0.45)
        if self.pad:
            for n in notes[:3]:
                pad = lowpass(tone(midi_hz(n + 12), bar_seconds, "saw", attack=0.35, release=0.4), 900)
                buffer.add(pad, start, 0.07)
        if self.backing == "arpeggio":
            order = notes[:3] + [notes[0] + 12]
            for step in range(self.beats_per_bar * 2):
                n = order[[0, 1, 2, 3, 2, 1, 0, 1][step % 8]] + 12
                buffer.add(pluck(midi_hz(n), self.beat, seed=self.seed * 100 + bar * 8 + step, brightness=0.35),
                           start + step * self.beat / 2, 0.22)
        elif self.backing == "waltz":
            for b in (1, 2):
                for n in notes[:3]:
                    buffer.add(bell(midi_hz(n + 12), self.beat * 0.8, decay=7), start + b * self.beat, 0.1)
        elif self.backing == "stabs":
            for b in range(self.beats_per_bar):
                for n in notes[:3]:
                    stab = lowpass(tone(midi_hz(n + 12), self.beat * 0.22, "square", attack=0.003, release=0.03), 1800)
                    buffer.add(stab, start + (b + 0.5) * self.beat, 0.09)
        for part, pattern in (self.drums or {}).items():
            step = bar_seconds / len(pattern)
            sound = {"kick": synth.kick, "snare": synth.snare, "hat": synth.hat, "clap": synth.clap}[part]()
            gain = {"kick": 0.8, "snare": 0.35, "hat": 0.18, "clap": 0.35}[part]
            for i, mark in enumerate(pattern):
                if mark == "x":
                    buffer.add(sound, start + i * step, gain)


# The game screen: a calm walk, wondering what today's food will be.
WANDERING = Track(
    bpm=92, beats_per_bar=4, voice="bell", backing="arpeggio", seed=3,
    chords=["D", "Bm", "G", "A", "D", "Bm", "Em", "A"],
    tune=("F#5:1.5 E5:.5 D5:1 A4:1  B4:1.5 D5:.5 F#5:2  G5:1 F#5:1 E5:1 D5:1  E5:3 r:1 "
          "F#5:1.5 A5:.5 B5:1 A5:1  F#5:1.5 E5:.5 D5:2  E5:1 G5:1 F#5:1 E5:1  D5:3 r:1"))

# The home screen: an eager march out into the wilds.
SETTING_OUT = Track(
    bpm=132, beats_per_bar=4, voice="square", backing="stabs", pad=False, seed=5,
    chords=["Am", "F", "G", "E", "Am", "F", "G", "E", "F", "G", "Am", "E"],
    tune=("A4:.5 C5:.5 E5:1 D5:.5 C5:.5 A4:1  F4:.5 A4:.5 C5:1 D5:1 C5:1  B4:.5 D5:.5 G5:1 F5:.5 E5:.5 D5:1  "
          "E5:2 G#4:1 B4:1  A4:.5 C5:.5 E5:1 A5:1 G5:.5 E5:.5  F5:1 E5:.5 D5:.5 C5:1 A4:1  "
          "B4:.5 C5:.5 D5:1 G5:1 F5:.5 D5:.5  E5:3 r:1  C5:1 F5:1 A5:1 F5:1  D5:1 G5:1 B5:1 G5:1  "
          "A5:1.5 G5:.5 E5:1 C5:1  B4:2 G#4:1 E4:1"),
    drums={"kick": "x...x...x...x...", "snare": "....x.......x...", "hat": "x.x.x.x.x.x.x.x."})

# The record screen: a little dance over the book of runs.
DANCE = Track(
    bpm=116, beats_per_bar=4, voice="pluck", backing="stabs", seed=7,
    chords=["F", "Dm", "Bb", "C7", "F", "Dm", "Bb", "C7"],
    tune=("C5:.5 F5:.5 A5:.5 F5:.5 C5:1 r:1  D5:.5 F5:.5 A5:.5 D6:.5 C6:1 A5:1  "
          "Bb5:.5 A5:.5 G5:.5 F5:.5 D5:1 F5:1  G5:.5 A5:.5 Bb5:.5 G5:.5 E5:2  "
          "C5:.5 F5:.5 A5:.5 C6:.5 A5:1 F5:1  D5:.5 F5:.5 A5:1 G5:.5 F5:.5 D5:1  "
          "Bb4:.5 D5:.5 F5:.5 Bb5:.5 A5:1 G5:1  E5:1 G5:1 F5:2"),
    drums={"kick": "x.......x.......", "clap": "....x.......x...", "hat": "..x...x...x...x."})

# Preloaded main theme: a gentle music-box waltz.
THEME = Track(
    bpm=96, beats_per_bar=3, voice="bell", backing="waltz", seed=9,
    chords=["G", "Em", "C", "D", "G", "Em", "Am", "D", "C", "D", "G", "G"],
    tune=("B4:1 D5:1 G5:1  G5:2 E5:1  E5:1 G5:1 C6:1  A5:3  B5:1 A5:1 G5:1  E5:2 G5:1  "
          "A5:1 G5:1 E5:1  F#5:3  E5:1 G5:1 C6:1  A5:1 F#5:1 D5:1  G5:3  r:3"))

TRACKS = {
    "sounds/bgm.mp3": THEME,
    "sounds/034-manner.mp3": WANDERING,
    "sounds/080-t_battle.mp3": SETTING_OUT,
    "sounds/088-odorou.mp3": DANCE,
}
