#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/sounds/ (16-bit mono WAV, 22050 Hz).

Everything is made from sines, noise and filters with a fixed seed, so running it again
writes the same files. Python 3 standard library only.

The balance between the clips lives in their levels here: once the sound manager has the
player's settings, every effect plays at the effects volume and every tune at the music
volume, so a whistle, the kick-off roar, the crowd and a kick that coincide must still
add up to less than full scale.

    python3 tools/make_sounds.py [output-folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2.0 * math.pi


# ----------------------------------------------------------------------------- basics

def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def noise(rng, count):
    g = rng.gauss
    return [g(0.0, 1.0) for _ in range(count)]


def biquad(samples, kind, freq, q=0.707):
    """RBJ cookbook filter: 'lowpass', 'highpass' or 'bandpass' (constant peak gain)."""
    w = TAU * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lowpass":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "highpass":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    else:
        b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(samples)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(samples):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, x, y1, y
        out[i] = y
    return out


def mix_into(target, source, start=0, gain=1.0, wrap=False):
    n = len(target)
    for i, v in enumerate(source):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        target[j] += gain * v


def normalise(samples, peak):
    top = max(abs(v) for v in samples) or 1.0
    k = peak / top
    return [v * k for v in samples]


def fade(samples, fade_in, fade_out):
    n = len(samples)
    a, b = int(fade_in * RATE), int(fade_out * RATE)
    for i in range(min(a, n)):
        samples[i] *= i / a
    for i in range(min(b, n)):
        samples[n - 1 - i] *= i / b
    return samples


def make_seamless(samples, seconds, overlap):
    """Folds the last `overlap` seconds over the start so the loop has no seam."""
    n, m = int(seconds * RATE), int(overlap * RATE)
    body = samples[:n]
    tail = samples[n:n + m]
    for i, v in enumerate(tail):
        t = i / m
        # Equal-power crossfade: the tail fades out while the original start fades in.
        body[i] = body[i] * math.sin(t * math.pi / 2) + v * math.cos(t * math.pi / 2)
    return body


def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        frames = bytearray()
        for v in samples:
            frames += struct.pack("<h", int(max(-1.0, min(1.0, v)) * 32767))
        w.writeframes(bytes(frames))


# ----------------------------------------------------------------------------- crowd

def crowd_bed(rng, seconds, brightness=1.0):
    """Many voices at a distance: band-limited noise plus groups of talkers whose syllables
    come and go at speech rate."""
    n = int(seconds * RATE)
    bed = biquad(noise(rng, n), "bandpass", 700.0 * brightness, 0.5)
    bed = biquad(bed, "lowpass", 3500.0 * brightness)
    out = [0.6 * v for v in bed]
    for _ in range(10):
        centre = rng.uniform(350.0, 2200.0) * brightness
        talkers = biquad(noise(rng, n), "bandpass", centre, 2.5)
        rate, phase = rng.uniform(2.5, 5.5), rng.uniform(0, TAU)
        drift, drift_phase = rng.uniform(0.1, 0.4), rng.uniform(0, TAU)
        for i in range(n):
            t = i / RATE
            syllable = 0.5 + 0.5 * math.sin(TAU * rate * t + phase + 2.0 * math.sin(TAU * drift * t + drift_phase))
            out[i] += 0.9 * talkers[i] * syllable * syllable
    return out


def voices_ah(rng, seconds, count, low, high, rise=0.0):
    """A crowd shouting "ah": buzzy voices at scattered pitches, through vowel formants."""
    n = int(seconds * RATE)
    buzz = [0.0] * n
    for _ in range(count):
        f0 = rng.uniform(low, high)
        vib_rate, vib_depth = rng.uniform(4.0, 7.0), rng.uniform(0.01, 0.03)
        start = rng.uniform(0.0, 0.25)
        phase = rng.random()
        amp = rng.uniform(0.5, 1.0)
        for i in range(int(start * RATE), n):
            t = i / RATE
            f = f0 * (1.0 + rise * min(1.0, t / 0.6)) * (1.0 + vib_depth * math.sin(TAU * vib_rate * t))
            phase += f / RATE
            phase -= math.floor(phase)
            buzz[i] += amp * (2.0 * phase - 1.0)
    a = biquad(buzz, "bandpass", 750.0, 3.0)
    o = biquad(buzz, "bandpass", 1150.0, 3.0)
    return [x + 0.7 * y for x, y in zip(a, o)]


def swell(seconds, periods, depths, phases, floor):
    """A slow loudness curve; periods that divide the clip keep a loop seamless."""
    n = int(seconds * RATE)
    curve = [0.0] * n
    for i in range(n):
        t = i / RATE
        v = floor
        for p, d, ph in zip(periods, depths, phases):
            v += d * (0.5 + 0.5 * math.sin(TAU * t / p + ph))
        curve[i] = v
    return curve


def ambience(rng):
    loop, overlap = 12.0, 1.0
    total = loop + overlap
    bed = crowd_bed(rng, total)
    # Swells that come back to where they started after 12 s (periods 12, 6 and 4 s).
    level = swell(total, [12.0, 6.0, 4.0], [0.35, 0.2, 0.1], [0.0, 1.3, 2.1], 0.45)
    out = [b * l for b, l in zip(bed, level)]
    # A few supporters' shouts rising out of the crowd.
    for at in (2.3, 7.6, 10.4):
        shout = voices_ah(rng, 1.2, 6, 160.0, 320.0)
        fade(shout, 0.15, 0.6)
        mix_into(out, shout, int(at * RATE), 0.12)
    return normalise(make_seamless(out, loop, overlap), 0.5)


def goal_cheer(rng):
    seconds = 5.0
    n = int(seconds * RATE)
    bed = crowd_bed(rng, seconds, brightness=1.4)
    ah = voices_ah(rng, seconds, 40, 200.0, 520.0, rise=0.12)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        # The crowd erupts within a quarter of a second and dies away over the rest.
        env = min(1.0, t / 0.25) ** 2 * (1.0 if t < 1.6 else math.exp(-(t - 1.6) / 1.3))
        out[i] = env * (0.8 * bed[i] + 0.35 * ah[i])
    return normalise(fade(out, 0.0, 0.3), 0.8)


def kickoff_roar(rng):
    seconds = 4.0
    n = int(seconds * RATE)
    bed = crowd_bed(rng, seconds, brightness=1.2)
    ah = voices_ah(rng, seconds, 25, 180.0, 420.0)
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        env = math.sin(math.pi * min(1.0, t / seconds)) ** 0.7
        out[i] = env * (0.9 * bed[i] + 0.25 * ah[i])
    return normalise(fade(out, 0.05, 0.4), 0.5)


# ----------------------------------------------------------------------------- effects

def whistle(rng):
    """A referee's pea whistle: a bright tone with the pea's fast warble and some breath."""
    seconds = 1.1
    n = int(seconds * RATE)
    breath = biquad(noise(rng, n), "bandpass", 2900.0, 4.0)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        trill = math.sin(TAU * 31.0 * t)
        f = 2850.0 + 140.0 * trill
        phase += TAU * f / RATE
        am = 0.72 + 0.28 * trill
        env = min(1.0, t / 0.015) * min(1.0, (seconds - t) / 0.06)
        out[i] = env * (am * (math.sin(phase) + 0.12 * math.sin(2 * phase)) + 0.25 * breath[i])
    return normalise(out, 0.6)


def kick(rng):
    seconds = 0.3
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = 50.0 + 110.0 * math.exp(-t / 0.03)
        phase += TAU * f / RATE
        out[i] = math.sin(phase) * math.exp(-t / 0.07)
    # The leather slap on top of the thump.
    slap = biquad(noise(rng, int(0.012 * RATE)), "highpass", 1800.0)
    for i, v in enumerate(slap):
        out[i] += 0.7 * v * (1.0 - i / len(slap))
    return normalise(fade(out, 0.0, 0.03), 0.9)


def click(rng):
    seconds = 0.045
    n = int(seconds * RATE)
    tick = biquad(noise(rng, n), "highpass", 3000.0)
    out = []
    for i in range(n):
        t = i / RATE
        out.append(math.exp(-t / 0.006) * (math.sin(TAU * 3400.0 * t) + 0.4 * tick[i]))
    return normalise(out, 0.6)


# ----------------------------------------------------------------------------- music

def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def tone(freq, seconds, harmonics, attack, release, vibrato=0.0):
    n = int(seconds * RATE)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * freq * (1.0 + vibrato * math.sin(TAU * 5.0 * t)) / RATE
        v = 0.0
        for k, a in enumerate(harmonics, start=1):
            v += a * math.sin(k * phase)
        env = min(1.0, t / attack) * min(1.0, max(0.0, seconds - t) / release)
        out[i] = v * env
    return out


def drum_kick():
    n = int(0.25 * RATE)
    out, phase = [0.0] * n, 0.0
    for i in range(n):
        t = i / RATE
        phase += TAU * (45.0 + 90.0 * math.exp(-t / 0.02)) / RATE
        out[i] = math.sin(phase) * math.exp(-t / 0.09)
    return out


def drum_snare(rng):
    n = int(0.18 * RATE)
    body = biquad(noise(rng, n), "bandpass", 1800.0, 0.8)
    return [(v + 0.5 * math.sin(TAU * 190.0 * i / RATE)) * math.exp(-i / RATE / 0.05)
            for i, v in enumerate(body)]


def drum_hat(rng):
    n = int(0.05 * RATE)
    hiss = biquad(noise(rng, n), "highpass", 7000.0)
    return [v * math.exp(-i / RATE / 0.012) for i, v in enumerate(hiss)]


def chord_notes(root, minor):
    return [root, root + (3 if minor else 4), root + 7]


def song(rng, bpm, bars, progression, pad_harmonics, lead, drums, loop):
    """Chords (one per bar), a bass on the beats, a short melody over each chord and a
    drum kit. A loop wraps every note's tail round to the start."""
    beat = 60.0 / bpm
    seconds = bars * 4 * beat
    n = int(round(seconds * RATE))
    out = [0.0] * n
    kick_s, snare_s, hat_s = drum_kick(), drum_snare(rng), drum_hat(rng)
    for bar in range(bars):
        root, minor = progression[bar % len(progression)]
        bar_start = bar * 4 * beat
        for note in chord_notes(root + 12, minor):
            pad = tone(midi(note), 4 * beat, pad_harmonics, 0.08, 0.25, vibrato=0.002)
            mix_into(out, pad, int(bar_start * RATE), 0.10, wrap=loop)
        for b in range(4):
            bass = tone(midi(root - 12 + (7 if b == 2 else 0)), beat * 0.9, [1.0, 0.5, 0.2], 0.01, 0.08)
            mix_into(out, bass, int((bar_start + b * beat) * RATE), 0.32, wrap=loop)
        for step, offset in enumerate(lead):
            if offset is None:
                continue
            tones = chord_notes(root + 24, minor)
            pitch = tones[offset % 3] + 12 * (offset // 3)
            mel = tone(midi(pitch), beat * 0.45, [1.0, 0.35, 0.12], 0.01, 0.12)
            mix_into(out, mel, int((bar_start + step * beat / 2) * RATE), 0.13, wrap=loop)
        if drums:
            for b in range(4):
                at = int((bar_start + b * beat) * RATE)
                if b in (0, 2):
                    mix_into(out, kick_s, at, 0.5, wrap=loop)
                else:
                    mix_into(out, snare_s, at, 0.22, wrap=loop)
            for h in range(8):
                mix_into(out, hat_s, int((bar_start + h * beat / 2) * RATE), 0.08, wrap=loop)
    return out


def menu_music(rng):
    # C - G - Am - F, twice; 120 beats a minute: 8 bars, 16 s, ends where it starts.
    progression = [(48, False), (55, False), (57, True), (53, False)]
    lead = [0, None, 1, 2, None, 1, 0, None]
    out = song(rng, 120, 8, progression, [1.0, 0.45, 0.25, 0.12], lead, drums=True, loop=True)
    return normalise(out, 0.6)


def walk_out_theme(rng):
    # A broad anthem for the teams coming out: C - F - G - C, Am - F - G - G at 96 a minute.
    progression = [(48, False), (53, False), (55, False), (48, False),
                   (57, True), (53, False), (55, False), (55, False)]
    lead = [0, None, 1, None, 2, None, 3, None]
    out = song(rng, 96, 8, progression, [1.0, 0.7, 0.5, 0.35, 0.2], lead, drums=True, loop=False)
    # The last chord rings out.
    ring = [0.0] * int(1.5 * RATE)
    for note in chord_notes(60, False):
        mix_into(ring, tone(midi(note), 1.5, [1.0, 0.7, 0.5, 0.35, 0.2], 0.02, 1.2), 0, 0.12)
    out += ring
    return normalise(fade(out, 0.3, 1.2), 0.65)


# ----------------------------------------------------------------------------- main

CLIPS = [
    ("menu_music.wav", menu_music),
    ("ambience.wav", ambience),
    ("goal_cheer.wav", goal_cheer),
    ("kick.wav", kick),
    ("click.wav", click),
    ("whistle.wav", whistle),
    ("walk_out.wav", walk_out_theme),
    ("kickoff_roar.wav", kickoff_roar),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "assets", "sounds")
    os.makedirs(folder, exist_ok=True)
    for index, (name, make) in enumerate(CLIPS):
        # Each clip has its own seed, so changing one leaves the others as they were.
        samples = make(random.Random(1100 + index))
        path = os.path.join(folder, name)
        write_wav(path, samples)
        print("%-18s %6.2f s" % (name, len(samples) / RATE))


if __name__ == "__main__":
    main()
