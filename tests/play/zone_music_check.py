"""Finds which music track a recording of the game's sound output plays at given moments.

The disk audio driver records the mixer's output (32-bit float, interleaved channels). A music
track of the game is mono at a low rate that the mixer resamples by whole steps, so every n-th
output sample is the track's own sample times the current gain: a run of them, scaled by its
loudest sample and rounded to a few levels, is a fingerprint that no gain or slow fade changes. Prints, per half second, the recording's samples it
checked and the track and track samples they matched; exits non-zero unless the tracks are
heard in the order given.
usage: zone_music_check.py RECORDING RATE CHANNELS TRACK.wav [TRACK.wav ...]
"""
import struct
import sys
import wave

RUN = 24     # samples in one fingerprint
LEVELS = 4   # rounding levels on each side of zero
QUIET = 1e-4 # runs quieter than this are silence, not music
MIN_HITS = 800  # matching runs in half a second that count as hearing a track
MARGIN = 2      # and at least this many times as many as any other track matches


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


def main():
    recording, rate, channels = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    expected = sys.argv[4:]
    raw = open(recording, "rb").read()
    frames = len(raw) // (4 * channels)
    left = struct.unpack("<%df" % (frames * channels), raw[: frames * channels * 4])[::channels]
    tracks = {}
    for path in expected:
        track_rate, samples = read_track(path)
        tracks[path] = (rate // track_rate, fingerprints(samples))
    # Each half second of the recording goes to the track whose runs it matches most often, and
    # clearly more often than any other (a short run may occur in two tracks by chance); a half
    # second with few matches, or close counts, plays none.
    heard = []
    half = rate // 2
    for centre in range(0, frames - half, half):
        counts = []
        for path, (step, table) in tracks.items():
            hits = []
            for first in range(centre, centre + half):
                window = left[first:first + RUN * step:step]
                if len(window) < RUN:
                    break
                k = key(window)
                if k is not None and k in table:
                    hits.append((first, table[k]))
            counts.append((len(hits), path, hits, step))
        counts.sort(key=lambda c: -c[0])
        runner_up = counts[1][0] if len(counts) > 1 else 0
        best = counts[0][1:] if counts[0][0] >= MIN_HITS and counts[0][0] >= MARGIN * runner_up else None
        if not best:
            print("%6.2fs: recording samples %d..%d match no track" % (centre / rate, centre, centre + half))
            continue
        path, hits, step = best
        first, hit = hits[0]
        # Music repeats by the bar, so the track samples are one of the places the run occurs.
        print("%6.2fs: recording samples %d..%d (every %d) match %s samples %d..%d, %d runs of %d"
              % (centre / rate, first, first + RUN * step, step, path, hit, hit + RUN, len(hits), half))
        if not heard or heard[-1] != path:
            heard.append(path)
    # The tracks must be heard in the order given (others may come between or after).
    position = 0
    for path in heard:
        if position < len(expected) and path == expected[position]:
            position += 1
    if position < len(expected):
        print("FAIL: heard %s, expected %s in that order" % (heard, expected))
        sys.exit(1)
    print("heard in order: %s" % " -> ".join(expected))


main()
