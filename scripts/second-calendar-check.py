#!/usr/bin/env python3
"""Checks the second calendar of the month grid against the correspondence,
for every calendar and every day of one year.

    python3 scripts/second-calendar-check.py build/cli/orvalis-cli 2026

For each of the 22 calendars of `convertir` and the living calendars of
`convertir --monde`, the twelve months of the year are drawn with
`mois --second` and the eighth field of each tile line, the day as the tile
shows it, is held against the row that `convertir --jj N --monde` writes for
the same day:

- a row that names no day gives an empty field;
- a row "d Name y (d/m/y)" gives "d Name" (the epagomenal month without a
  name "d Epagomène"), a row "d/m/y" gives "d/m", a pataphysical row
  "d Name y ... feast" gives "d Name", a modern Muslim row "d Name y" gives
  "d Name";
- a living calendar's row (ICU's text) gives its first words up to the year:
  the field is the row's beginning, ended at a blank;
- a text longer than 16 characters is the month's first letters and a stop.

Prints the count of days checked per calendar and every mismatch; the exit
status is 1 when there is one.
"""
import datetime
import re
import subprocess
import sys
from collections import Counter

cli, year = (sys.argv[1:] + ["build/cli/orvalis-cli", "2026"][len(sys.argv) - 1:])[:2]
year = int(year)
LENGTH = 16


def run(*args):
    return subprocess.run([cli, *args], capture_output=True, text=True, check=True).stdout.splitlines()


def cut(day, month):
    """The tile's rule for "day month", written again here from its description."""
    text = f"{day} {month}"
    if len(text) <= LENGTH:
        return text
    room = LENGTH - len(day) - 2
    head = month[:room].rstrip(" -'") if room > 0 else ""
    return f"{day} {head}." if head else day


def collapse(text):
    text = text[4:] if text.startswith(" :  ") else text
    return re.sub(r" +", " ", text).strip()


named = re.compile(r"^(\d+) (.*?) ?(-?\d+) \((\d+)/(\d+)/(-?\d+)\)$")
numbers = re.compile(r"^(\d+)/(\d+)/(-?\d+)$")
pata = re.compile(r"^(\d+) (\S+) -?\d+ \.\.\. ")
muslim = re.compile(r"^(\d+) (.+) -?\d+$")


def expected_parametric(row):
    body = collapse(row)
    if not body:
        return ""
    if m := numbers.match(body):
        return f"{m.group(1)}/{m.group(2)}"
    if m := pata.match(body):
        return cut(m.group(1), m.group(2))
    if m := named.match(body):
        name = m.group(2).replace("(Mois Epagomène)", "").strip() or "Epagomène"
        return cut(m.group(1), name)
    if m := muslim.match(body):
        return cut(m.group(1), m.group(2))
    return None  # a row of a form not known here


def world_agrees(row, field):
    """The field is the row's day and month: its beginning, ended at a blank
    (or cut with a stop, its letters the row's)."""
    body = collapse(row)
    if not body:
        return field == ""
    if field.endswith("."):
        head = field[:-1]
        return len(field) <= LENGTH and body.startswith(head) and len(body) > len(head) + 1
    return body.startswith(field) and (len(body) == len(field) or body[len(field)] == " ") and " " in field


# The correspondence of every day of the year.
days = []
d = datetime.date(year, 1, 1)
while d.year == year:
    days.append(d)
    d += datetime.timedelta(days=1)
rows = {}
captions = []
for d in days:
    jj = d.toordinal() + 1721425  # the Julian Day number of the Gregorian day
    lines = run("convertir", "--jj", str(jj), "--monde")
    entries = [l.split("\t") for l in lines[3:]]
    if not captions:
        captions = [e[0] for e in entries]
    rows[d] = [e[1] if len(e) > 1 else "" for e in entries]
assert len(captions) == 33, captions

checked, bad = Counter(), []
for index, caption in enumerate(captions):
    argument = str(index + 1) if index < 22 else caption
    for month in range(1, 13):
        tiles = run("mois", str(year), str(month), "--familles", "aucune", "--second", argument,
                    "--aujourdhui", "1/1/2000")[2:]
        day_of_tile = 0
        for line in tiles:
            fields = line.split("\t")
            if len(fields) != 8:
                bad.append(f"{caption} {month}/{year}: {len(fields)} fields in {line!r}")
                continue
            day_of_tile += 1
            date = datetime.date(year, month, day_of_tile)
            row, field = rows[date][index], fields[7]
            if index < 22:
                want = expected_parametric(row)
                ok = want == field
            else:
                want, ok = "(the row's beginning)", world_agrees(row, field)
            checked[caption] += 1
            if not ok:
                bad.append(f"{caption} {date}: tile {field!r}, row {collapse(row)!r}, expected {want!r}")

for caption in captions:
    print(f"{caption}\t{checked[caption]} jours")
print(f"{sum(checked.values())} cases vérifiées pour {len(captions)} calendriers, {len(bad)} écart(s)")
for b in bad[:50]:
    print(b)
sys.exit(1 if bad else 0)
