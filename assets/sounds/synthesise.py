"""Writes one of the app's sounds as 16-bit mono PCM: synthesise.py ritual|awesome FILE."""

import math
import struct
import sys
import wave

RATE = 44100
ATTACK = 0.004  # seconds; a note that starts at once would click
RELEASE = 0.06  # seconds over which the end fades to silence

# A timbre is its partials: (multiple of the pitch, strength, seconds to fall to 1/e).
PLUCK = [(1, 1.0, 0.055), (2, 0.25, 0.03), (4, 0.1, 0.012)]
CHIME = [(1, 1.0, 0.2), (2, 0.22, 0.12), (3, 0.07, 0.07)]

# A sound is (seconds, peak level, timbre, notes); a note is (start in seconds, pitch in hertz).
SOUNDS = {
    "ritual": (0.2, 0.45, PLUCK, [(0, 783.99)]),
    "awesome": (0.9, 0.55, CHIME, [(0, 783.99), (0.09, 987.77), (0.18, 1174.66), (0.29, 1567.98)]),
}


def ramp(fraction):
    """Rises smoothly from 0 to 1 as the fraction does, and is level outside that range."""
    return 0.5 - 0.5 * math.cos(math.pi * min(max(fraction, 0), 1))


def note(timbre, pitch, age):
    if age < 0:
        return 0
    return ramp(age / ATTACK) * sum(
        strength * math.exp(-age / decay) * math.sin(math.tau * pitch * multiple * age)
        for multiple, strength, decay in timbre
    )


def render(seconds, peak, timbre, notes):
    times = (index / RATE for index in range(round(seconds * RATE)))
    signal = [
        ramp((seconds - time) / RELEASE) * sum(note(timbre, pitch, time - start) for start, pitch in notes)
        for time in times
    ]
    gain = peak * 32767 / max(map(abs, signal))
    return struct.pack(f"<{len(signal)}h", *(round(gain * value) for value in signal))


def main(name, path):
    frames = render(*SOUNDS[name])
    with wave.open(path, "wb") as output:
        output.setnchannels(1)
        output.setsampwidth(2)
        output.setframerate(RATE)
        output.writeframes(frames)


if __name__ == "__main__":
    main(*sys.argv[1:])
