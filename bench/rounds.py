#!/usr/bin/env python3
"""Times whole commands in interleaved rounds, so that a change of the machine's speed during the run
hits every command of a round alike and cancels out of the ratios taken within the round.

    rounds.py [--rounds N] [--warmup N] [--json FILE] --cmd NAME 'COMMAND' ... --ratio A B TARGET ...

Each round runs every command once, in a new random order. A command runs through /bin/sh -c when
it holds shell syntax, else directly; its peak resident memory (of it and every process it waited
for) comes from wait4. Printed: per command the median time with its quartiles and its peak memory;
per ratio A / B the median of the ratios within the rounds with their quartiles, against the target
("at most 0.5x"; "-" for none). The exit status is 1 when a command failed, 3 when a target was
missed, 0 otherwise.
"""
import argparse
import json
import os
import random
import shlex
import statistics
import sys
import time


def run(command):
    """Runs the command once; returns (seconds, peak KiB, exit status)."""
    shell = any(c in command for c in "|&;<>()$`*?[]{}~\"'\\")
    argv = ["/bin/sh", "-c", command] if shell else shlex.split(command)
    devnull = os.open(os.devnull, os.O_RDWR)
    start = time.perf_counter()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=[
        (os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status, usage = os.wait4(pid, 0)
    seconds = time.perf_counter() - start
    os.close(devnull)
    return seconds, usage.ru_maxrss, os.waitstatus_to_exitcode(status)


def quartiles(values):
    if len(values) < 2:
        return values[0], values[0], values[0]
    q = statistics.quantiles(values, n=4, method="inclusive")
    return q[0], statistics.median(values), q[2]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--rounds", type=int, default=20)
    ap.add_argument("--warmup", type=int, default=2)
    ap.add_argument("--json")
    ap.add_argument("--cmd", nargs=2, action="append", metavar=("NAME", "COMMAND"), default=[])
    ap.add_argument("--ratio", nargs=3, action="append", metavar=("A", "B", "TARGET"), default=[])
    a = ap.parse_args()
    names = [n for n, _ in a.cmd]
    commands = dict(a.cmd)
    times = {n: [] for n in names}
    peaks = {n: 0 for n in names}
    for r in range(a.warmup + a.rounds):
        order = names[:]
        random.shuffle(order)
        for n in order:
            seconds, peak, code = run(commands[n])
            if code != 0:
                print(f"rounds.py: {n} failed (exit {code}): {commands[n]}", file=sys.stderr)
                return 1
            if r >= a.warmup:
                times[n].append(seconds)
                peaks[n] = max(peaks[n], peak)
    print(f"Whole processes, {a.rounds} interleaved rounds (median, quartiles; peak memory):")
    for n in names:
        lo, med, hi = quartiles(times[n])
        print(f"  {n:<20} {med * 1000:9.1f} ms  [{lo * 1000:.1f} .. {hi * 1000:.1f}]  peak {peaks[n] / 1024:6.1f} MiB")
    missed = False
    results = {"times": times, "peaks_kib": peaks, "ratios": {}}
    if a.ratio:
        print("Ratios within the rounds (median, quartiles):")
    for x, y, target in a.ratio:
        ratios = [tx / ty for tx, ty in zip(times[x], times[y])]
        lo, med, hi = quartiles(ratios)
        verdict = ""
        if target != "-":
            limit = float(target.split()[-1].rstrip("x"))
            verdict = "met" if med <= limit else "MISSED"
            missed |= med > limit
        print(f"  {x + ' / ' + y:<34} {med:5.2f}x [{lo:.2f} .. {hi:.2f}]  (target {target}) {verdict}")
        results["ratios"][f"{x}/{y}"] = ratios
    if a.json:
        with open(a.json, "w") as f:
            json.dump(results, f)
    return 3 if missed else 0


if __name__ == "__main__":
    sys.exit(main())
