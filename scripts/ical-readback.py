#!/usr/bin/env python3
"""The whole iCalendar export read back by an independent reader.

    /usr/bin/python3 scripts/ical-readback.py [ORVALIS_CLI] [FIRST..LAST] [ANI_FILE]

Runs `orvalis-cli ical FIRST..LAST` with every family (the anniversaries of
ANI_FILE, by default the fixture of the output regression check), reads it
with Python's `icalendar` package, and checks it against `orvalis-cli fetes`
over the same years, family by family:

- the reader reports no error and no warning;
- every event is an all-day date (a date, not a time) ending the next day;
- every event has its UID, DTSTAMP, SUMMARY and DESCRIPTION;
- every entry of the year list is one event on the real day of the list's
  date (the list counts in the Julian calendar up to 14 October 1582, in the
  Gregorian calendar from 15 October 1582), its summary being the entry's
  label without its family tag or age, no event is left over, and the list
  is not empty.

Prints the counts and every difference; exits 1 when there is one. Needs
python3-icalendar (the system's Python). Takes a few minutes for 1..4000;
the tests run it on single years (FIRST..FIRST).
"""
import collections
import datetime
import os
import re
import subprocess
import sys
import time
import warnings

import icalendar

FAMILIES = ["JF", "FetNat", "Ani", "Catho", "Ortho", "Juif", "Islam"]
HERE = os.path.dirname(os.path.abspath(__file__))


def real_day(year, month, day):
    """The Gregorian date of the list's numbers: Julian before 15 October 1582."""
    if (year, month, day) >= (1582, 10, 15):
        return datetime.date(year, month, day)
    a = (14 - month) // 12
    y = year + 4800 - a
    m = month + 12 * a - 3
    jdn = day + (153 * m + 2) // 5 + 365 * y + y // 4 - 32083
    return datetime.date.fromordinal(jdn - 1721425)


def blanks(text):
    return re.sub(r"[ \t]+", " ", text).strip()


def main():
    cli = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "build", "cli", "orvalis-cli")
    years = sys.argv[2] if len(sys.argv) > 2 else "1..4000"
    ani = sys.argv[3] if len(sys.argv) > 3 else os.path.join(HERE, "..", "tests", "regression", "ani_fixture.txt")
    warnings.simplefilter("error")

    started = time.monotonic()
    ics = subprocess.run([cli, "ical", years, "--familles", ",".join(FAMILIES), "--ani", ani],
                         check=True, capture_output=True).stdout
    cal = icalendar.Calendar.from_ical(ics)
    problems = []
    for component in cal.walk():
        for prop, message in getattr(component, "errors", []):
            problems.append(f"reader: {component.name} {prop}: {message}")

    events = collections.defaultdict(list)  # (family, date) -> summaries
    count = 0
    per_family = collections.Counter()
    first = last = None
    for event in cal.walk("VEVENT"):
        count += 1
        start, end = event.decoded("DTSTART"), event.decoded("DTEND")
        if isinstance(start, datetime.datetime) or isinstance(end, datetime.datetime):
            problems.append(f"not an all-day date: {event.get('SUMMARY')} {start}")
        elif end - start != datetime.timedelta(days=1):
            problems.append(f"not one day: {event.get('SUMMARY')} {start} {end}")
        for name in ("UID", "DTSTAMP", "SUMMARY", "DESCRIPTION"):
            if name not in event:
                problems.append(f"{name} missing: {event.get('SUMMARY')}")
        family = str(event.get("CATEGORIES").cats[0])
        per_family[family] += 1
        events[(family, start)].append(blanks(str(event.get("SUMMARY"))))
        first = start if first is None or start < first else first
        last = start if last is None or start > last else last

    listed = 0
    for family in FAMILIES:
        out = subprocess.run([cli, "fetes", years, "--familles", family, "--ani", ani, "--format", "entrees"],
                             check=True, capture_output=True).stdout.decode()
        year = None
        entries = collections.defaultdict(list)
        for line in out.splitlines():
            if line.startswith("== "):
                year = int(line[3:])
                continue
            entries[real_day(year, int(line[1:3]), int(line[4:6]))].append(blanks(line[6:]).removeprefix("= "))
        for day, labels in entries.items():
            listed += len(labels)
            summaries = sorted(events.pop((family, day), []))
            if len(summaries) != len(labels):
                problems.append(f"{family} {day}: {labels} listed, {summaries} exported")
                continue
            for label in labels:
                match = next((s for s in summaries
                              if label == s or re.fullmatch(re.escape(s) + r" \([^()]*\)", label)), None)
                if match is None:
                    problems.append(f"{family} {day}: « {label} » not among {summaries}")
                else:
                    summaries.remove(match)
    for (family, day), summaries in events.items():
        problems.append(f"{family} {day}: exported but not listed: {summaries}")
    if listed == 0:
        problems.append("no feast listed")

    for p in problems[:50]:
        print(p)
    if len(problems) > 50:
        print(f"... and {len(problems) - 50} more")
    print(f"ical {years}: {len(ics)} bytes, {count} events read, {listed} entries listed, "
          f"first {first}, last {last}, {len(problems)} problem(s), {time.monotonic() - started:.0f} s")
    print("events by family: " + ", ".join(f"{f} {per_family[f]}" for f in FAMILIES))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
