#!/usr/bin/env python3
"""make_sounds.py FOLDER: writes recording.wav (the start sound) and test.wav (the speaker test, which loops)."""

import math
import struct
import sys
import wave
from pathlib import Path

RATE = 48000
ATTACK = 0.005
FADE_OUT = 0.05
C5, E5, G5, A5, C6, E6 = 523.25, 659.26, 783.99, 880.0, 1046.5, 1318.51


def bell(frequency, time):
    """A soft chime, `time` seconds after it was struck."""
    if time < 0:
        return 0
    phase = 2 * math.pi * frequency * time
    return 0.35 * min(1, time / ATTACK) * math.exp(-6 * time) * (math.sin(phase) + 0.2 * math.sin(2 * phase))


def write(path, seconds, notes):
    """`notes` are pairs of start time and frequency. The sound ends in silence, so that it loops without a click."""
    frames = bytearray()
    for index in range(int(seconds * RATE)):
        time = index / RATE
        level = sum(bell(frequency, time - start) for start, frequency in notes) * min(1, (seconds - time) / FADE_OUT)
        frames += struct.pack("<h", int(32767 * level)) * 2
    with wave.open(str(path), "wb") as sound:
        sound.setparams((2, 2, RATE, 0, "NONE", ""))
        sound.writeframes(frames)


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    folder.mkdir(parents=True, exist_ok=True)
    write(folder / "recording.wav", 0.7, [(0, A5), (0.12, E6)])
    write(folder / "test.wav", 2.0, [(0, C5), (0.3, E5), (0.6, G5), (0.9, C6), (1.2, G5), (1.5, E5)])
