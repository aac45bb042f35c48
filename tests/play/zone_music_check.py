"""Finds which music track a recording of the game's sound output plays, half a second at a time.

The disk audio driver records the mixer's output (32-bit float, interleaved channels). A music
track of the game is mono at a low rate that the mixer resamples by whole steps, so every n-th
output sample is the track's own sample times the current gain: a run of them, scaled by its
loudest sample and rounded to a few levels, is a fingerprint that no gain or slow fade changes.
Prints, per half second, the recording's samples it checked and the track and track samples they
matched, and "now hearing TRACK" (the file's name) once another track than before has matched
HEARD half seconds in a row; exits non-zero unless the tracks are heard in the order given.
With --follow PID the recording is read while it grows, and the checker ends once it has heard
the tracks in order, or once process PID has ended and the file holds nothing more: a script can
wait on its lines.
usage: zone_music_check.py [--follow PID] RECORDING RATE CHANNELS TRACK.wav [TRACK.wav ...]
"""
import os
import struct
import sys
import time
import wave

RUN = 24     # samples in one fingerprint
LEVELS = 4   # rounding levels on each side of zero
QUIET = 1e-4 # runs quieter than this are silence, not music
# A track playing alone matches 4500 to 7000 of the 24000 runs in half a second; footsteps,
# rumbles or stings mixed in leave every track near 1000 to 1700 matches by chance.
MIN_HITS = 3000  # matching runs in half a second that count as the track
MARGIN = 2       # and at least this many times as many as any other track matches
HEARD = 2        # half seconds in a row of a track that count as hearing it


def read_track(path):
    with wave.open(path) as w:
        n = w.getnframes()
        data = struct.unpack("<%dh" % n, w.readframes(n))
        return w.getframerate(), [x / 32768.0 for x in data]


def key(window):
    loudest = max(abs(x) for x in window)
    if loudest < QUIET:
        return None
    return tuple(round(x / loudest * LEVELS) for x in window)


def fingerprints(samples):
    table = {}
    for start in range(len(samples) - RUN):
        k = key(samples[start:start + RUN])
        if k is not None:
            table.setdefault(k, start)
    return table


class Recording:
    """The left channel of the recording, read on as the file grows."""

    def __init__(self, path, channels):
        self.path = path
        self.frame_bytes = 4 * channels
        self.channels = channels
        self.left = []
        self.offset = 0

    def read_more(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                raw = f.read()
        except FileNotFoundError:
            return False
        frames = len(raw) // self.frame_bytes
        if frames == 0:
            return False
        self.offset += frames * self.frame_bytes
        values = struct.unpack("<%df" % (frames * self.channels), raw[: frames * self.frame_bytes])
        self.left.extend(values[:: self.channels])
        return True


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    # A finished child that its shell has not reaped yet still answers.
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def main():
    args = sys.argv[1:]
    follow = None
    if args[:1] == ["--follow"]:
        follow = int(args[1])
        args = args[2:]
    recording, rate, channels = args[0], int(args[1]), int(args[2])
    expected = args[3:]
    names = [os.path.basename(path) for path in expected]
    tracks = []
    for path, name in zip(expected, names):
        track_rate, samples = read_track(path)
        tracks.append((name, rate // track_rate, fingerprints(samples)))
    steps = sorted({step for _, step, _ in tracks})
    rec = Recording(recording, channels)
    half = rate // 2
    reach = RUN * max(steps)
    heard = []  # the tracks heard, each change once
    playing, streak = None, 0  # the track of the last half seconds and how many in a row
    centre = 0
    while True:
        grew = rec.read_more()
        left = rec.left
        while centre + half + reach <= len(left):
            # The keys of the half second's runs, once per resampling step.
            keys = {step: [key(left[first:first + RUN * step:step]) for first in range(centre, centre + half)]
                    for step in steps}
            counts = []
            for name, step, table in tracks:
                hits = [(centre + i, table[k]) for i, k in enumerate(keys[step]) if k is not None and k in table]
                counts.append((len(hits), name, hits, step))
            # Each half second goes to the track whose runs it matches most often, and clearly more
            # often than any other (a short run may occur in two tracks by chance); a half second
            # with few matches, or close counts, plays none.
            counts.sort(key=lambda c: -c[0])
            runner_up = counts[1][0] if len(counts) > 1 else 0
            if counts[0][0] >= MIN_HITS and counts[0][0] >= MARGIN * runner_up:
                _, name, hits, step = counts[0]
                first, hit = hits[0]
                # Music repeats by the bar, so the track samples are one of the places the run occurs.
                print("%6.2fs: recording samples %d..%d (every %d) match %s samples %d..%d, %d runs of %d"
                      % (centre / rate, first, first + RUN * step, step, name, hit, hit + RUN, len(hits), half))
                streak = streak + 1 if playing == name else 1
                playing = name
                if streak == HEARD and (not heard or heard[-1] != name):
                    heard.append(name)
                    print("now hearing %s" % name)
            else:
                print("%6.2fs: recording samples %d..%d match no track" % (centre / rate, centre, centre + half))
                playing, streak = None, 0
            sys.stdout.flush()
            centre += half
        if follow is None:
            break
        if in_order(heard, names):
            break
        if not grew:
            # What the game wrote just before it ended is read on the next round.
            if not alive(follow) and not rec.read_more():
                break
            time.sleep(0.1)
    if not in_order(heard, names):
        print("FAIL: heard %s, expected %s in that order" % (heard, names))
        sys.exit(1)
    print("heard in order: %s" % " -> ".join(names))


def in_order(heard, expected):
    """The expected tracks occur in heard in that order (others may come between or after)."""
    position = 0
    for name in heard:
        if position < len(expected) and name == expected[position]:
            position += 1
    return position == len(expected)


main()
