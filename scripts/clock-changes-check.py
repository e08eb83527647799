#!/usr/bin/env python3
"""Checks the French family's "Heure d'été" and "Heure d'hiver" against the
system's own reading of the tz rules, `zdump -v Europe/Paris`.

    python3 scripts/clock-changes-check.py build/cli/orvalis-cli 1941 2037

Each pair of zdump lines around a change gives the clock's offset before and
after it; a step forward is summer time, a step back winter time, on the day
the clock read just before the step. The program's list must hold exactly
those days, year by year.
"""
import re
import subprocess
import sys
from collections import defaultdict

cli, first, last = (sys.argv[1:] + ["build/cli/orvalis-cli", "1941", "2037"][len(sys.argv) - 1:])[:3]
first, last = int(first), int(last)

months = {m: i + 1 for i, m in enumerate("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split())}
line_re = re.compile(r"= \w+ (\w+)\s+(\d+) [\d:]+ (\d+) \S+ isdst=\d gmtoff=(-?\d+)$")
dump = subprocess.run(["zdump", "-v", "-c", f"{first},{last + 1}", "Europe/Paris"],
                      capture_output=True, text=True, check=True).stdout.splitlines()
expected = defaultdict(set)
readings = [m for m in (line_re.search(l) for l in dump if "NULL" not in l) if m]
for before, after in zip(readings[0::2], readings[1::2]):
    off_before, off_after = int(before.group(4)), int(after.group(4))
    if off_before == off_after:
        continue
    day = (int(before.group(3)), months[before.group(1)], int(before.group(2)))
    expected[day[0]].add((day[1], day[2], "Heure d'été" if off_after > off_before else "Heure d'hiver"))

listed = defaultdict(set)
year = None
out = subprocess.run([cli, "fetes", f"{first}..{last}", "--familles", "JF", "--format", "entrees"],
                     capture_output=True, text=True, check=True).stdout
for l in out.splitlines():
    if l.startswith("== "):
        year = int(l[3:])
    elif "Heure d'" in l:
        listed[year].add((int(l[1:3]), int(l[4:6]), l[12:].strip()))

bad = 0
for y in range(first, last + 1):
    if listed[y] != expected[y]:
        bad += 1
        print(f"{y}: listé {sorted(listed[y])}, zdump {sorted(expected[y])}")
changes = sum(len(v) for v in expected.values())
print(f"{last - first + 1} années, {changes} changements d'heure selon zdump : {bad} année(s) en désaccord")
sys.exit(1 if bad else 0)
